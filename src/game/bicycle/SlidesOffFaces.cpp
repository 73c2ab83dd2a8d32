#include "game/bicycle/SlidesOffFaces.h"

#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Contact.h"

namespace pantry::TarvoScripts {
namespace {

/// From the frame's middle: only the nose and what is just behind it.
constexpr float noseReach = 0.6f;
/// Within this of square on, the push along the frame holds it against the face.
constexpr float squareOn = 40;
/// Slower than this it is pinned: one sliding along the face gets off on its own.
constexpr float pinnedSpeed = 0.3f;
constexpr float turnRate = 90; ///< Degrees per second, at full lock.
/// Seconds. What it can glance off on its own it has left by then.
constexpr float patience = 0.25f;

} // namespace

void SlidesOffFaces::onFirstFrame() {
    controller = object().get<BicycleController>();
}

void SlidesOffFaces::consider(const Contact& contact) {
    if (!dynamic_cast<const BoxCollider*>(&contact.other))
        return; // Round things it glances off already.
    const Vec3 away = level(contact.normal);
    if (glm::length(away) < 0.5f || object().toLocal(contact.point).z < noseReach)
        return; // The ground, or a brush along the side.
    if (glm::dot(normalizedOrZero(level(object().forward())), -glm::normalize(away)) < cosDegrees(squareOn))
        return;
    pressedAt = contact.point;
}

void SlidesOffFaces::onPhysicsStep() {
    const std::optional<Vec3> pivot = std::exchange(pressedAt, {});
    const bool pinned = pivot && controller->isEnabled() && controller->rb &&
                        controller->rawCustomAccelerationAxis > 0 && controller->rb->speed() < pinnedSpeed;
    pinnedFor = pinned ? pinnedFor + frameTime() : 0;
    const float steer = controller->customSteerAxis;
    if (pinnedFor < patience || std::abs(steer) < 0.2f)
        return;
    // Turning right about the nose swings everything behind it to the left.
    const float rate = glm::radians(turnRate) * steer;
    for (Body* body : {controller->rb.get(), controller->fWheelRb.get(), controller->rWheelRb.get()}) {
        const Vec3 arm = level(body->object().position() - *pivot);
        const Vec3 swing = Vec3(arm.z, 0, -arm.x) * rate;
        body->velocity = {swing.x, body->velocity.y, swing.z};
    }
    controller->rb->angularVelocity.y = rate;
}

} // namespace pantry::TarvoScripts
