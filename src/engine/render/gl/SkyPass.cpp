/*
 * Paints the sky as flat shapes placed by yaw and elevation around the eye: first a dome of
 * blended colours, then stars, sun and clouds over it in one blended batch. Both batches go
 * through the same matrix, which ignores where the camera stands. Stars and clouds outside the
 * view are skipped, and their random numbers start from fixed seeds, so the same sky comes back at
 * every draw.
 */
#include "engine/render/gl/SkyPass.h"

#include "engine/core/Random.h"

namespace pantry::gl {
namespace {

constexpr float cloudDrift = 0.12f; ///< Degrees a second.

Vec3 towards(float yaw, float elevation) {
    return Vec3(sinDegrees(yaw), 0, cosDegrees(yaw)) * cosDegrees(elevation) + worldUp * sinDegrees(elevation);
}

/// Whether some of the sky between these yaws and elevations, in degrees, may lie in the view. Its corners, and the
/// middles of its top and bottom, are tested against each side of the view, with a margin for the curve between them.
bool mayBeSeen(const Mat4& toClip, Vec2 low, Vec2 high) {
    constexpr float margin = 2;
    low -= margin;
    high += margin;
    const float middle = (low.x + high.x) / 2;
    std::array<Vec4, 6> points;
    for (int i = 0; const Vec2& at :
                    {low, high, Vec2(low.x, high.y), Vec2(high.x, low.y), Vec2(middle, low.y), Vec2(middle, high.y)})
        points[i++] = toClip * Vec4(towards(at.x, at.y), 1);
    // Compares with w instead of dividing by it, so the test also holds for points behind the eye.
    // A patch is refused only when all six points lie beyond the same side.
    const auto allBeyond = [&](int axis, float side) {
        return std::ranges::all_of(points, [&](const Vec4& point) { return side * point[axis] > point.w; });
    };
    return !allBeyond(0, 1) && !allBeyond(0, -1) && !allBeyond(1, 1) && !allBeyond(1, -1);
}

Color skyColor(const Sky& sky, float elevation) {
    // At elevation 0 this is the horizon's colour; at 15 degrees 37% of it is left, and at 90
    // about a quarter of a percent.
    return glm::mix(sky.zenith, sky.horizon, std::exp(-elevation / 15));
}

void addDome(FlatShapes& shapes, const Sky& sky) {
    constexpr std::array elevations{0.0f, 5.0f, 12.0f, 22.0f, 40.0f, 90.0f};
    constexpr std::uint32_t sides = 12;
    for (const float elevation : elevations)
        for (std::uint32_t side = 0; side < sides; ++side)
            shapes.corner(towards(360.0f * float(side) / sides, elevation), skyColor(sky, elevation));
    // Indices count from 0, so `shapes` must start empty. The 6 rings of 12 corners give 5 bands,
    // and the corners of the last ring all meet at the zenith.
    for (std::uint32_t ring = 0; ring + sides < shapes.corners.size(); ring += sides)
        for (std::uint32_t side = 0; side < sides; ++side) {
            const std::uint32_t here = ring + side, next = ring + (side + 1) % sides;
            shapes.quad(here, next, next + sides, here + sides);
        }
}

void addSpot(FlatShapes& shapes, Vec3 direction, float radius, float core, Color color, int sides) {
    const Quat frame = facing(direction);
    shapes.softDisc(direction, frame * worldRight * radius, frame * worldUp * radius, core, color, sides);
}

void addStars(FlatShapes& shapes, const Mat4& toClip, float brightness) {
    Random random(7);
    for (int star = 0; star < 160; ++star) {
        // An even spread of the sine, not of the angle, scatters the stars evenly over the dome,
        // the lowest at about 7 degrees. All four numbers are drawn before the visibility test, so
        // turning the camera does not change the other stars.
        const float elevation = glm::degrees(std::asin(random.between(0.12f, 1)));
        const float yaw = random.between(0, 360);
        const float radius = random.between(0.0025f, 0.0048f);
        const float alpha = brightness * random.between(0.6f, 1);
        if (mayBeSeen(toClip, {yaw, elevation}, {yaw, elevation}))
            addSpot(shapes, towards(yaw, elevation), radius, 0, {1, 0.97f, 0.88f, alpha}, 4);
    }
}

/// A row of domes on a flat base, tallest near the middle. One out of view draws nothing, but takes its chances all
/// the same, so that the others keep their shapes.
void addCloud(FlatShapes& shapes, const Sky& sky, const Mat4& toClip, Random& random, float yaw) {
    constexpr int arcSteps = 8;
    constexpr float tallest = 1.4f; ///< Of a puff's radius, in sizes.
    const float elevation = random.between(7, 27);
    const float size = random.between(1.5f, 2.3f) + elevation * 0.05f;
    const int puffs = random.integer(3, 6);
    // The largest puff measures 0.3 + 1 * 1.1 = 1.4 sizes, and its soft rim adds 0.2 degrees.
    const float reach = size * tallest + 0.2f;
    if (!mayBeSeen(toClip, {yaw - reach, elevation},
                   {yaw + float(puffs - 1) * size * 1.1f + reach, elevation + reach})) {
        for (int puff = 0; puff < puffs; ++puff)
            random.between(0.6f, 1.1f);
        return;
    }
    // A low `clouds.a` pulls the cloud towards the colour of the sky at its height.
    const Color top = glm::mix(skyColor(sky, elevation), Color(Vec3(sky.clouds), 1), sky.clouds.a);
    const Color base = glm::mix(top, skyColor(sky, elevation), 0.3f);
    const auto corner = [&](Vec2 at, bool solid) {
        const Color color = solid ? glm::mix(base, top, clamp01(at.y / size)) : colors::clear;
        return shapes.corner(towards(yaw + at.x, elevation + at.y), color);
    };

    for (int puff = 0; puff < puffs; ++puff) {
        // With 3 puffs the sine is 0.5, 1 and 0.5, so the outer ones measure 0.6 to 0.85 sizes and
        // the middle one 0.9 to 1.4. The skipping branch above must draw as many numbers as this
        // loop.
        const float radius =
            size * (0.3f + std::sin(pi * (float(puff) + 0.5f) / float(puffs)) * random.between(0.6f, 1.1f));
        const Vec2 center{float(puff) * size * 1.1f, 0};
        const std::uint32_t middle = corner(center, true);
        for (int step = 0; step <= arcSteps; ++step) {
            const Vec2 spoke{std::cos(pi * float(step) / arcSteps), std::sin(pi * float(step) / arcSteps)};
            const std::uint32_t inner = corner(center + spoke * radius, true);
            const std::uint32_t outer = corner(center + spoke * (radius + 0.2f), false);
            if (step > 0) {
                // Each step adds an inner and an outer corner in turn, so the previous step's pair
                // lies two indices back. Step 0 has no pair to join.
                shapes.triangle(middle, inner - 2, inner);
                shapes.quad(inner - 2, outer - 2, outer, inner);
            }
        }
    }
}

void addClouds(FlatShapes& shapes, const Sky& sky, const Mat4& toClip) {
    constexpr int count = 13;
    Random random(11);
    // A full turn takes 360 / 0.12 = 3000 seconds. Wrapping before the cast keeps the angle small
    // enough for a float to move smoothly.
    const auto drift = float(std::fmod(gameClock().now * cloudDrift, 360));
    for (int cloud = 0; cloud < count; ++cloud)
        addCloud(shapes, sky, toClip, random, drift + (float(cloud) + random.between(0, 0.5f)) * 360 / count);
}

/// Drops the camera's position, and puts everything just short of the far plane.
Mat4 atInfinity(Mat4 worldToClip) {
    worldToClip[3] = {};
    for (int column = 0; column < 3; ++column)
        worldToClip[column].z = worldToClip[column].w * 0.999999f;
    return worldToClip;
}

} // namespace

void SkyPass::draw(FlatPainter& painter, const Mat4& worldToClip, const Sky& sky, Vec3 toSun) {
    dome.clear();
    addDome(dome, sky);
    State{.depth = Depth::Test}.apply();
    painter.draw(dome, atInfinity(worldToClip));

    ornaments.clear();
    const Mat4 toClip = atInfinity(worldToClip);
    if (sky.stars > 0)
        addStars(ornaments, toClip, sky.stars);
    // Later shapes blend over earlier ones: the wide glow, the disc on top of it, then the clouds,
    // which can cover both.
    addSpot(ornaments, toSun, 0.2f, 0, sky.disc * Color(1, 1, 1, 0.4f), 16);
    addSpot(ornaments, toSun, 0.05f, 0.92f, sky.disc, 24);
    if (sky.clouds.a > 0)
        addClouds(ornaments, sky, toClip);
    State{.depth = Depth::Test, .blend = true}.apply();
    painter.draw(ornaments, toClip);
}

} // namespace pantry::gl
