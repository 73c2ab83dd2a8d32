/*
 * Turns the rider's axes into motion in each physics step: steering, drive and braking, sway and
 * lean, sideways grip, then the rotation that holds the frame up. The helpers hand results on
 * through fields, so their order in `onPhysicsStep` matters: `steer` and `drive` use the sway and
 * ground state left by the step before, while `holdUpright` uses those of the current one.
 * `onCreate` finds the bodies and `onFirstFrame` the resting pose and the joint, which the steps
 * rely on.
 */
#include "game/bicycle/BicycleController.h"

#include "engine/physics/Joint.h"
#include "engine/physics/Physics.h"
#include "game/state/GameReferance.h"

namespace pantry::TarvoScripts {
namespace {

constexpr float dt = GameClock::physicsStep;
constexpr float crankOnGround = 10;
constexpr float crankInAir = 100;

/// From 1 at the limit up to 1.5 at rest: a slow rider wobbles more.
float wobble(float limit, float speed) {
    // The test avoids dividing by 0 at rest. With a limit of 10, a speed of 8 gives 1.25, and 5 is
    // held to 1.5.
    return speed > 0 ? glm::clamp(limit / speed, 1.0f, 1.5f) : 1.5f;
}

} // namespace

void ChangeCycleController::onEnable() {
    GameReferance::instance->bicycleController = object().get<BicycleController>();
}

void BicycleController::onCreate() {
    object().setRotation(euler(0, object().angles().y, 0));
    // The rider and the sounds may start before this component is first switched on.
    rb = object().get<Body>();
    fWheelRb = fPhysicsWheel->get<Body>();
    rWheelRb = rPhysicsWheel->get<Body>();
}

void BicycleController::onFirstFrame() {
    currentTopSpeed = topSpeed;
    initialHandlesRotation = cycleGeometry.handles->localRotation();
    initialLowerForkLocalRotaion = cycleGeometry.lowerFork->localRotation();
    fPhysicsWheelConfigJoint = fPhysicsWheel->get<Joint>();
    // Only playback needs the recorded data; otherwise everything but the state and the frame
    // increment returns to its defaults.
    if (wayPointSystem.recordingState != WayPointSystem::RecordingState::Playback)
        wayPointSystem = {wayPointSystem.recordingState, wayPointSystem.frameIncrement};
}

void BicycleController::onDisable() {
    // Otherwise the next ride would begin with the swerve that the last one ended on.
    customSteerAxis = customAccelerationAxis = customLeanAxis = rawCustomAccelerationAxis = 0;
    // A hop that is being charged will never see its release, and would keep the pedals locked.
    isBunnyHopping = false;
    bunnyHopInputState = 0;
}

// Needs `onFirstFrame` to have run, since the resting rotations are stored there.
void BicycleController::Reset() {
    cycleGeometry.handles->setLocalRotation(initialHandlesRotation);
    cycleGeometry.lowerFork->setLocalRotation(initialLowerForkLocalRotaion);
    fWheelRb->stop();
    rWheelRb->stop();
}

float BicycleController::forwardSpeed() const {
    return glm::dot(rb->velocity, object().forward());
}

// While `toggle` is off it keeps returning the roll last read, or 0 if none was.
float BicycleController::GroundConformity(bool toggle) {
    if (toggle)
        groundZ = object().angles().z;
    return groundZ;
}

void BicycleController::onPhysicsStep() {
    const float speed = rb->speed();
    const Vec3 angles = object().angles();

    steer(speed, angles);
    drive(speed);
    rb->centerOfMass = stuntMode ? object().get<BoxCollider>().center : centerOfMassOffset;
    turnFrontParts(speed, angles.y);
    turnCrank();
    sway(speed);
    grip(*fWheelRb, *wheelFrictionSettings.fPhysicMaterial, wheelFrictionSettings.fFriction);
    grip(*rWheelRb, *wheelFrictionSettings.rPhysicMaterial, wheelFrictionSettings.rFriction);
    // Goes before `senseGround`, which counts the bicycle as airborne while `impactFrames` lasts.
    absorbLanding();
    senseGround();
    holdUpright();
    wheelie();
}

void BicycleController::steer(float speed, Vec3 angles) {
    fPhysicsWheel->setRotation(
        euler(angles.x, angles.y + customSteerAxis * steerAngle(speed) + oscillationSteerEffect, 0));
    // The wheel has just been turned directly, so the joint must take up its axes again.
    fPhysicsWheelConfigJoint->reseatAxes();
}

void BicycleController::drive(float speed) {
    // Eased rather than set, so that sprinting or easing off shifts the limit gradually.
    currentTopSpeed = blend(currentTopSpeed, sprint ? topSpeed : topSpeed * relaxedSpeed, dt);
    isReversing = forwardSpeed() < 0;

    const bool speedingUp = rawCustomAccelerationAxis > 0 && speed < currentTopSpeed;
    if (speedingUp)
        rWheelRb->addTorque(object().right() * torque * customAccelerationAxis);
    if (!canPedal())
        return;

    const Vec3 push = object().forward() * accelerationCurve(customAccelerationAxis);
    if (speedingUp)
        rb->addForce(push);
    // Both pushes can act at once. If the curve gives 100 N, braking while rolling forward below
    // `reversingSpeed` adds 50 and 200 N backwards; above it only the 200 acts, and once rolling
    // backwards only the 50.
    if (rawCustomAccelerationAxis < 0 && speed < reversingSpeed)
        rb->addForce(push * -0.5f);
    if (rawCustomAccelerationAxis < 0 && !isReversing)
        rb->addForce(push * -2.0f);
}

void BicycleController::sway(float speed) {
    const bool straining = (speed > 5 && sprint && !isReversing) || !canPedal();
    // At 2 a second, the sway takes 0.45 s to build from 0.1 to 1, and as long to fade.
    pickUpSpeed = glm::clamp(pickUpSpeed + (straining ? 2 : -2) * dt, 0.1f, 1.0f);
    // One sway to each side per turn of the crank: the sine is -1 at 0 degrees, 0 at 90 and 1 at
    // 180.
    cycleOscillation =
        pickUpSpeed * oscillationAmount * wobble(currentTopSpeed, speed) * sinDegrees(-(crankSpeed + 90));
    oscillationSteerEffect =
        cycleOscillation * clamp01(customAccelerationAxis) * oscillationAffectSteerRatio * wobble(topSpeed, speed);
    // Lean grows with speed up to 10, so at 5 it is half of what the curve gives, and at rest
    // none.
    turnLeanAmount = -leanCurve(customLeanAxis) * std::min(0.1f * speed, 1.0f);
}

void BicycleController::grip(Body& wheel, Collider& tyre, Vec2 friction) {
    tyre.material = {friction.x, friction.y};
    if (!physics().raycast({wheel.object().position(), -worldUp}, 0.5f, {.ignore = &object()}))
        return;
    const Vec3 axle = wheel.object().right();
    // Takes away part of the sideways speed in each step: half for frictions that sum to 2, three
    // quarters for 4, and none for 1 or less.
    wheel.velocity -= axle * glm::dot(wheel.velocity, axle) * (1 - clamp01(1 / (friction.x + friction.y)));
}

void BicycleController::absorbLanding() {
    deceleration = (fWheelRb->velocity - lastVelocity) / dt;
    lastVelocity = fWheelRb->velocity;
    // A landing sets 30, which the next step cuts to 15, so its effect lasts 16 steps unless
    // another landing renews it.
    impactFrames = std::clamp(impactFrames - 1, 0, 15);
    // A landing is a sharp upward jolt straight after a step in which the wheel was gaining speed
    // downwards.
    if (deceleration.y > 200 && lastDeceleration.y < -1)
        impactFrames = 30;
    lastDeceleration = deceleration;

    if (impactFrames > 0 && inelasticCollision)
        for (const Ref<Body>& wheel : {fWheelRb, rWheelRb})
            wheel->velocity.y = -std::abs(wheel->velocity.y);
}

void BicycleController::senseGround() {
    const auto hit = physics().raycast({object().position() + worldUp, -worldUp}, unlimited, {.ignore = &object()});
    // With no ground below, the flags stay as the last hit left them.
    if (!hit)
        return;

    // The ray starts 1 m up, so 2 means ground 1 m below the frame's origin. A hop under way does
    // not clear the flag.
    if (hit->distance > 2 || impactFrames > 0)
        isAirborne = true;
    else if (!isBunnyHopping)
        isAirborne = false;
    restingCrank = canPedal() ? crankOnGround : crankInAir;

    stuntMode = airTimeSettings.freestyle && hit->distance > airTimeSettings.heightThreshold;
    if (stuntMode) {
        const Vec3 spin = worldUp * (4 * customSteerAxis) - object().right() * (3 * rawCustomAccelerationAxis);
        rb->addTorque(spin * airTimeSettings.airTimeRotationSensitivity, Push::Impulse);
    }
}

void BicycleController::holdUpright() {
    const float roll = turnLeanAmount + cycleOscillation + GroundConformity(groundConformity);
    const Vec3 angles = object().angles();
    const float snap = dt * airTimeSettings.groundSnapSensitivity;
    // Without freestyle the roll is set outright. With it, the frame eases level in pitch while
    // airborne, keeps its pitch on the ground and rolls upright ten times as fast there, and is
    // left to spin freely in a stunt.
    if (!airTimeSettings.freestyle)
        object().setRotation(euler(angles.x, angles.y, roll));
    else if (!stuntMode && isAirborne)
        object().setRotation(linearBlend(object().rotation(), euler(0, angles.y, roll), snap));
    else if (!stuntMode)
        object().setRotation(linearBlend(object().rotation(), euler(angles.x, angles.y, roll), 10 * snap));
}

void BicycleController::wheelie() {
    const bool lifting = !isAirborne && wheelieInput && rawCustomAccelerationAxis > 0;
    rb->angularDrag = lifting ? 15 : 1;
    if (!lifting)
        return;
    wheeliePower = wheelieToggle ? customAccelerationAxis * 150 : 0;
    const Vec3 ahead = object().forward();
    // The turn's vector part lies along its axis and shrinks with its angle, so the lift dies away
    // as `ahead.y` nears 0.75.
    const Quat lift = turnBetween(ahead, {ahead.x, 0.75f, ahead.z});
    rb->addTorque(Vec3(lift.x, lift.y, lift.z) * wheeliePower, Push::Acceleration);
}

} // namespace pantry::TarvoScripts
