/*
 * Builds flat pieces in the z = 0 plane, and flat faces anywhere in space, out of the model's
 * shared points and triangles. A builder takes a mark, adds its geometry and returns a Shape that
 * runs from that mark to the current end of the lists. Filled outlines pass through
 * anticlockwise() before addCap(), whose corner test relies on that winding, while rings, strokes
 * and faces join their points directly.
 */
#include "content/models/ModelBuilder.h"

#include <algorithm>
#include <numeric>

namespace pantry {

namespace {

constexpr Vec3 towardsViewer{0, 0, -1};

// Unit vector a quarter turn anticlockwise from the direction of travel, so heading (1, 0) gives
// (0, 1). The points must differ, as a zero length cannot be normalized.
Vec2 leftOf(Vec2 from, Vec2 to) {
    const Vec2 along = glm::normalize(to - from);
    return {-along.y, along.x};
}

} // namespace

// Removes repeated neighbours and a last corner that closes the loop on the first, then reverses
// the order if the signed area is negative.
ModelBuilder::Outline2D ModelBuilder::anticlockwise(Outline2D outline) {
    const auto same = [](Vec2 a, Vec2 b) { return glm::distance(a, b) < 1e-5f; };
    outline.erase(std::unique(outline.begin(), outline.end(), same), outline.end());
    if (outline.size() > 1 && same(outline.front(), outline.back()))
        outline.pop_back();

    // Signed areas of a fan from corner 0 add up correctly for concave outlines too, because the
    // parts that fall outside cancel out.
    float area = 0;
    for (std::size_t i = 2; i < outline.size(); ++i)
        area += doubleArea(outline[0], outline[i - 1], outline[i]);
    if (area < 0)
        std::ranges::reverse(outline);
    return outline;
}

/// Fills an anticlockwise outline by cutting off one convex, empty corner after another.
void ModelBuilder::addCap(const Outline2D& outline, float z, float normalZ, Color color) {
    const std::uint32_t base = mark().point;
    for (const Vec2& corner : outline)
        addPoint({corner, z}, {0, 0, normalZ}, color);

    std::vector<std::uint32_t> left(outline.size());
    std::iota(left.begin(), left.end(), 0);
    // After a cut, i already points at the next corner, and the modulo wraps it when the last one
    // was removed. A square cuts (3, 0, 1), then (3, 1, 2), and stops with two corners left.
    for (std::size_t i = 0, misses = 0; left.size() >= 3; i %= left.size()) {
        const std::uint32_t a = left[(i + left.size() - 1) % left.size()], b = left[i], c = left[(i + 1) % left.size()];
        const auto inside = [&](std::uint32_t other) {
            const Vec2& p = outline[other];
            return other != a && other != b && other != c && doubleArea(outline[a], outline[b], p) >= 0 &&
                   doubleArea(outline[b], outline[c], p) >= 0 && doubleArea(outline[c], outline[a], p) >= 0;
        };
        const bool canCut = doubleArea(outline[a], outline[b], outline[c]) > 0 && std::ranges::none_of(left, inside);
        // A full round without a cut happens when the remaining corners are in line or the outline
        // crosses itself. Cutting anyway guarantees that the loop ends.
        if (canCut || misses > left.size()) {
            addTriangle(base + a, base + b, base + c);
            left.erase(left.begin() + std::ptrdiff_t(i));
            misses = 0;
        } else {
            ++i;
            ++misses;
        }
    }
}

Shape ModelBuilder::polygon(const Outline2D& outline, Color color) {
    const auto start = mark();
    addCap(anticlockwise(outline), 0, -1, color);
    return {*this, start};
}

Shape ModelBuilder::panel(Vec2 size, Color color, float cornerRadius) {
    if (cornerRadius > 0)
        return polygon(roundedRectangle(size, cornerRadius), color);
    const auto start = mark();
    for (const Vec2& corner : {Vec2{-1, -1}, {-1, 1}, {1, 1}, {1, -1}})
        addPoint({corner * size / 2.f, 0}, towardsViewer, color);
    addQuad(start.point, start.point + 1, start.point + 2, start.point + 3);
    return {*this, start};
}

Shape ModelBuilder::disc(float radius, Color color, int sides) {
    // The arc's last point falls on its first, a full turn later; anticlockwise() drops the
    // repeat.
    return polygon(arcPoints({}, Vec2(radius), 90, 450, sides), color);
}

Shape ModelBuilder::ring(float innerRadius, float outerRadius, Color color, int sides) {
    const auto start = mark();
    const auto around = arcPoints({}, {1, 1}, 90, 450, sides);
    for (float radius : {innerRadius, outerRadius})
        for (int side = 0; side < sides; ++side)
            addPoint({around[side] * radius, 0}, towardsViewer, color);
    joinRings(start.point, sides);
    return {*this, start};
}

Shape ModelBuilder::halo(float radius, Color middle, Color rim, int sides) {
    // With an inner radius of 0 the whole inner ring lies exactly on the origin, so an exact
    // comparison finds it. This has to run before the shape is moved.
    return ring(0, radius, rim, sides).painted([&](Vec3 point, Color) { return point == Vec3{} ? middle : rim; });
}

Shape ModelBuilder::stroke(const Outline2D& path, float width, Color color) {
    const auto start = mark();
    // The path needs at least two points, with neighbours that differ, since the first corner
    // already reads path[1].
    const std::size_t last = path.size() - 1;
    const auto addRung = [&](Vec2 middle, Vec2 reach) {
        const std::uint32_t rung = addPoint({middle + reach, 0}, towardsViewer, color);
        addPoint({middle - reach, 0}, towardsViewer, color);
        if (rung > start.point)
            addQuad(rung - 2, rung - 1, rung + 1, rung);
    };

    for (std::size_t i = 0; i <= last; ++i) {
        const Vec2 before = i > 0 ? leftOf(path[i - 1], path[i]) : leftOf(path[0], path[1]);
        const Vec2 after = i < last ? leftOf(path[i], path[i + 1]) : before;
        // Lengthens the reach at a bend so that the stroke keeps its width: a straight run gives
        // width / 2, a right angle about 0.71 * width. The floor of 0.4 stops very sharp turns
        // from growing long spikes.
        const Vec2 reach = (before + after) * (width / 2) / std::max(1 + glm::dot(before, after), 0.4f);
        // Turning the left normal back clockwise gives the direction of travel. An extra
        // half-width rung this far beyond each end blunts the stroke's tips.
        const Vec2 tip = Vec2{after.y, -after.x} * (width * 0.45f);
        if (i == 0)
            addRung(path[i] - tip, reach * 0.5f);
        addRung(path[i], reach);
        if (i == last)
            addRung(path[i] + tip, reach * 0.5f);
    }
    return {*this, start};
}

Shape ModelBuilder::face(const std::vector<Vec3>& corners, Color color) {
    const auto start = mark();
    // The summed cross products point along the face's normal, so the order of the corners decides
    // which way it faces. The fan from corner 0 suits convex faces.
    Vec3 area{};
    for (std::size_t i = 2; i < corners.size(); ++i)
        area += glm::cross(corners[i - 1] - corners[0], corners[i] - corners[0]);
    // Without an area there is no normal to compute, so the returned shape is empty.
    if (glm::length(area) == 0)
        return {*this, start};

    for (const Vec3& corner : corners)
        if (const auto point = addPoint(corner, glm::normalize(area), color); point >= start.point + 2)
            addTriangle(start.point, point - 1, point);
    return {*this, start};
}

} // namespace pantry
