/*
 * Turns a joint's settings into a six-axis Bullet constraint between its holder and the held body.
 * `prepare` creates or drops the constraint as bodies come and go, then sets frames, limits and
 * motors anew for each step; `readBack` reports the force it took. The seat, kept in the holder's
 * frame, outlives the constraint, so a joint that is released and formed again returns to the same
 * place.
 */
#include "engine/physics/SimulatedJoint.h"

namespace pantry {
namespace {

constexpr int firstAngularIndex = 3;

/// To Bullet, a low limit above the high one means none.
Vec2 range(Freedom freedom, float low, float high) {
    return freedom == Freedom::Free ? Vec2(1, -1) : freedom == Freedom::Limited ? Vec2(low, high) : Vec2(0);
}

bool acts(const JointDrive& drive) {
    return drive.spring > 0 || drive.damper > 0;
}

} // namespace

// If the other body is already known, the seat is taken now, before any step can move the two
// apart.
SimulatedJoint::SimulatedJoint(Dynamics& dynamics, Joint& joint) : joint(joint), dynamics(dynamics) {
    if (joint.heldTo)
        seatInHolder = inverse(joint.heldTo->object().pose()) * joint.object().pose() * Pose{joint.anchor};
}

bool SimulatedJoint::involves(const SimulatedBody* body) const {
    return constraint && body &&
           (&constraint->getRigidBodyA() == &body->rigid || &constraint->getRigidBodyB() == &body->rigid);
}

// Forgetting the last positions keeps a later constraint from mistaking the gap for speed.
void SimulatedJoint::release() {
    if (constraint)
        dynamics->removeConstraint(constraint.get());
    constraint.reset();
    lastPositions = {};
    joint.force = {};
}

// The first call without a seat takes the whole pose; a later reseat replaces the rotation alone,
// so the anchor point does not drift.
void SimulatedJoint::seat() {
    const Pose now = inverse(holder()->pose()) * held()->pose() * Pose{joint.anchor};
    if (!seatInHolder)
        seatInHolder = now;
    else if (joint.reseatWanted)
        seatInHolder->rotation = now.rotation;
    joint.reseatWanted = false;
}

void SimulatedJoint::prepare() {
    if (!ownBody)
        ownBody = joint.object().find<Body>();
    // Two kinematic bodies cannot be moved by a constraint, so it is dropped as if one were
    // missing.
    if (!held() || !holder() || (held()->body.isKinematic && holder()->body.isKinematic))
        return release();

    seat();
    // Bullet wants frames measured from the centres of mass: an anchor at 0.5 m with the centre at
    // 0.2 m gives 0.3.
    const btTransform inHolder = toBullet(Pose{-holder()->body.centerOfMass} * *seatInHolder);
    const btTransform inHeld = toBullet(Pose{joint.anchor - held()->body.centerOfMass});
    if (!constraint) {
        constraint =
            std::make_unique<btGeneric6DofSpring2Constraint>(holder()->rigid, held()->rigid, inHolder, inHeld, RO_XYZ);
        constraint->setJointFeedback(&feedback);
        dynamics->addConstraint(constraint.get(), true);
    }
    // Besides placing the frames, this recalculates the offsets and angles that the axis methods
    // read below.
    constraint->setFrames(inHolder, inHeld);

    btVector3 targetAngles;
    btGeneric6DofSpring2Constraint::matrixToEulerXYZ(toBullet(Pose{{}, joint.targetRotation}).getBasis(), targetAngles);
    for (int axis = 0; axis < 3; ++axis) {
        applyLinear(axis);
        applyAngular(axis, targetAngles[axis]);
    }
    // A sleeping body would not respond to new settings, so a change wakes it.
    if (applied != joint) {
        applied = joint;
        held()->wake();
    }
    // If Bullet does not solve the joint in this step, as when its bodies sleep, the force then
    // reads zero.
    feedback.m_appliedForceBodyB.setZero();
}

void SimulatedJoint::applyLinear(int axis) {
    const float now = constraint->getRelativePivotPosition(axis);
    // A soft limit leaves Bullet's hard limit off, and a spring takes over once the offset passes
    // it.
    const bool soft = joint.linear[axis] == Freedom::Limited && acts(joint.limitSpring);
    const Vec2 limits = range(soft ? Freedom::Free : joint.linear[axis], -joint.linearLimit, joint.linearLimit);
    constraint->setLimit(axis, limits.x, limits.y);

    JointDrive drive = axis == 1 && joint.linear[axis] != Freedom::Locked ? joint.yDrive : JointDrive{};
    float target = 0;
    if (soft && std::abs(now) > joint.linearLimit) {
        // Past a soft limit two springs pull, which is one spring towards a point between their targets.
        drive.spring += joint.limitSpring.spring;
        drive.damper += joint.limitSpring.damper;
        // With a limit of 0.2, a limit spring of 300 and a drive of 100, the sum is 400 and the
        // target 0.15, where the two pulls cancel.
        target = std::copysign(joint.linearLimit, now) * joint.limitSpring.spring / std::max(drive.spring, 1e-6f);
    }
    applyDrive(axis, drive, target, now);
}

// Negating the angles also swaps them: limits of -30 and 60 degrees become -60 and 30, so low
// stays below high.
void SimulatedJoint::applyAngular(int axis, float target) {
    // Bullet measures these angles the other way round.
    const Vec2 limits =
        range(joint.angular[axis], -glm::radians(joint.highAngles[axis]), -glm::radians(joint.lowAngles[axis]));
    constraint->setLimit(firstAngularIndex + axis, limits.x, limits.y);

    const float now = constraint->getAngle(axis);
    // The empty drive switches off a motor left from earlier settings.
    if (joint.angular[axis] == Freedom::Locked)
        applyDrive(firstAngularIndex + axis, {}, 0, now);
    else if (axis == 0 && acts(joint.angularXDrive))
        applyDrive(firstAngularIndex, joint.angularXDrive, 0, now);
    else
        applyDrive(firstAngularIndex + axis, joint.rotationDrive, target, now);
}

/// Bullet's own springs go slack rather than become unstable. A motor is stable at any strength, so one plays the
/// spring: it has the spring's force, and never passes the speed at which spring and damper would balance.
void SimulatedJoint::applyDrive(int index, JointDrive drive, float target, float now) {
    const float dt = GameClock::physicsStep;
    const float speed = (now - lastPositions[index].value_or(now)) / dt;
    // Stored even without a drive, so that one switched on later starts from a true speed.
    lastPositions[index] = now;
    constraint->enableMotor(index, acts(drive));
    if (!acts(drive))
        return;

    const float pull = drive.spring * (target - now);
    const float resistance = drive.damper + drive.spring * dt;
    constraint->setServo(index, true);
    constraint->setServoTarget(index, target);
    // With spring 100, damper 10 and a step of 0.02 s, the resistance is 12. At 0.6 from the
    // target the pull is 60, so the speed is capped at 5.
    constraint->setTargetVelocity(index, std::abs(pull) / resistance);
    // Counting `spring * dt` as resistance gives the force for where the joint will be after the
    // step. In that example, moving at 2 towards the target leaves 60 - 24 = 36.
    constraint->setMaxMotorForce(index, std::min(std::abs(pull - resistance * speed), drive.maxForce));
}

void SimulatedJoint::readBack() {
    if (constraint)
        joint.force = fromBullet(feedback.m_appliedForceBodyB);
}

} // namespace pantry
