#include "game/bicycle/BicycleStatus.h"

#include "engine/physics/Physics.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace pantry::TarvoScripts {
namespace {

constexpr float standRate = 5; ///< Each movement of parking takes the inverse of this, in seconds.
constexpr float standLean = 5;

} // namespace

void BicycleStatus::onCreate() {
    bicycleController = object().get<BicycleController>();
    rb = object().get<Body>();
}

void BicycleStatus::onFirstFrame() {
    startStand(onBike);
}

bool BicycleStatus::carriesRider() const {
    return onBike && !dislodged && !prevDislodged && !rb->isKinematic;
}

bool BicycleStatus::wouldThrowRider() const {
    return ragdollTemplate && carriesRider() && glm::length(rb->velocity) > impactThreshold;
}

// Only a rider in the saddle is thrown: the bicycle lying where it fell is still knocked about by passers-by, and
// such a knock must not undo a tap on "Get back on" before the rider is seated.
// A passer-by stepping briskly aside into a bicycle that stands or crawls is no crash: the bicycle itself must have
// been going fast, as the sprint button warns.
void BicycleStatus::onCollisionEnter(const Contact& contact) {
    if (ragdollTemplate && carriesRider() && speedBeforeStep > impactThreshold &&
        glm::length(contact.relativeVelocity) > impactThreshold)
        dislodged = true;
}

void BicycleStatus::onPhysicsStep() {
    speedBeforeStep = glm::length(rb->velocity);
}

// A tyre meets the ground and kerbs all the time, at the bicycle's whole speed after a hop: only a face standing
// higher than its axle, which it meets side on, is a crash.
void BicycleStatus::onWheelKnock(const Contact& contact) {
    constexpr float standing = 0.3f; ///< The most a face's normal may point up and still stand.
    if (std::abs(contact.normal.y) < standing)
        onCollisionEnter(contact);
}

void BicycleStatus::onFrame() {
    followDislodged();
    if (std::exchange(prevOnBike, onBike) != onBike)
        startStand(onBike && !dislodged);
}

void BicycleStatus::putRiderBack() {
    dislodged = false;
    followDislodged();
}

void BicycleStatus::followDislodged() {
    if (std::exchange(prevDislodged, dislodged) != dislodged)
        dislodged ? throwRider() : seatRider();
}

void BicycleStatus::setTyresSolid(bool solid) const {
    bicycleController->fPhysicsWheel->get<SphereCollider>().setEnabled(solid);
    bicycleController->rPhysicsWheel->get<SphereCollider>().setEnabled(solid);
}

void BicycleStatus::throwRider() {
    stand.stop();
    setTyresSolid(false);
    rb->centerOfMass = object().get<BoxCollider>().center;
    bicycleController->setEnabled(false);
    inactiveColliders->show();
    instantiatedRagdoll = ragdollTemplate.spawn(object().pose());
}

void BicycleStatus::seatRider() {
    setTyresSolid(true);
    bicycleController->setEnabled(true);
    rb->centerOfMass = bicycleController->centerOfMassOffset;
    inactiveColliders->hide();
    if (instantiatedRagdoll) {
        instantiatedRagdoll->hide();
        instantiatedRagdoll->destroy();
    }

    // The controller mends only the roll, so a bicycle left on its nose or its back could never be ridden again.
    const float wheelRadius = bicycleController->rPhysicsWheel->get<SphereCollider>().radius;
    const auto ground = physics().raycast({object().position() + worldUp, -worldUp}, unlimited, {.ignore = &object()});
    const Vec3 place = ground ? ground->point + worldUp * wheelRadius : object().position();
    object().setPose(poseAt(place, yawOf(object().forward())));
    rb->stop();
    bicycleController->fWheelRb->stop();
    bicycleController->rWheelRb->stop();
}

void BicycleStatus::startStand(bool riding) {
    // Parking outlasts the pause between getting off and on again, and would freeze the bicycle under its rider.
    stand.stop();
    stand = start(BikeStand(riding ? 1 : 0));
}

void BicycleStatus::setRoll(float degrees, float share) const {
    const Vec3 angles = object().angles();
    object().setRotation(linearBlend(object().rotation(), euler(angles.x, angles.y, degrees), share));
}

Routine BicycleStatus::BikeStand(int instruction) {
    for (float t = 0; t <= 1;) {
        t += standRate * frameTime();
        if (instruction == 1)
            setRoll(0, t);
        else
            bicycleController->customSteerAxis = -t;
        co_await nextFrame();
    }
    bicycleController->setEnabled(instruction == 1);
    if (instruction == 1) {
        rb->frozen = {};
        co_return;
    }

    co_await seconds(1);
    for (float l = 0; l <= 1;) {
        l += standRate * frameTime();
        setRoll(standLean * l);
        co_await nextFrame();
    }
    setRoll(standLean);
    rb->frozen = FrozenAxes::all();
}

void SpeedWarning::show(bool fast) {
    face->color = fast ? alarmed : calm;
    caption->text = fast ? alarmedWords : calmWords;
}

} // namespace pantry::TarvoScripts
