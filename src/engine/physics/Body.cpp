/*
 * Gathers pushes on a body until the simulation takes them up, and reports its simulated pose, or
 * its object's while it is not simulated. Kinematic bodies ignore pushes.
 */
#include "engine/physics/Body.h"

#include "engine/physics/PhysicsParts.h"

namespace pantry {

void Body::addForce(Vec3 amount, Push kind) {
    if (isKinematic)
        return;
    // An impulse of 10 on a mass of 2 adds 5 to `velocity` at once; a force of 10 adds 5 to the
    // pending acceleration.
    if (kind == Push::Force || kind == Push::Impulse)
        amount /= mass;
    (kind == Push::Force || kind == Push::Acceleration ? pendingAcceleration : velocity) += amount;
}

void Body::addTorque(Vec3 amount, Push kind) {
    if (isKinematic)
        return;
    // Lasting pushes become one step's worth here. Those that depend on inertia are kept apart
    // from plain spin.
    if (kind == Push::Force || kind == Push::Acceleration)
        amount *= GameClock::physicsStep;
    (kind == Push::Force || kind == Push::Impulse ? pendingAngularImpulse : pendingSpin) += amount;
}

Vec3 Body::position() const {
    return simulated ? simulated->pose().position : object().position();
}

Quat Body::rotation() const {
    return simulated ? simulated->pose().rotation : object().rotation();
}

void Body::turnTo(Quat target) {
    object().setRotation(target);
}

void Body::onEnable() {
    if (Physics::exists())
        physics().parts->add(*this);
}

void Body::onDisable() {
    if (Physics::exists())
        physics().parts->remove(*this);
}

} // namespace pantry
