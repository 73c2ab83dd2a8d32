/*
 * Turns look input into a smoothed camera rotation. The late frame adds the drag to yaw and pitch,
 * blends smoothRotation towards the result and applies it; the next onFrame applies the same
 * rotation again before anything else looks through the camera. Initialize must come first, since
 * it takes the starting angles from the object. A shake, while its impulse lasts, is added after
 * the rotation.
 */
#include "game/player/CameraScript.h"

#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/storage/Prefs.h"

namespace pantry {
namespace {

constexpr std::string_view speedKey = "FPS_Cam_Speed";

} // namespace

void CameraScript::onEnable() {
    if (prefs().has(speedKey))
        horizontalRotationSpeed = verticalRotationSpeed = prefs().getFloat(speedKey);
    else
        prefs().setFloat(speedKey, 150);
}

void CameraScript::onFirstFrame() {
    Initialize();
    t = viewTarget;
}

void CameraScript::Initialize() {
    const Vec3 angles = object().angles();
    h = angles.y;
    // A slight upward pitch reads as nearly 360, which the limit would turn into staring at the floor.
    v = angleBetween(0, angles.x);
    newRotation = smoothRotation = euler(v, h, 0);
    cameraTransform = object();
    camera = object().find<Camera>();
}

/// The body has just turned under the camera; whatever looks through it in this frame must not see that.
void CameraScript::onFrame() {
    object().setRotation(smoothRotation);
}

void CameraScript::onLateFrame() {
    const Vec2 drag = input().lookSpeed() * frameTime() * prefs().getFloat("MouseSensivity", 1);
    h = ClampAngle(h + drag.x * horizontalRotationSpeed, -360, 360);
    v = ClampAngle(v - drag.y * verticalRotationSpeed, minVerticalAngle, maxVerticalAngle);

    newRotation = euler(v, h, 0);
    const Vec3 smoothed =
        eulerAngles(sphericalBlend(smoothRotation, newRotation, TimeSignature(100 / rotationDampening)));
    // Blending two tilted rotations can bring in roll, so only pitch and yaw are kept.
    smoothRotation = euler(smoothed.x, smoothed.y, 0);
    object().setRotation(smoothRotation);

    if (fCamShakeImpulse > 0)
        shakeCamera();
}

float CameraScript::ClampAngle(float angle, float min, float max) {
    // Takes off one full turn before limiting, so a yaw of 370 carries on as 10 instead of
    // sticking at 360.
    if (angle < -360)
        angle += 360;
    if (angle > 360)
        angle -= 360;
    return glm::clamp(angle, min, max);
}

float CameraScript::TimeSignature(float speed) {
    // Gives a blend share that rises with speed and stays below 1: about 0.08 at 100 and 0.41 at
    // 200.
    return 1 / (1 + 80 * std::exp(-0.02f * speed));
}

void CameraScript::shakeCamera() {
    // An impulse of 0.4 moves each axis by at most 0.1.
    const auto jolt = [&] { return dice().between(-fCamShakeImpulse, fCamShakeImpulse) * 0.25f; };
    if (Camera* shaken = Camera::main())
        shaken->object().setLocalPosition(shaken->object().localPosition() + Vec3{jolt(), jolt(), jolt()});

    // Fades in proportion to what is left, from 0.4 to 0.368 in a frame of 0.02 seconds. Such a
    // fade never quite reaches zero, hence the cut-off.
    fCamShakeImpulse -= frameTime() * fCamShakeImpulse * 4;
    if (fCamShakeImpulse < 0.01f)
        fCamShakeImpulse = 0;
}

} // namespace pantry
