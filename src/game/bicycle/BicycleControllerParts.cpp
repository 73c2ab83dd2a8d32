/*
 * Poses the bicycle's visible parts from the steering and the rear wheel. `turnFrontParts` turns
 * handles, fork and front wheel; `turnCrank` winds the crank's angle on, then places pedals and
 * gears, and remembers the rear wheel's angle from one call to the next.
 */
#include "game/bicycle/BicycleController.h"

namespace pantry::TarvoScripts {

void BicycleController::turnFrontParts(float speed, float heading) {
    const CycleGeometry& parts = cycleGeometry;
    const float turn = 5 * oscillationSteerEffect + customSteerAxis * steerAngle(speed);
    const float tilt = -axisAngle * customSteerAxis;
    parts.handles->setLocalRotation(euler(0, turn, 0) * initialHandlesRotation);
    parts.lowerFork->setLocalRotation(euler(0, turn, tilt) * initialLowerForkLocalRotaion);

    // The pivot holds only the steering, in the world's axes. Heading, lean and spin all come from the rear wheel.
    const float xQuat = sinDegrees(heading);
    const float zQuat = cosDegrees(heading);
    // The tilt is shared out by heading: at 0 degrees it all goes about z, at 90 all about x.
    parts.fWheelVisual->setRotation(euler(xQuat * tilt, turn, zQuat * tilt));
    parts.fWheelVisual->child(0).setLocalRotation(parts.RWheel->rotation());
}

void BicycleController::turnCrank() {
    const CycleGeometry& parts = cycleGeometry;
    crankCurrentQuat = parts.RWheel->angles().x;
    if (customAccelerationAxis > 0 && canPedal()) {
        const float wheelTurn =
            std::abs(angleBetween(crankCurrentQuat, crankLastQuat) * pedalAdjustments.pedalingSpeed);
        // This is an angle in degrees, despite its name: at full throttle, 4 degrees of scaled
        // wheel turn add 2.
        crankSpeed = std::fmod(crankSpeed + std::sqrt(customAccelerationAxis * wheelTurn), 360.0f);
    } else if (std::floor(crankSpeed) > restingCrank) {
        crankSpeed -= 6;
    } else if (std::floor(crankSpeed) < restingCrank) {
        crankSpeed = blend(crankSpeed, restingCrank, 5 * frameTime());
    }
    // Saved without pedalling too, so the next stroke measures only one frame's turn.
    crankLastQuat = crankCurrentQuat;
    parts.crank->setLocalRotation(euler(crankSpeed, 0, 0));

    const Vec3 arm = Vec3(0, cosDegrees(crankSpeed), sinDegrees(crankSpeed)) * pedalAdjustments.crankRadius;
    parts.lPedal->setLocalPosition(pedalAdjustments.lPedalOffset - arm);
    parts.rPedal->setLocalPosition(pedalAdjustments.rPedalOffset + arm);
    if (parts.fGear)
        parts.fGear->setRotation(parts.crank->rotation());
    if (parts.rGear)
        parts.rGear->setRotation(rPhysicsWheel->rotation());
}

} // namespace pantry::TarvoScripts
