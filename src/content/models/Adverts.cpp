/*
 * Models four invented products and paints the rays behind them, then hands them out as adverts.
 * Each product is a plain function that fills a ModelBuilder, and packShot() wraps it into a
 * recipe from which Picture makes an image. The models face -z, so labels and letters are layered
 * by ever smaller z. advertNumber() and sunburst() create their pictures on the first call and
 * keep them until the program ends.
 */
#include "content/models/Adverts.h"

#include "content/models/ModelBuilder.h"

namespace pantry {
namespace {

using namespace palette;

/// These are seen large and never in the world, so they can afford to be round.
constexpr int smooth = 32;

/// Bends a decal round an upright cylinder.
Shape& wrap(Shape&& decal, float radius) {
    // Treats x as a length along the cylinder's surface and -z as height above it. With a radius
    // of 0.308, x = 0 stays at the front, while x = 0.484 turns a quarter circle and lands on the
    // +x side. Letters at z = -0.012 end up 0.012 outside the radius, and y is unchanged.
    return decal.warped([radius](Vec3 point) {
        const float angle = point.x / radius;
        return Vec3(std::sin(angle), 0, -std::cos(angle)) * (radius - point.z) + point.y * worldUp;
    });
}

Shape lettering(ModelBuilder& m, std::string_view words, float height, float y, Color color) {
    return m.text(words, height, color, 0.24f).at(0, y, -0.012f);
}

void lemonSlice(ModelBuilder& m) {
    m.cylinder(0.3f, 0.06f, yellow, smooth, 0.015f).alongZ();
    m.disc(0.27f, white, smooth).at(0, 0, -0.032f);
    // One wedge covers 4 to 41 degrees and closes at a point near the middle. Eight copies stand
    // 45 degrees apart, which leaves a white gap of 8 degrees between neighbours.
    std::vector<Vec2> segment = arcPoints({}, Vec2(0.245f), 4, 41, 4);
    segment.emplace_back(0.035f, 0.015f);
    m.polygon(segment, rgb(0xFFE066)).at(0, 0, -0.035f).ringed(8, worldForward);
}

void lemonade(ModelBuilder& m) {
    m.group([&] {
         // Each pair is a radius and a height, from the base upwards. The wall is straight from
         // 0.1 to 0.78, and the label has to stay within that stretch to fit.
         m.lathe({{0, 0},
                  {0.24f, 0},
                  {0.29f, 0.03f},
                  {0.3f, 0.1f},
                  {0.3f, 0.78f},
                  {0.28f, 0.9f},
                  {0.21f, 1.02f},
                  {0.14f, 1.14f},
                  {0.11f, 1.28f},
                  {0.11f, 1.45f}},
                 yellow, smooth)
             .fadingTo(lighter(butter, 0.5f));
         m.cylinder(0.13f, 0.1f, red, smooth, 0.02f).on(0, 1.42f, 0);
         // The green band covers heights 0.2 to 0.7 and the white one 0.25 to 0.65, so 0.05 of
         // green shows above and below. The white is 0.003 wider, which keeps the two surfaces
         // from flickering, and the letters wrap round its radius.
         m.cylinder(0.305f, 0.5f, forest, smooth).on(0, 0.2f, 0);
         m.cylinder(0.308f, 0.4f, white, smooth).on(0, 0.25f, 0);
         wrap(lettering(m, "FIZZ", 0.15f, 0.53f, forest), 0.308f);
         wrap(lettering(m, "WHISTLE", 0.075f, 0.35f, red), 0.308f);
     }).turned(0, 0, -10);
    m.group([&] { lemonSlice(m); }).turned(10, -20, 0).at(-0.45f, 0.28f, -0.2f);
    m.ellipsoid({0.3f, 0.22f, 0.22f}, yellow, smooth).turned(0, 20, 15).at(0.55f, 0.18f, -0.1f).shaded(0.15f);
    m.ellipsoid({0.17f, 0.07f, 0.02f}, green, 16).turned(0, 0, 40).at(0.72f, 0.46f, -0.1f);
    // The first three numbers are the position and the fourth is the radius.
    for (const Vec4& bubble : {Vec4{-0.4f, 0.85f, 0, 0.07f},
                               {-0.25f, 1.15f, 0, 0.05f},
                               {-0.45f, 1.33f, 0, 0.035f},
                               {0.62f, 0.9f, 0, 0.045f},
                               {0.58f, 1.25f, 0, 0.075f}})
        m.sphere(bubble.w, white, 16).at(Vec3(bubble));
}

void strawberry(ModelBuilder& m) {
    m.lathe({{0, 0}, {0.06f, 0.02f}, {0.13f, 0.11f}, {0.18f, 0.22f}, {0.18f, 0.3f}, {0.12f, 0.37f}, {0, 0.38f}}, red,
            20);
    // Each row of seeds is one seed set just inside the skin and copied round the axis, so its x
    // follows the profile above: at a height of 0.11 the radius is 0.13 and the seed sits at
    // 0.128. The z of 0.03 turns the middle row by about 10 degrees.
    m.sphere(0.013f, butter, 6).at(0.128f, 0.11f, 0).ringed(7);
    m.sphere(0.013f, butter, 6).at(0.17f, 0.2f, 0.03f).ringed(9);
    m.sphere(0.013f, butter, 6).at(0.178f, 0.29f, 0).ringed(10);
    m.ellipsoid({0.09f, 0.015f, 0.04f}, green, 10).turned(0, 0, -8).at(0.08f, 0.385f, 0).ringed(6);
    m.tube({0, 0.37f, 0}, {0.02f, 0.47f, 0}, 0.016f, forest);
}

void jam(ModelBuilder& m) {
    m.lathe({{0, 0},
             {0.36f, 0},
             {0.43f, 0.04f},
             {0.45f, 0.12f},
             {0.45f, 0.7f},
             {0.43f, 0.79f},
             {0.36f, 0.86f},
             {0.36f, 0.95f}},
            wine, smooth)
        .fadingTo(red);
    m.cylinder(0.41f, 0.16f, white, smooth, 0.03f).on(0, 0.88f, 0);
    // Fourteen patches of 0.085 take 1.19 of a circumference of about 2.54, so red and white
    // alternate in nearly equal widths.
    m.box({0.085f, 0.1f, 0.02f}, red).at(0, 0.96f, -0.405f).ringed(14);
    m.cylinder(0.455f, 0.44f, cream, smooth).on(0, 0.2f, 0);
    // The label starts at 0.2 and is 0.44 high, so the two gold rings land on its lower and upper
    // edges. Change these numbers together.
    m.torus(0.452f, 0.012f, gold, smooth).at(0, 0.2f, 0).repeated(2, {0, 0.44f, 0});
    wrap(lettering(m, "PUDDLEWICK'S", 0.066f, 0.55f, darkWood), 0.455f);
    wrap(lettering(m, "JAM", 0.2f, 0.36f, red), 0.455f);
    m.group([&] { strawberry(m); }).turned(-15, 0, 25).at(-0.45f, -0.06f, -0.42f);
    m.group([&] { strawberry(m); }).scaled(0.85f).turned(-20, 0, -35).at(0.42f, -0.04f, -0.45f);
}

void tea(ModelBuilder& m) {
    m.group([&] {
         m.box({0.75f, 1.05f, 0.4f}, lilac, 0.02f).on(0, 0, 0).fadingTo(lighter(lilac, 0.4f));
         m.panel({0.63f, 0.93f}, navy, 0.08f).at(0, 0.525f, -0.203f);
         m.disc(0.17f, butter, smooth).at(0, 0.73f, -0.206f);
         // This disc has the panel's navy and covers part of the pale one, which leaves a crescent
         // moon. It reaches past the moon's edge, so it only vanishes against a background of the
         // same colour.
         m.disc(0.145f, navy, smooth).at(0.085f, 0.78f, -0.209f);
         for (const Vec2& star : {Vec2{0.16f, 0.8f}, {0.22f, 0.64f}, {-0.23f, 0.9f}})
             m.disc(0.026f, white, 4).at(star.x, star.y, -0.212f);
         m.text("SNOOZE", 0.088f, white, 0.24f).at(0, 0.42f, -0.208f);
         m.text("LEAF", 0.088f, mint, 0.24f).at(0, 0.26f, -0.208f);
     })
        .yawed(-16)
        .at(-0.25f, 0, 0.2f);
    m.group([&] {
         m.lathe({{0, 0}, {0.22f, 0}, {0.4f, 0.05f}, {0.39f, 0.065f}, {0, 0.04f}}, white, smooth);
         // The profile climbs the outside to the rim at 0.4 and comes back down the inside, which
         // gives the cup a wall. The tea at 0.355 has a radius of 0.26, slightly more than the
         // inner wall there, so no gap shows round it.
         m.lathe({{0.12f, 0.04f}, {0.21f, 0.11f}, {0.27f, 0.24f}, {0.29f, 0.4f}, {0.265f, 0.4f}, {0.25f, 0.3f}}, white,
                 smooth);
         m.cylinder(0.26f, 0.01f, rgb(0xC9792E), smooth).at(0, 0.355f, 0);
         m.torus(0.278f, 0.016f, gold, smooth).at(0, 0.4f, 0);
         m.torus(0.095f, 0.025f, white, 20, 10).alongZ().at(0.32f, 0.25f, 0);
         m.tube(smoothPath({{-0.02f, 0.48f, 0}, {0.03f, 0.6f, 0}, {-0.03f, 0.72f, 0}, {0.02f, 0.85f, 0}}), 0.016f,
                white)
             .repeated(2, {0.14f, 0.04f, 0});
     }).at(0.4f, 0, -0.3f);
}

void iceCream(ModelBuilder& m) {
    const auto scoop = [&](Color color, Vec3 centre) {
        m.group([&] {
             m.sphere(0.29f, color, smooth);
             // The small balls sit low on the scoop, about 0.28 from its centre, so they bulge out
             // of its 0.29 surface as a ragged skirt.
             m.sphere(0.085f, color, 14).at(0.245f, -0.14f, 0).ringed(11);
         })
            .at(centre)
            .shaded(0.12f);
    };
    m.group([&] {
         m.cone(0.01f, 0.29f, 0.8f, paleWood, smooth).on(0, 0, 0).fadingTo(gold);
         // Two sets of eight ridges wind in opposite directions and cross as a waffle. Their
         // radius, 0.01 + 0.35y, is that of the cone, which widens from 0.01 to 0.29 over a height
         // of 0.8; a change to the cone needs a new slope here.
         for (const float twist : {-1.0f, 1.0f}) {
             std::vector<Vec3> ridge;
             for (float y = 0.1f; y < 0.8f; y += 0.05f)
                 ridge.emplace_back(Vec3(std::cos(3 * twist * y), 0, std::sin(3 * twist * y)) * (0.01f + 0.35f * y) +
                                    y * worldUp);
             m.tube(ridge, 0.009f, wood).ringed(8);
         }
         scoop(mint, {0, 0.94f, 0});
         scoop(cream, {0.03f, 1.27f, 0});
         scoop(pink, {-0.02f, 1.58f, 0});
         m.sphere(0.09f, red, 20).at(0, 1.92f, -0.03f);
         m.tube({0, 1.98f, -0.03f}, {0.07f, 2.12f, 0}, 0.011f, forest);
     }).turned(0, 0, -24);
}

PicturePtr packShot(std::string name, void (*describe)(ModelBuilder&)) {
    // The function pointer is captured by value, so the recipe does not depend on this call's
    // locals.
    const auto model = [describe] {
        ModelBuilder m;
        describe(m);
        return m.build();
    };
    return Picture::ofModel(std::move(name), model, {.size = 416, .yaw = 0, .pitch = 14});
}

Pixels paintRays() {
    constexpr int size = 320, rays = 12;
    Pixels pixels(size, size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // Half a pixel is added to sample pixel centres, and the picture is mapped to -1 to 1
            // on both axes.
            const Vec2 point = (Vec2(x, y) + 0.5f) / (size / 2.0f) - 1.0f;
            const float radius = length(point);
            // The sine makes twelve rays. Multiplying by the radius keeps their edges equally soft
            // at any distance: the ramp from 0 to 1 is about 1/120 of the half size, or 1.3
            // pixels, instead of widening outwards.
            const float ray = clamp01(0.5f + 10 * radius * std::sin(rays * std::atan2(point.y, point.x)));
            const float glow = glm::smoothstep(0.5f, 0.0f, radius);
            // The alpha is zero from radius 1 outwards, so the corners stay clear and the square
            // does not show as the picture turns.
            pixels.set(x, y, {1, 1, 1, glm::smoothstep(1.0f, 0.1f, radius) * (0.26f * ray + 0.3f * glow)});
        }
    return pixels;
}

} // namespace

const Advert& advertNumber(int number) {
    static const std::array adverts{
        Advert{"Fizzwhistle",
               "Cloudy lemonade",
               "Sunshine with bubbles in it.",
               {"Nine lemons a bottle", "Tickles your nose", "Best after a bike ride"},
               rgb(0x1C9AA8),
               yellow,
               packShot("lemonade", lemonade)},
        Advert{"Puddlewick's",
               "Strawberry jam",
               "Toast has never been so lucky.",
               {"Picked this morning", "Stirred by hand", "Gran wants the recipe"},
               rgb(0xE8705F),
               butter,
               packShot("jam", jam)},
        Advert{"Snoozeleaf",
               "Bedtime tea",
               "Shut up shop. Put your feet up.",
               {"Camomile and honey", "Twenty quiet cups", "Sheep already counted"},
               rgb(0x5B4DA8),
               mint,
               packShot("tea", tea)},
        Advert{"Wobblescoop",
               "Dairy ice cream",
               "Three scoops. No regrets.",
               {"From contented cows", "A cherry on every one", "Hold it with both hands"},
               rgb(0x3D8FDC),
               rgb(0xFFD0DC),
               packShot("ice cream", iceCream)},
    };
    // With four adverts, 5 gives the second. Negative numbers keep the cycle going, as -1 gives
    // the fourth, but only because four divides the range of std::size_t evenly; another count
    // could break the order at zero.
    return adverts[std::size_t(number) % adverts.size()];
}

PicturePtr sunburst() {
    static const PicturePtr picture = Picture::painted("sunburst", paintRays);
    return picture;
}

} // namespace pantry
