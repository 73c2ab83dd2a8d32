/*
 * Decides whether a box is worth drawing, by distance first, then the four sides of the view, then
 * occlusion.
 */
#include "engine/render/gl/Viewpoint.h"

namespace pantry::gl {

Viewpoint::Viewpoint(const Mat4& worldToClip, Vec3 eye) : worldToClip(worldToClip), eye(eye), watcher(eye, 1) {
    const Mat4 rows = glm::transpose(worldToClip);
    sides = {rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1], rows[3] - rows[1]};
}

std::optional<float> Viewpoint::sees(const Bounds& box, float drawDistance) const {
    const float distance = box.distanceTo(eye);
    // Written as a negation so that a distance that is not a number is refused too.
    if (!(distance <= glm::min(range, drawDistance * detail)))
        return std::nullopt;
    const Vec3 middle = box.center();
    const Vec3 half = box.high - middle;
    // Tests the corner farthest inside each side.
    for (const Vec4& side : sides)
        if (glm::dot(Vec3(side), middle) + side.w + glm::dot(glm::abs(Vec3(side)), half) < 0)
            return std::nullopt;
    if (occlusion && occlusion->hides(box))
        return std::nullopt;
    return distance;
}

} // namespace pantry::gl
