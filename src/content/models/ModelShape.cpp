/*
 * Edits geometry that is already in a model. A Shape holds no points itself: it is a range of the
 * model's points and triangles plus an origin, the pivot for turning, scaling and tapering. Its
 * methods change that range in place and return the shape so that calls can be chained, which
 * makes their order matter. Copying methods append to the end of the model's lists and then widen
 * the range over the copies, so the shape must still be the last thing added at that moment.
 */
#include "content/models/ModelBuilder.h"

#include <algorithm>
#include <limits>

namespace pantry {

namespace {

/// In [-1, 1], and the same for points in the same place, so that a roughened shape stays closed.
Vec3 jitterAt(Vec3 position, int seed) {
    // Snaps to cells of 1/250 unit, so that points which differ only by rounding errors share a
    // hash. The small offset keeps round coordinates off the cell borders: 0.002 * 250 is 0.5,
    // right on a border, but becomes 0.637.
    const glm::uvec3 cell{glm::ivec3(glm::round(position * 250.f + 0.137f))};
    std::uint32_t hash = cell.x * 73856093u ^ cell.y * 19349663u ^ cell.z * 83492791u ^ std::uint32_t(seed) * 7919u;
    Vec3 jitter;
    for (int axis = 0; axis < 3; ++axis) {
        // Mixes again for each axis so that the three offsets differ. The top 16 bits, 0 to 65535,
        // map onto -1 to 1.
        hash = (hash ^ hash >> 15) * 2246822519u + 374761393u;
        jitter[axis] = float(hash >> 16) / 32767.5f - 1;
    }
    return jitter;
}

} // namespace

// Takes the model's current end as its own, so it must be constructed after the last point and
// triangle were added.
Shape::Shape(ModelBuilder& owner, Mark start) : model(&owner), first(start), end(owner.mark()) {}

template <class Visit>
void Shape::eachPoint(Visit&& visit) {
    for (auto i = first.point; i < end.point; ++i)
        visit(model->points[i]);
}

// Returns the lowest and highest reach along the direction as x and y. An empty shape gives an
// inverted range, with x above y.
Vec2 Shape::extent(Vec3 direction) {
    Vec2 range{std::numeric_limits<float>::max(), std::numeric_limits<float>::lowest()};
    eachPoint([&](auto& point) {
        const float reach = glm::dot(point.position, direction);
        range = {std::min(range.x, reach), std::max(range.y, reach)};
    });
    return range;
}

// The origin moves along, so later turns and scalings pivot about the shape's new place.
Shape& Shape::at(Vec3 offset) {
    origin += offset;
    eachPoint([&](auto& point) { point.position += offset; });
    return *this;
}

// Lifts or lowers the shape so that its lowest point ends up at the spot's height, if the spot is
// given relative to where the shape now stands at height 0.
Shape& Shape::on(Vec3 spot) {
    return at(spot - worldUp * extent(worldUp).x);
}

Shape& Shape::turned(Quat rotation) {
    const glm::mat3 turn = glm::mat3_cast(rotation);
    eachPoint([&](auto& point) {
        point.position = origin + turn * (point.position - origin);
        point.normal = turn * point.normal;
    });
    return *this;
}

Shape& Shape::scaled(Vec3 factors) {
    const bool mirrors = factors.x * factors.y * factors.z < 0;
    // Normals scale by the product of the other two factors, which keeps them square to the
    // surface and avoids dividing by a factor of 0.
    const Vec3 normalFactors = Vec3{factors.y * factors.z, factors.x * factors.z, factors.x * factors.y};
    eachPoint([&](auto& point) {
        point.position = origin + factors * (point.position - origin);
        const Vec3 normal = point.normal * normalFactors;
        // A negative product of factors also flips these normals, so the sign is undone. Scaling
        // by (-1, 1, 1) turns normal (1, 0, 0) into (-1, 0, 0). A normal that collapses to nothing
        // is left as it was.
        if (const float length = glm::length(normal); length > 0)
            point.normal = normal / (mirrors ? -length : length);
    });
    // Mirroring turns the triangles inside out, so their corner order has to be swapped back.
    if (mirrors)
        reverseWinding();
    return *this;
}

// Leaves the bottom as it is and scales x and z linearly up to the given factors at the top. With
// x = 0.5, points halfway up get a factor of 0.75.
Shape& Shape::tapered(float x, float z) {
    const Vec2 heights = extent(worldUp);
    const float height = std::max(heights.y - heights.x, 1e-6f);
    const Vec3 slope = Vec3{x - 1, 0, z - 1} / height;
    eachPoint([&](auto& point) {
        const Vec3 offset = point.position - origin;
        const Vec3 factors = 1.f + slope * (point.position.y - heights.x);
        point.position = origin + offset * factors;
        // Tilts the normals to follow the new slope. The floor avoids dividing by 0 where the
        // shape tapers to a point.
        point.normal /= glm::max(factors, 0.05f);
        point.normal.y -= glm::dot(point.normal, offset * slope);
        point.normal = normalizedOrZero(point.normal);
    });
    return *this;
}

// Moves positions only; the normals keep their old directions.
Shape& Shape::warped(const std::function<Vec3(Vec3)>& move) {
    eachPoint([&](auto& point) { point.position = move(point.position); });
    return *this;
}

Shape& Shape::roughened(float distance, int seed) {
    // Measuring from the origin makes the roughness independent of where the shape was placed. The
    // old normals no longer fit the surface, so the triangles are marked flat.
    eachPoint([&](auto& point) { point.position += jitterAt(point.position - origin, seed) * distance; });
    return flat();
}

Shape Shape::copy() {
    const Mark start = model->mark();
    // Copied triangles must refer to the copied points. If the shape starts at point 10 and the
    // copy at 20, corner 12 becomes 22.
    const std::uint32_t shift = start.point - first.point;
    for (auto i = first.point; i < end.point; ++i)
        model->points.push_back(model->points[i]);
    for (auto i = first.triangle; i < end.triangle; ++i) {
        const auto [a, b, c, isFlat] = model->triangles[i];
        model->triangles.push_back({a + shift, b + shift, c + shift, isFlat});
    }
    return {*model, start};
}

// Extends the range to the model's end, taking in whatever was added since the shape was made, and
// puts the pivot back at the model's origin.
Shape& Shape::adoptCopies() {
    end = model->mark();
    origin = {};
    return *this;
}

void Shape::reverseWinding() {
    for (auto i = first.triangle; i < end.triangle; ++i)
        std::swap(model->triangles[i].b, model->triangles[i].c);
}

Shape& Shape::addMirrorImage(Vec3 signs) {
    copy().scaled(signs);
    return adoptCopies();
}

// The count includes the original, so 3 adds copies at one and two steps. The range does not grow
// until adoptCopies(), so every copy is made from the original alone.
Shape& Shape::repeated(int count, Vec3 step) {
    for (int i = 1; i < count; ++i)
        copy().at(step * float(i));
    return adoptCopies();
}

Shape& Shape::ringed(int count, Vec3 axis) {
    for (int i = 1; i < count; ++i)
        copy().turned(turnAbout(axis, 360.f * float(i) / float(count)));
    return adoptCopies();
}

Shape& Shape::twoSided() {
    Shape back = copy();
    back.eachPoint([](auto& point) { point.normal = -point.normal; });
    back.reverseWinding();
    // Sets the end directly instead of calling adoptCopies(), which keeps the origin.
    end = back.end;
    return *this;
}

Shape& Shape::flat() {
    for (auto i = first.triangle; i < end.triangle; ++i)
        model->triangles[i].flat = true;
    return *this;
}

Shape& Shape::colored(Color color) {
    eachPoint([&](auto& point) { point.color = color; });
    return *this;
}

Shape& Shape::fadingTo(Color color, Vec3 direction) {
    const Vec2 range = extent(direction);
    const float span = std::max(range.y - range.x, 1e-6f);
    eachPoint([&](auto& point) {
        // The fraction runs from 0 at the lowest reach to 1 at the highest, whatever the
        // direction's length. The minimum span avoids dividing by 0 when all points are level.
        point.color = blend(point.color, color, (glm::dot(point.position, direction) - range.x) / span);
    });
    return *this;
}

Shape& Shape::painted(const std::function<Color(Vec3, Color)>& paint) {
    eachPoint([&](auto& point) { point.color = paint(point.position, point.color); });
    return *this;
}

Shape& Shape::shaded(float amount) {
    const Vec2 heights = extent(worldUp);
    const float height = std::max(heights.y - heights.x, 1e-6f);
    eachPoint([&](auto& point) {
        const float depth = (heights.y - point.position.y) / height;
        // Darkens with the square of the depth below the top, plus a share for surfaces facing
        // down. With an amount of 0.5, a side halfway down gets 0.125 and the underside 0.65.
        point.color = palette::darker(point.color, amount * (depth * depth + 0.3f * clamp01(-point.normal.y)));
    });
    return *this;
}

Shape& Shape::glowing(float amount) {
    eachPoint([&](auto& point) { point.glow = amount; });
    return *this;
}

Shape& Shape::evenlyLit(float amount) {
    eachPoint([&](auto& point) { point.indoor = amount; });
    return *this;
}

Shape& Shape::evenlyLit(const std::function<float(Vec3)>& amountAt) {
    // Only ever raises the value, unlike the overload above, which overwrites it.
    eachPoint([&](auto& point) { point.indoor = std::max(point.indoor, amountAt(point.position)); });
    return *this;
}

Shape& Shape::boundTo(int bone) {
    eachPoint([&](auto& point) {
        point.bones.fill(std::uint8_t(bone));
        point.weight = 1;
    });
    return *this;
}

Shape& Shape::boundBetween(int firstBone, Vec3 from, int secondBone, Vec3 to) {
    const Vec3 span = to - from;
    eachPoint([&](auto& point) {
        point.bones = {std::uint8_t(firstBone), std::uint8_t(secondBone)};
        // The weight belongs to the first bone: 1 up to from, 0.5 midway, 0 past to. Comparing the
        // projection with the squared length saves normalizing span, but from and to must differ.
        point.weight = 1 - glm::smoothstep(0.f, glm::dot(span, span), glm::dot(point.position - from, span));
    });
    return *this;
}

} // namespace pantry
