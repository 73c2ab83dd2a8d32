/*
 * Keeps a camera on an orbit round `player`. Each late frame turns the input into two angles,
 * looks for an unblocked offset, eases the pivot and camera offsets toward their targets, and
 * shortens the result once more before placing the camera. Other code steers it through the target
 * offsets, field of view and pitch limit, which the frame only eases toward or clamps to. `player`
 * must be set before `onCreate`, which reads its place and yaw.
 */
#include "game/player/ThirdPersonOrbitCamBasic.h"

#include "engine/core/Object.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/storage/Prefs.h"
#include "game/player/KeepsCharacterInShot.h"

namespace pantry {
namespace {

constexpr std::string_view speedKey = "TPS_Cam_Speed";
// Limits a quick drag: at an aiming speed of 6, one axis turns the view by at most 6 degrees a
// frame from the mouse.
float lookAxis(std::string_view name) {
    return glm::clamp(input().axis(name), -1.0f, 1.0f);
}

} // namespace

void ThirdPersonOrbitCamBasic::onCreate() {
    cam = object().get<Camera>();
    object().setPose({pivot() + camOffset});
    smoothPivotOffset = pivotOffset;
    smoothCamOffset = camOffset;
    // Must be read before `ResetFOV`, which copies it into the target.
    defaultFOV = cam->fieldOfView;
    angleH = player->angles().y;
    ResetTargetOffsets();
    ResetFOV();
    ResetMaxVerticalAngle();
    if (camOffset.y > 0)
        logWarning("Vertical Cam Offset (Y) will be ignored during collisions!\n"
                   "It is recommended to set all vertical offset in Pivot Offset.");
}

void ThirdPersonOrbitCamBasic::onEnable() {
    if (prefs().has(speedKey)) {
        logInfo("**");
        horizontalAimingSpeed = verticalAimingSpeed = prefs().getFloat(speedKey);
    } else {
        logInfo("++");
        prefs().setFloat(speedKey, 10);
    }
}

void ThirdPersonOrbitCamBasic::onLateFrame() {
    readLookAxes();
    // The pivot turns with the yaw alone, so looking up or down does not swing it round the
    // character; the camera's offset turns with the full aim.
    const Quat yaw = euler(0, angleH, 0);
    const Quat aim = euler(-angleV, angleH, 0);
    cam->fieldOfView = blend(cam->fieldOfView, targetFOV, frameTime());

    const Vec3 offset = clearOffset(player->position() + yaw * targetPivotOffset, aim);
    // When scenery shortens a custom offset, the camera does not stop part of the way: it eases to
    // the resting pivot with no offset at all.
    const bool customOffsetBlocked = isCustomOffset && glm::length(offset) < glm::length(targetCamOffset);
    const float share = smooth * frameTime();
    smoothPivotOffset = blend(smoothPivotOffset, customOffsetBlocked ? pivotOffset : targetPivotOffset, share);
    smoothCamOffset = blend(smoothCamOffset, customOffsetBlocked ? Vec3(0) : offset, share);

    // Easing alone would leave the camera inside a wall for a few frames of a quick turn.
    const Vec3 base = player->position() + yaw * smoothPivotOffset;
    // The shortened offset is stored, so the next frame eases out from where the camera really is.
    smoothCamOffset *= clearShare(base, base + aim * smoothCamOffset);
    object().setPose({base + aim * smoothCamOffset, aim});
}

void ThirdPersonOrbitCamBasic::readLookAxes() {
    // A held stick reports the same value every frame, so it is scaled by time: by 1 at 60 frames
    // a second and by 2 at 30, for the same turn a second. Mouse movement is already per frame.
    const float analogScale = 60 * frameTime();
    angleH += (lookAxis("Mouse X") + lookAxis(XAxis) * analogScale) * horizontalAimingSpeed;
    angleV += (lookAxis("Mouse Y") + lookAxis(YAxis) * analogScale) * verticalAimingSpeed;
    angleV = glm::clamp(angleV, minVerticalAngle, targetMaxVerticalAngle);
}

Vec3 ThirdPersonOrbitCamBasic::clearOffset(Vec3 base, Quat aim) const {
    // An offset of 3 m is tried at 3, 2.8, 2.6 and so on, along the same direction. Below one step
    // the search ends with no offset, which also keeps `normalize` away from a zero vector.
    for (Vec3 offset = targetCamOffset; glm::length(offset) >= pullInStep;
         offset -= glm::normalize(offset) * pullInStep)
        if (DoubleViewingPosCheck(base + aim * offset))
            return offset;
    return {};
}

Vec3 ThirdPersonOrbitCamBasic::pivot() const {
    return player->position() + pivotOffset;
}

float ThirdPersonOrbitCamBasic::clearShare(Vec3 from, Vec3 to) const {
    const float distance = glm::distance(from, to);
    // Points this close count as clear, since the direction below divides by the distance.
    if (distance < 1e-4f)
        return 1;
    // The character is ignored, or their own body would block the view. A hit 1.5 m along a way of
    // 3 m gives 0.5.
    const auto hit = physics().sphereCast({from, (to - from) / distance}, probeRadius, distance,
                                          {.layers = blockingLayers, .ignore = player.get()});
    return hit ? hit->distance / distance : 1;
}

bool ThirdPersonOrbitCamBasic::ViewingPosCheck(Vec3 checkPos) const {
    return clearShare(checkPos, pivot()) >= 1;
}

bool ThirdPersonOrbitCamBasic::ReverseViewingPosCheck(Vec3 checkPos) const {
    return clearShare(pivot(), checkPos) >= 1;
}

bool ThirdPersonOrbitCamBasic::DoubleViewingPosCheck(Vec3 checkPos) const {
    return ReverseViewingPosCheck(checkPos) && ViewingPosCheck(checkPos);
}

void ThirdPersonOrbitCamBasic::SetTargetOffsets(Vec3 pivot, Vec3 camera) {
    targetPivotOffset = pivot;
    targetCamOffset = camera;
    // Stays set until `ResetTargetOffsets`, and decides how `onLateFrame` answers a blocked view.
    isCustomOffset = true;
}

void ThirdPersonOrbitCamBasic::ResetTargetOffsets() {
    targetPivotOffset = pivotOffset;
    targetCamOffset = camOffset;
    isCustomOffset = false;
}

float ThirdPersonOrbitCamBasic::GetCurrentPivotMagnitude(Vec3 finalPivotOffset) const {
    // How far the eased pivot still is from the given one, not the length of either: 0 once it has
    // arrived.
    return glm::distance(finalPivotOffset, smoothPivotOffset);
}

} // namespace pantry
