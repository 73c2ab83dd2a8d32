#pragma once

#include "engine/core/Component.h"

namespace pantry {

class Camera;

/// Turns the first-person camera as the player drags. Its yaw is the world's, whatever the body does.
class CameraScript final : public Component {
public:
    static inline Ref<CameraScript> Instance;

    Ref<Object> viewTarget;
    /// Degrees a second for each unit of the look axis.
    float horizontalRotationSpeed = 250;
    float verticalRotationSpeed = 150;
    float rotationDampening = 0.75f;
    float minVerticalAngle = -60;
    float maxVerticalAngle = 60;
    float h = 0; ///< Yaw.
    float v = 0; ///< Positive looks down.
    Quat newRotation = noRotation;
    Quat smoothRotation = noRotation;
    Ref<Object> cameraTransform;
    float fCamShakeImpulse = 0;
    Ref<Camera> camera;

    /// Takes its angles from where the camera points now.
    void Initialize();
    void ReAssign() { viewTarget = t; }
    static float ClampAngle(float angle, float min, float max);
    static float TimeSignature(float speed);
    void shakeCamera();

    void onCreate() override { Instance = this; }
    void onEnable() override;
    void onFirstFrame() override;
    void onFrame() override;
    void onLateFrame() override;

private:
    Ref<Object> t;
};

} // namespace pantry
