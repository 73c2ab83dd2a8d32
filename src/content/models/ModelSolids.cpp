/*
 * Builds solid shapes by adding points with normals and joining them into quads, rings and caps.
 * Round solids are mostly profiles spun by lathe(), tubes and tori are rings strung along a path,
 * and extrusions give an outline depth. Points are shared where a surface should shade smoothly
 * and duplicated with separate normals where an edge should look sharp. The ring builders depend
 * on the order in which points are added, since rings are joined by their position in the list.
 */
#include "content/models/ModelBuilder.h"

#include <algorithm>

namespace pantry {

namespace {

/// Neighbouring faces shade as one surface if the cosine of the angle between them is above this.
constexpr float smoothJoin = 0.6f;

// A quarter turn clockwise from the direction of travel, which points outwards for an
// anticlockwise outline or a profile that runs upwards. Equal points give a zero vector.
Vec2 rightOf(Vec2 from, Vec2 to) {
    const Vec2 along = to - from;
    const float length = glm::length(along);
    return length > 0 ? Vec2{along.y, -along.x} / length : Vec2{};
}

Vec2 joinedNormal(Vec2 own, Vec2 neighbour, float threshold = smoothJoin) {
    return glm::dot(own, neighbour) > threshold ? glm::normalize(own + neighbour) : own;
}

} // namespace

Shape ModelBuilder::box(Vec3 size, Color color, float bevel) {
    const auto start = mark();
    // The size may be negative, as boxBetween() passes a plain difference and so accepts its
    // corners in either order.
    const Vec3 half = glm::abs(size) / 2.f;
    // A larger bevel would push the faces' points past the middle of the box.
    bevel = std::min({bevel, half.x, half.y, half.z});

    // Each corner has a point on each of the three faces that meet there.
    const auto pointOf = [&](int corner, int axis) { return start.point + std::uint32_t(corner * 3 + axis); };
    for (int corner = 0; corner < 8; ++corner) {
        // Bits 0, 1 and 2 of the corner number select the positive side in x, y and z, so adding 1
        // << axis to a number steps along that axis.
        const Vec3 signs{corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1};
        for (int axis = 0; axis < 3; ++axis) {
            Vec3 normal{};
            normal[axis] = signs[axis];
            // The point lies on the face of its axis and is drawn in by the bevel along the other
            // two. For a size of 2 and a bevel of 0.1, one corner's x point is (1, 0.9, 0.9).
            addPoint(signs * (half - bevel) + normal * bevel, normal, color);
        }
    }

    for (int axis = 0; axis < 3; ++axis) {
        const int second = (axis + 1) % 3, third = (axis + 2) % 3;
        const int along = 1 << axis, u = 1 << second, v = 1 << third;
        for (int side : {0, along})
            addQuad(pointOf(side, axis), pointOf(side + u, axis), pointOf(side + u + v, axis), pointOf(side + v, axis));
        // Strips fill the gaps along the four edges parallel to this axis, and the triangles after
        // the loop close the corners. Without a bevel they would have no area, so they are left
        // out.
        if (bevel > 0)
            for (int edge : {0, u, v, u + v})
                addQuad(pointOf(edge, second), pointOf(edge, third), pointOf(edge + along, third),
                        pointOf(edge + along, second));
    }
    for (int corner = 0; bevel > 0 && corner < 8; ++corner)
        addTriangle(pointOf(corner, 0), pointOf(corner, 1), pointOf(corner, 2));
    return {*this, start};
}

Shape ModelBuilder::boxBetween(Vec3 corner, Vec3 opposite, Color color, float bevel) {
    return box(opposite - corner, color, bevel).at((corner + opposite) / 2.f);
}

Shape ModelBuilder::beam(Vec3 from, Vec3 to, Vec2 section, Color color, float bevel) {
    const Vec3 along = to - from;
    // An upright beam is parallel to worldUp, which then cannot fix its roll, so another axis
    // serves as the reference.
    const Vec3 up = glm::length(level(along)) < 1e-5f ? worldForward : worldUp;
    return box({section, glm::length(along)}, color, bevel).turned(facing(along, up)).at((from + to) / 2.f);
}

// Spins a profile of (radius, height) points around the vertical axis. Run it from bottom to top
// to make the normals point outwards; it closes the ends only if it starts and finishes at radius
// 0.
Shape ModelBuilder::lathe(const Outline2D& profile, Color color, int sides) {
    const auto start = mark();
    const auto addRing = [&](Vec2 place, Vec2 normal) {
        // At a pole all the ring's points coincide, so a nearly vertical normal is made exactly
        // vertical to shade the tip evenly. The radius has to be exactly 0 for this.
        if (place.x == 0 && std::abs(normal.y) > 0.8f)
            normal = {0, glm::sign(normal.y)};
        for (int side = 0; side < sides; ++side) {
            // Half a step of offset makes flat sides, not corners, face the axes: four sides have
            // their corners at 45, 135, 225 and 315 degrees.
            const float angle = 2 * pi * (float(side) + 0.5f) / float(sides);
            const Vec3 out{std::sin(angle), 0, std::cos(angle)};
            addPoint(out * place.x + worldUp * place.y, out * normal.x + worldUp * normal.y, color);
        }
    };
    const auto normalOf = [&](std::size_t segment) {
        return segment < profile.size() - 1 ? rightOf(profile[segment], profile[segment + 1]) : Vec2{};
    };

    for (std::size_t i = 0; i + 1 < profile.size(); ++i) {
        const Vec2 normal = normalOf(i);
        // A smooth join reuses the ring that the previous segment ended with, while a sharp one
        // gets a second ring with its own normal. The threshold must equal the one joinedNormal()
        // applies by default, or the two would disagree on a join.
        if (i == 0 || glm::dot(normal, normalOf(i - 1)) <= smoothJoin)
            addRing(profile[i], normal);
        addRing(profile[i + 1], joinedNormal(normal, normalOf(i + 1)));
        // Whether or not a ring was reused, the last two in the list are the ones that bound this
        // segment.
        joinRings(mark().point - 2 * sides, sides);
    }
    return {*this, start};
}

Shape ModelBuilder::cylinder(float radius, float height, Color color, int sides, float bevel) {
    const float top = height / 2;
    // Stopping at 95% leaves some flat end and some straight wall.
    bevel = std::min({bevel, radius * 0.95f, top * 0.95f});
    if (bevel <= 0)
        return cone(radius, radius, height, color, sides);
    const float inner = radius - bevel, shoulder = top - bevel;
    // The 45 degree bevel has a cosine of about 0.71 with both the end and the wall, above
    // smoothJoin, so the edge shades as round.
    return lathe({{0, -top}, {inner, -top}, {radius, -shoulder}, {radius, shoulder}, {inner, top}, {0, top}}, color,
                 sides);
}

Shape ModelBuilder::cone(float bottomRadius, float topRadius, float height, Color color, int sides) {
    const auto start = mark();
    const float top = height / 2;
    lathe({{bottomRadius, -top}, {topRadius, top}}, color, sides);

    for (const auto [radius, y] : {std::pair{bottomRadius, -top}, {topRadius, top}}) {
        // The wall's bottom ring comes first and its top ring follows. The cap repeats the rim's
        // points with vertical normals to keep the edge sharp, and a radius of 0 gets no cap.
        const std::uint32_t rim = start.point + (y > 0 ? sides : 0), cap = mark().point;
        for (int side = 0; radius > 0 && side < sides; ++side) {
            addPoint(points[rim + side].position, worldUp * glm::sign(y), color);
            if (side >= 2)
                addTriangle(cap, cap + side - 1, cap + side);
        }
    }
    return {*this, start};
}

namespace {

/// Part of a circle for a lathe, with its poles exactly on the axis.
std::vector<Vec2> roundProfile(float centreY, float radius, float fromDegrees, float toDegrees, int steps) {
    auto profile = arcPoints({0, centreY}, Vec2(radius), fromDegrees, toDegrees, steps);
    for (Vec2& point : profile)
        if (point.x < radius * 1e-3f)
            point.x = 0;
    return profile;
}

} // namespace

Shape ModelBuilder::sphere(float radius, Color color, int sides) {
    return lathe(roundProfile(0, radius, -90, 90, std::max(4, (sides + 2) / 2)), color, sides);
}

Shape ModelBuilder::ellipsoid(Vec3 radii, Color color, int sides) {
    return sphere(1, color, sides).scaled(radii);
}

// Only the curved upper half is made; the underside stays open.
Shape ModelBuilder::dome(float radius, Color color, int sides) {
    return lathe(roundProfile(0, radius, 0, 90, std::max(2, (sides + 2) / 4)), color, sides);
}

Shape ModelBuilder::capsule(float radius, float height, Color color, int sides) {
    // The height includes both round ends: radius 0.5 and height 2 put the shoulders at -0.5 and
    // 0.5. The minimum keeps the two middle profile points apart, so that the wall between them
    // still has a normal.
    const float shoulder = std::max(height / 2 - radius, radius * 0.01f);
    const int steps = std::max(2, (sides + 2) / 4);
    auto profile = roundProfile(-shoulder, radius, -90, 0, steps);
    std::ranges::copy(roundProfile(shoulder, radius, 0, 90, steps), std::back_inserter(profile));
    return lathe(profile, color, sides);
}

Shape ModelBuilder::torus(float radius, float tubeRadius, Color color, int sides, int tubeSides) {
    const auto start = mark();
    const auto section = arcPoints({}, {1, 1}, 0, 360, tubeSides);
    // The arc includes both 0 and 360 degrees, so one more ring than sides is added, the last on
    // top of the first. The joining loop below therefore needs no wrap-around.
    for (const Vec2& around : arcPoints({}, {1, 1}, 0, 360, sides)) {
        const Vec3 out{around.x, 0, around.y};
        for (int i = 0; i < tubeSides; ++i) {
            const Vec3 normal = out * section[i].x + worldUp * section[i].y;
            addPoint(out * radius + normal * tubeRadius, normal, color);
        }
    }
    for (int side = 0; side < sides; ++side)
        joinRings(start.point + side * tubeSides, tubeSides);
    return {*this, start};
}

Shape ModelBuilder::tube(Vec3 from, Vec3 to, float radius, Color color, int sides) {
    return tube(std::vector{from, to}, radius, color, sides);
}

Shape ModelBuilder::tube(const std::vector<Vec3>& path, float radius, Color color, int sides) {
    return tube(path, std::vector(path.size(), radius), color, sides);
}

// The path needs at least two points and a radius for each of them; at() throws if there are too
// few radii.
Shape ModelBuilder::tube(const std::vector<Vec3>& path, const std::vector<float>& radii, Color color, int sides) {
    const auto start = mark();
    const auto section = arcPoints({}, {1, 1}, 180.f / float(sides), 360 + 180.f / float(sides), sides);
    const std::size_t last = path.size() - 1;
    // Averages the directions into and out of a point, so a ring at a bend is tilted halfway. At
    // either end of the path one of the two is zero and the other decides.
    const auto headingAt = [&](std::size_t i) {
        return normalizedOrZero(normalizedOrZero((path[std::min(i + 1, last)] - path[i]) * 100.f) +
                                normalizedOrZero((path[i] - path[i ? i - 1 : 0]) * 100.f));
    };

    // The frame is carried along the path by the least turn, so the tube never twists.
    Quat frame = turnBetween(worldForward, headingAt(0));
    for (std::size_t i = 0; i <= last; ++i) {
        frame = turnBetween(frame * worldForward, headingAt(i)) * frame;
        for (int side = 0; side < sides; ++side) {
            const Vec3 normal = frame * Vec3{section[side], 0};
            addPoint(path[i] + normal * radii.at(i), normal, color);
        }
        if (i > 0)
            joinRings(mark().point - 2 * sides, sides);
    }

    for (std::size_t tip : {std::size_t{0}, last}) {
        const std::uint32_t rim = start.point + std::uint32_t(tip) * sides, cap = mark().point;
        for (int side = 0; side < sides; ++side) {
            // The caps repeat the end rings' points with normals that face away from the tube,
            // against the heading at the start and along it at the end.
            addPoint(points[rim + side].position, tip ? headingAt(tip) : -headingAt(tip), color);
            if (side >= 2)
                addTriangle(cap, cap + side - 1, cap + side);
        }
    }
    return {*this, start};
}

Shape ModelBuilder::extrude(const Outline2D& given, float depth, Color color, float bevel) {
    const auto start = mark();
    const Outline2D outline = anticlockwise(given);
    const std::size_t count = outline.size();
    // The modulo lets callers pass an index past the end. They write i + count - 1 for the
    // previous edge, as i - 1 would underflow at 0.
    const auto normalOf = [&](std::size_t edge) { return rightOf(outline[edge % count], outline[(edge + 1) % count]); };
    bevel = std::min(bevel, depth / 2);
    const float half = depth / 2;

    Outline2D inset = outline;
    for (std::size_t i = 0; i < count; ++i) {
        const Vec2 before = normalOf(i + count - 1), after = normalOf(i);
        // Moves each corner inwards so that both its edges shift by the bevel: a square corner
        // with normals (1, 0) and (0, 1) moves by -bevel in x and y. The floor limits the shift at
        // very sharp corners.
        inset[i] -= (before + after) * bevel / std::max(1 + glm::dot(before, after), 0.3f);
    }

    for (std::size_t i = 0; i < count; ++i) {
        // Each edge gets its own eight points, four at either end running from back to front,
        // which the three quads below join into back bevel, side and front bevel.
        const std::uint32_t strip = mark().point;
        for (const auto [corner, neighbour] : {std::pair{i, i + count - 1}, {(i + 1) % count, i + 1}}) {
            const Vec3 normal{joinedNormal(normalOf(i), normalOf(neighbour), 0.8f), 0};
            // With a bevel, the outermost points take the cap's normal, so the bevel shades as a
            // curve from the side into the cap.
            addPoint({inset[corner], -half}, bevel > 0 ? -worldForward : normal, color);
            addPoint({outline[corner], bevel - half}, normal, color);
            addPoint({outline[corner], half - bevel}, normal, color);
            addPoint({inset[corner], half}, bevel > 0 ? worldForward : normal, color);
        }
        for (std::uint32_t band = strip; band < strip + 3; ++band)
            addQuad(band, band + 1, band + 5, band + 4);
    }
    addCap(inset, -half, -1, color);
    addCap(inset, half, 1, color);
    return {*this, start};
}

Shape ModelBuilder::roof(Vec3 size, Color color, float hip) {
    const auto start = mark();
    // The ridge is drawn in by hip at both ends: a length of 4 and a hip of 1 leave it from -1 to
    // 1. A hip of 0 gives upright gables, and half the length or more a pyramid.
    const float x = size.x / 2, y = size.y / 2, z = size.z / 2, ridge = std::max(x - hip, 0.f);
    face({{-x, -y, -z}, {-ridge, y, 0}, {ridge, y, 0}, {x, -y, -z}}, color).mirroredZ();
    face({{x, -y, -z}, {ridge, y, 0}, {x, -y, z}}, color).mirroredX();
    face({{-x, -y, -z}, {x, -y, -z}, {x, -y, z}, {-x, -y, z}}, color);
    return {*this, start};
}

} // namespace pantry
