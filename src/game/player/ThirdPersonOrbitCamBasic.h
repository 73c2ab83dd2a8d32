#pragma once

#include "engine/core/Component.h"
#include "engine/core/Layer.h"

namespace pantry {

class Camera;

/// Circles a character as the player drags, and pulls in where scenery would come between them.
class ThirdPersonOrbitCamBasic final : public Component {
public:
    /// The camera keeps this far from scenery, and pulls in along its offset by steps of this length.
    static constexpr float probeRadius = 0.2f;
    static constexpr float pullInStep = 0.2f;

    Ref<Object> player;
    Vec3 pivotOffset{0, 1.7f, 0}; ///< From the character, turned with the view's yaw.
    Vec3 camOffset{0, 0, -3};     ///< From the pivot, turned with the view.
    float smooth = 10;
    float horizontalAimingSpeed = 6;
    float verticalAimingSpeed = 6;
    float maxVerticalAngle = 30;
    float minVerticalAngle = -60;
    std::string XAxis = "Analog X";
    std::string YAxis = "Analog Y";
    LayerMask blockingLayers = allLayers;
    float angleH = 0; ///< Yaw, never wrapped.
    float angleV = 0; ///< Positive looks up.

    float GetH() const { return angleH; }

    void SetTargetOffsets(Vec3 pivot, Vec3 camera);
    void ResetTargetOffsets();
    void SetXCamOffset(float x) { targetCamOffset.x = x; }
    void SetYCamOffset(float y) { targetCamOffset.y = y; }
    void ResetYCamOffset() { targetCamOffset.y = camOffset.y; }
    void SetFOV(float degrees) { targetFOV = degrees; }
    void ResetFOV() { targetFOV = defaultFOV; }
    void SetMaxVerticalAngle(float degrees) { targetMaxVerticalAngle = degrees; }
    void ResetMaxVerticalAngle() { targetMaxVerticalAngle = maxVerticalAngle; }
    float GetCurrentPivotMagnitude(Vec3 finalPivotOffset) const;

    /// Whether the way is clear from a point to the pivot, from the pivot to it, and both.
    bool ViewingPosCheck(Vec3 checkPos) const;
    bool ReverseViewingPosCheck(Vec3 checkPos) const;
    bool DoubleViewingPosCheck(Vec3 checkPos) const;

    void onCreate() override;
    void onEnable() override;
    void onLateFrame() override;

private:
    void readLookAxes();
    Vec3 pivot() const;
    /// How much of the way between two points the camera could travel, from 0 to 1.
    float clearShare(Vec3 from, Vec3 to) const;
    /// The target offset, shortened until the camera can see the character from there.
    Vec3 clearOffset(Vec3 base, Quat aim) const;

    Ref<Camera> cam;
    Vec3 smoothPivotOffset{};
    Vec3 smoothCamOffset{};
    Vec3 targetPivotOffset{};
    Vec3 targetCamOffset{};
    float defaultFOV = 60;
    float targetFOV = 60;
    float targetMaxVerticalAngle = 30;
    bool isCustomOffset = false;
};

} // namespace pantry
