#include "game/bicycle/SlidesOffFaces.h"

#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Contact.h"
#include "engine/physics/Physics.h"

namespace pantry::TarvoScripts {
namespace {

/// A sphere as wide as a wheel, swept from the frame's middle to just past its nose, finds what the front presses on.
constexpr float feelerRadius = 0.35f, feelerReach = 0.9f, feelerHeight = 0.15f;
/// From the frame's middle: only the nose and what is just behind it.
constexpr float noseReach = 0.6f;
/// Degrees from square. Slanted more than this, it rides along the face.
constexpr float widestSlant = 80;
/// Degrees from square. Slanted more than this, it can turn away about its back wheel.
constexpr float slantedEnough = 15;
/// Slower than this while pedalling at a face, it is held there.
constexpr float pinnedSpeed = 1;
constexpr float turnRate = 90; ///< Degrees per second, at full lock.
/// Held straight, it turns as if steered this far.
constexpr float glance = 0.6f;
/// Seconds. What it can glance off on its own it has left by then.
constexpr float patience = 0.25f;
constexpr float faceMemory = 0.1f; ///< Seconds.
/// Turned for this many seconds but by fewer degrees than this, it is wedged.
constexpr float jamTime = 1, jamTurn = 10;

} // namespace

void SlidesOffFaces::onFirstFrame() {
    controller = object().get<BicycleController>();
}

void SlidesOffFaces::consider(const Contact& contact) {
    const Vec3 away = level(contact.normal);
    if (!dynamic_cast<const BoxCollider*>(&contact.other) || glm::length(away) < 0.5f ||
        object().toLocal(contact.point).z < noseReach)
        return; // Something round, the ground, or a brush along the side.
    face = Face{contact.point, yawOf(-away)};
}

void SlidesOffFaces::onPhysicsStep() {
    // Once it has begun to turn it keeps on, though it picks up a little speed or loses the face for a moment.
    const bool turning = pinnedFor >= patience;
    const bool pushing = controller->isEnabled() && controller->rb && controller->rawCustomAccelerationAxis > 0 &&
                         controller->rb->speed() < pinnedSpeed * (turning ? 1.5f : 1);
    const Vec3 heading = normalizedOrZero(level(object().forward()));
    std::optional<RayHit> hit;
    if (pushing && heading != Vec3{})
        hit = physics().sphereCast({object().position() + worldUp * feelerHeight, heading}, feelerRadius, feelerReach,
                                   {.ignore = &object()});
    // Round things it glances off already; what is not upright is the ground or a ramp.
    if (hit && dynamic_cast<const BoxCollider*>(hit->collider) && std::abs(hit->normal.y) < 0.5f)
        face = Face{hit->point, yawOf(-level(hit->normal))};
    else if (face && (!pushing || (face->age += frameTime()) > faceMemory))
        face.reset();
    const float slant = face ? angleBetween(face->squareYaw, yawOf(heading)) : 0;
    if (face && std::abs(slant) > widestSlant)
        face.reset();
    pinnedFor = face ? pinnedFor + frameTime() : 0;
    if (controller->rawCustomAccelerationAxis <= 0 || !controller->isEnabled()) {
        swung = {};
        jammed = false;
    }
    if (pinnedFor < patience || jammed)
        return;
    const float steer = controller->customSteerAxis;
    const float turn = std::abs(steer) >= 0.2f ? steer : slant < 0 ? -glance : glance;
    // Wedged, say, between a face and a post, it would only shake: it waits to be backed out instead.
    if (!swung || swung->rightwards != (turn > 0))
        swung = Swing{yawOf(heading), turn > 0};
    if ((swung->seconds += frameTime()) > jamTime) {
        jammed = std::abs(angleBetween(swung->fromYaw, yawOf(heading))) < jamTurn;
        swung = Swing{yawOf(heading), turn > 0};
        if (jammed)
            return;
    }
    // Turning right about the front swings everything behind it to the left. Slanted, and turned further the same way,
    // it turns about its back wheel instead, which takes the front off the face and keeps it going. What way it still
    // makes, it keeps.
    const float rate = glm::radians(turnRate) * turn;
    const bool turnsAway = turn * slant > 0 && std::abs(slant) > slantedEnough;
    const Vec3 pivot = turnsAway ? controller->rWheelRb->object().position() : face->pivot;
    for (Body* body : {controller->rb.get(), controller->fWheelRb.get(), controller->rWheelRb.get()}) {
        const Vec3 arm = level(body->object().position() - pivot);
        const Vec3 level = Vec3(arm.z, 0, -arm.x) * rate + heading * std::max(glm::dot(body->velocity, heading), 0.0f);
        body->velocity = {level.x, body->velocity.y, level.z};
    }
    controller->rb->angularVelocity.y = rate;
}

} // namespace pantry::TarvoScripts
