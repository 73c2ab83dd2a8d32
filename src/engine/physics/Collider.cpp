/*
 * Reduces each kind of collider to a `RoundedBox` in world size, from which `Solid` answers bounds
 * and containment, and registers running colliders with physics.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/PhysicsParts.h"

namespace pantry {

Body* Collider::body() const {
    return object().findAbove<Body>();
}

Extent Collider::bounds() const {
    return Solid::of(*this).extent();
}

bool Collider::contains(Vec3 point) const {
    return Solid::of(*this).contains(point);
}

void Collider::onEnable() {
    if (Physics::exists())
        physics().parts->colliders.add(*this);
}

void Collider::onDisable() {
    if (Physics::exists())
        physics().parts->colliders.remove(*this);
}

RoundedBox BoxCollider::shape() const {
    return {.halfCore = glm::abs(size * object().scale()) * 0.5f};
}

// A sphere can't be stretched, so the largest scale wins.
RoundedBox SphereCollider::shape() const {
    const Vec3 scale = glm::abs(object().scale());
    return {.radius = radius * std::max({scale.x, scale.y, scale.z})};
}

RoundedBox CapsuleCollider::shape() const {
    const Vec3 scale = glm::abs(object().scale());
    RoundedBox capsule{.radius = radius * std::max(scale[(direction + 1) % 3], scale[(direction + 2) % 3])};
    // Half the height less the cap: radius 0.5 and height 2 give 0.5. A capsule shorter than its
    // caps becomes a sphere.
    capsule.halfCore[direction] = std::max(0.0f, height * scale[direction] / 2 - capsule.radius);
    return capsule;
}

} // namespace pantry
