#pragma once

#include "engine/core/Listed.h"

#include <optional>

namespace pantry {

/// Looks along its object's +z. Screen points are pixels from the top left, y down.
class Camera : public Listed<Camera> {
public:
    float fieldOfView = 60; ///< From the bottom of the screen to the top.
    float nearPlane = 0.1f;
    float farPlane = 400;
    int priority = 0;

    /// The running camera of highest priority, and of those the last switched on. Null if there is none.
    static Camera* main();

    Ray rayThrough(Vec2 screenPoint) const;
    /// Nothing for a point behind the camera.
    std::optional<Vec2> toScreen(Vec3 worldPoint) const;

    Mat4 viewMatrix() const;
    Mat4 projectionMatrix(float aspect) const;

    void onEnable() override;

private:
    std::uint64_t switchedOn = 0;
};

} // namespace pantry
