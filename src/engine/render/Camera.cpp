/*
 * Picks the camera to draw with and converts between the world and the screen. Points and rays go
 * through one focal length in pixels, taken from the current screen height, so the two conversions
 * undo each other.
 */
#include "engine/render/Camera.h"

#include "engine/core/Object.h"
#include "engine/core/PerRun.h"
#include "engine/device/Device.h"

#include <glm/ext/matrix_clip_space.hpp>

namespace pantry {
namespace {

/// How many pixels from the middle of the screen a point lies that is as far off the axis as it is ahead.
float focalLength(const Camera& camera) {
    // A screen 1080 high with a 60 degree view gives 540 / tan(30°), about 935 pixels.
    return device().screenSize.y / 2 / std::tan(glm::radians(camera.fieldOfView) / 2);
}

} // namespace

Camera* Camera::main() {
    const auto rank = [](const Camera* camera) { return std::pair(camera->priority, camera->switchedOn); };
    return allRunning().empty() ? nullptr : std::ranges::max(allRunning(), {}, rank);
}

void Camera::onEnable() {
    // A later switch-on gets a higher number, which settles ties of priority in `main`.
    static PerRun<std::uint64_t> count{0};
    switchedOn = ++*count;
}

Ray Camera::rayThrough(Vec2 screenPoint) const {
    const Vec2 offset = screenPoint - device().screenSize / 2.0f;
    return {object().position(), object().rotation() * glm::normalize(Vec3(offset.x, -offset.y, focalLength(*this)))};
}

std::optional<Vec2> Camera::toScreen(Vec3 worldPoint) const {
    const Vec3 seen = glm::conjugate(object().rotation()) * (worldPoint - object().position());
    // Also keeps the division by depth below from meeting zero.
    if (seen.z <= 0)
        return std::nullopt;
    return device().screenSize / 2.0f + Vec2(seen.x, -seen.y) * (focalLength(*this) / seen.z);
}

Mat4 Camera::viewMatrix() const {
    // The translation applies first, then the inverse rotation.
    return glm::translate(glm::mat4_cast(glm::conjugate(object().rotation())), -object().position());
}

Mat4 Camera::projectionMatrix(float aspect) const {
    return glm::perspectiveLH_NO(glm::radians(fieldOfView), aspect, nearPlane, farPlane);
}

} // namespace pantry
