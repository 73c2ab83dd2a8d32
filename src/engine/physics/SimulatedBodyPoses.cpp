/*
 * Reconciles the object's pose with the simulated one. `show` writes a blended pose and remembers
 * what the object then reads, so `absorbWrites` can tell a write by others from its own. Small
 * changes shift the simulated poses, while large ones teleport the body and return the motion for
 * those jointed to it.
 */
#include "engine/physics/SimulatedBody.h"

namespace pantry {
namespace {

constexpr float leapDistance = 0.5f;
/// The cosine of half the turn, 60 degrees, that counts as a teleport for a body with others jointed to it.
constexpr float leapTurn = 0.866f;

} // namespace

Pose SimulatedBody::pose() const {
    const Pose& now = body.object().pose();
    return placed && identical(now, shown) ? current : now;
}

void SimulatedBody::teleport(const Pose& to) {
    previous = current = shown = requested = to;
    placed = moved = leapt = true;
    // A velocity that a rule has just given it is meant for the new place.
    if (body.velocity == reportedVelocity)
        body.velocity = {};
    if (body.angularVelocity == reportedSpin)
        body.angularVelocity = {};
}

std::optional<Pose> SimulatedBody::absorbWrites(bool smoothly, bool carriesJoints) {
    const Pose now = body.object().pose();
    if (!placed) {
        teleport(now);
        return {};
    }
    if (identical(now, body.isKinematic ? current : shown))
        return {};

    const Vec3 shift = now.position - shown.position;
    // A kinematic body that carries joints teleports on any change, so the held bodies come along
    // at once.
    const bool swung = body.isKinematic || std::abs(glm::dot(now.rotation, shown.rotation)) < leapTurn;
    if (glm::length(shift) > leapDistance || (carriesJoints && swung)) {
        // This is the world motion that takes the old simulated pose to the new one, so it also
        // suits other bodies.
        Pose motion = now * inverse(current);
        teleport(now);
        return motion;
    }

    if (body.isKinematic) {
        previous = current = now;
    } else {
        // If the object was shown at 1.0 with `current` at 1.1, a write of 1.2 moves `current` to
        // 1.3.
        const auto correct = [&](Pose& pose) {
            pose.position += shift;
            if (now.rotation != shown.rotation)
                pose.rotation = now.rotation;
        };
        correct(current);
        if (!smoothly)
            correct(previous);
    }
    shown = requested = now;
    moved = true;
    return {};
}

void SimulatedBody::arriveWith(const SimulatedBody& carrier, const Pose& motion) {
    Object& object = body.object();
    // An object at or below the carrier's has already moved with it, and must not move twice.
    if (placed && !object.isAtOrBelow(carrier.body.object()))
        object.setPose(motion * current);
    teleport(object.pose());
}

void SimulatedBody::show(float fraction) {
    if (body.isKinematic || !placed)
        return;
    Pose wanted = current;
    if (fraction < 1 && !identical(previous, current))
        wanted = {blend(previous.position, current.position, fraction),
                  linearBlend(previous.rotation, current.rotation, fraction)};

    Object& object = body.object();
    if (identical(wanted, requested) && identical(object.pose(), shown))
        return;
    object.setPose(wanted);
    requested = wanted;
    shown = object.pose();
}

} // namespace pantry
