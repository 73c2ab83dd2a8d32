#pragma once

#include "engine/core/Math.h"

namespace pantry {

/// An upright rectangle; x runs right and y down.
struct Rect {
    Vec2 min{};
    Vec2 max{};

    static Rect around(Vec2 centre, Vec2 size) { return {centre - size / 2.0f, centre + size / 2.0f}; }

    Vec2 size() const { return max - min; }
    Vec2 centre() const { return (min + max) / 2.0f; }
    /// The point at a share of the width and of the height.
    Vec2 at(Vec2 share) const { return min + size() * share; }
    bool isEmpty() const { return max.x <= min.x || max.y <= min.y; }
    bool contains(Vec2 point) const {
        return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
    }
    bool contains(const Rect& other) const { return contains(other.min) && contains(other.max); }
    Rect overlap(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
    Rect grown(float margin) const { return {min - margin, max + margin}; }
    Rect moved(Vec2 by) const { return {min + by, max + by}; }
};

/// A shift, a turn and a scale in the plane.
struct Placement {
    Vec2 origin{};
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};

    Vec2 direction(Vec2 v) const { return xAxis * v.x + yAxis * v.y; }
    Vec2 operator()(Vec2 point) const { return origin + direction(point); }
    /// `inner` first, then this.
    Placement operator*(const Placement& inner) const {
        return {(*this)(inner.origin), direction(inner.xAxis), direction(inner.yAxis)};
    }
    /// The upright rectangle round a placed one.
    Rect bounds(const Rect& rect) const {
        const Vec2 size = rect.size();
        return Rect::around((*this)(rect.centre()), glm::abs(xAxis) * size.x + glm::abs(yAxis) * size.y);
    }
};

} // namespace pantry
