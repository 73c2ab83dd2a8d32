#pragma once

#include "engine/render/gl/Occlusion.h"

#include <optional>

namespace pantry::gl {

/// What one pass can see: the camera's view, or the sun's.
struct Viewpoint {
    Viewpoint(const Mat4& worldToClip, Vec3 eye);

    Mat4 worldToClip;
    Vec3 eye;           ///< Of the camera, in the sun's view too: draw distances are measured from it.
    Vec4 watcher;       ///< A face shows if this is in front of its plane. A direction when w is 0.
    float range = 1000; ///< Nothing farther is drawn.
    float detail = 1;   ///< Multiplies every draw distance.
    float speck = 0;    ///< The area, one metre away, of a triangle too small to be worth drawing.
    bool castersOnly = false;
    const Occlusion* occlusion = nullptr;

    /// A triangle that far away shows if `planeThrough` it puts `watcher` above this.
    float facingThreshold(float distance) const { return 2 * speck * distance * distance * distance; }

    /// How far away a box is, or nothing if it is out of view, hidden or beyond its draw distance.
    std::optional<float> sees(const Bounds& box, float drawDistance) const;

private:
    std::array<Vec4, 4> sides;
};

/// The plane of a triangle, scaled by twice its area.
inline Vec4 planeThrough(Vec3 a, Vec3 b, Vec3 c) {
    const Vec3 normal = glm::cross(b - a, c - a);
    return {normal, -glm::dot(normal, a)};
}

/// The distance asked for, or for 0 the one at which something of that size is a few pixels across.
inline float drawDistanceOf(float asked, const Bounds& box) {
    return asked > 0 ? asked : 12 + 36 * glm::length(box.size());
}

} // namespace pantry::gl
