#pragma once

#include "game/bicycle/BicycleController.h"

/// How the delivery bicycle rides.
namespace pantry::bicycleTuning {

/// Light enough that only landings and crashes, not corners, load the joints into knocking.
inline constexpr float frameMass = 20;
inline constexpr float frameInertia = 3;
inline constexpr float frameDrag = 0.3f;
inline constexpr float wheelMass = 5;
inline constexpr float wheelSpinDrag = 1.8f;
/// Above the cruising speed, so that only a sprinting rider is ever thrown off.
inline constexpr float crashSpeed = 8;

/// Any sideways push steers ever harder for as long as it lasts, and any backward one brakes in full. So the stick
/// ignores the slant of a thumb that means straight on, or straight to the side.
inline constexpr Vec2 stickStart{0.3f, 0.25f};
inline constexpr Vec2 stickFull{0.8f, 0.55f};

inline void applyTo(TarvoScripts::BicycleController& bicycle) {
    // The throttle takes a second to cross 0, so the push must not fade there or the brake would come late.
    bicycle.accelerationCurve = {{-1, 250}, {-0.3f, 220}, {0.2f, 150}, {1, 170}};
    bicycle.torque = 22;
    bicycle.topSpeed = 10;
    bicycle.relaxedSpeed = 0.68f;
    bicycle.reversingSpeed = 2;

    bicycle.steerAngle = {{0, 48}, {2, 42}, {4, 25}, {7, 11}, {10, 6}};
    bicycle.axisAngle = 3;
    bicycle.leanCurve = {{-1, -26}, {-0.4f, -17}, {0, 0}, {0.4f, 17}, {1, 26}};
    bicycle.wheelFrictionSettings.fFriction = bicycle.wheelFrictionSettings.rFriction = {2, 2};

    bicycle.oscillationAmount = 3;
    bicycle.oscillationAffectSteerRatio = 0.15f;
    bicycle.pedalAdjustments.pedalingSpeed = 4;

    bicycle.wheelieToggle = true;
    bicycle.bunnyHopStrength = 7.5f;
    bicycle.inelasticCollision = true;
    bicycle.airTimeSettings = {.airTimeRotationSensitivity = 1, .heightThreshold = 3, .groundSnapSensitivity = 2};
}

} // namespace pantry::bicycleTuning
