#include "engine/render/gl/Occlusion.h"

namespace pantry::gl {
namespace {

/// Walls nearer than this hide nothing, since the camera may be seeing through them.
constexpr float nearest = 0.35f;
/// Keeps a wall from hiding itself, or the poster on it.
constexpr float margin = 1.02f;

Vec3 project(Vec4 point) {
    return Vec3(point.x, point.y, 1) / point.w;
}

/// Where the edge from `from` to `to` crosses a height.
Vec3 crossing(Vec3 from, Vec3 to, float y) {
    return from + (to - from) * ((y - from.y) / (to.y - from.y));
}

/// The first cell whose middle is at or past a place.
int cellFrom(float place, int cells) {
    return int(std::ceil(glm::clamp(place - 0.5f, 0.0f, float(cells))));
}

} // namespace

void Occlusion::begin(const Mat4& worldToClip) {
    const Vec3 half{columns / 2, rows / 2, 1};
    worldToGrid = glm::scale(glm::translate(Mat4(1), half), half) * worldToClip;
    nearness = {};
}

void Occlusion::add(const Triangle& triangle) {
    std::array<Vec3, 4> kept;
    int count = 0;
    Vec4 from = worldToGrid * Vec4(triangle.back(), 1);
    for (const Vec3& corner : triangle) {
        const Vec4 to = worldToGrid * Vec4(corner, 1);
        if ((from.w < nearest) != (to.w < nearest))
            kept[count++] = project(glm::mix(from, to, (nearest - from.w) / (to.w - from.w)));
        if (to.w >= nearest)
            kept[count++] = project(to);
        from = to;
    }
    for (int last = 2; last < count; ++last)
        fill(kept[0], kept[last - 1], kept[last]);
}

void Occlusion::fill(Vec3 a, Vec3 b, Vec3 c) {
    std::array corners{a, b, c};
    std::ranges::sort(corners, {}, [](const Vec3& corner) { return corner.y; });
    const auto& [low, middle, high] = corners;

    for (int row = cellFrom(low.y, rows), end = cellFrom(high.y, rows); row < end; ++row) {
        const float y = float(row) + 0.5f;
        Vec3 left = crossing(low, high, y);
        Vec3 right = y < middle.y ? crossing(low, middle, y) : crossing(middle, high, y);
        if (left.x > right.x)
            std::swap(left, right);
        if (!(left.x < right.x))
            continue;
        const float slope = (right.z - left.z) / (right.x - left.x);
        const float atFirstCell = left.z + slope * (0.5f - left.x);
        float* cells = nearness[row].data();
        for (int column = cellFrom(left.x, columns), last = cellFrom(right.x, columns); column < last; ++column)
            cells[column] = std::max(cells[column], atFirstCell + slope * float(column));
    }
}

void Occlusion::cover(const Area& area) {
    // Only cells that lie wholly inside it, so that whatever a covered cell hides lies under the area.
    const Vec2 grid(columns, rows);
    const glm::ivec2 first = glm::ceil(glm::clamp(area.low, 0.0f, 1.0f) * grid);
    const glm::ivec2 end = glm::floor(glm::clamp(area.high, 0.0f, 1.0f) * grid);
    for (int row = first.y; row < end.y; ++row)
        for (int column = first.x; column < end.x; ++column)
            nearness[row][column] = std::numeric_limits<float>::infinity();
}

bool Occlusion::hides(const Bounds& box) const {
    Bounds seen;
    const Vec4 origin = worldToGrid * Vec4(box.low, 1);
    const Vec3 size = box.size();
    for (const Vec4& x : {origin, origin + worldToGrid[0] * size.x})
        for (const Vec4& y : {x, x + worldToGrid[1] * size.y})
            for (const Vec4& corner : {y, y + worldToGrid[2] * size.z}) {
                if (corner.w < nearest)
                    return false;
                seen.include(project(corner));
            }

    // A cell is sampled only at its middle, so the ring of cells around the box must be covered too.
    const int firstColumn = cellFrom(seen.low.x - 1, columns), endColumn = cellFrom(seen.high.x + 1, columns);
    for (int row = cellFrom(seen.low.y - 1, rows), end = cellFrom(seen.high.y + 1, rows); row < end; ++row)
        for (const float cell : std::span(nearness[row]).subspan(firstColumn, endColumn - firstColumn))
            if (cell < seen.high.z * margin)
                return false;
    return true;
}

} // namespace pantry::gl
