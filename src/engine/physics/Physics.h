#pragma once

#include "engine/core/Layer.h"
#include "engine/core/Service.h"
#include "engine/core/System.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Contact.h"

#include <limits>
#include <memory>
#include <optional>
#include <vector>

namespace pantry {

class Joint;

inline constexpr float unlimited = std::numeric_limits<float>::infinity();

/// What a cast may hit. It never hits a collider that it starts inside.
struct CastFilter {
    LayerMask layers = allLayers;
    bool hitTriggers = false;
    const Object* ignore = nullptr; ///< The caster: colliders at or below it are passed through.
    bool hitBodies = true;
};

struct RayHit {
    Collider* collider = nullptr;
    Vec3 point{};
    Vec3 normal{};
    float distance = 0; ///< How far the ray, or the centre of the sphere, travelled.

    /// The collider's own object.
    Object& object() const { return collider->object(); }
};

/// Moves the bodies, raises contact and trigger events, and answers casts.
class Physics final : public System, public Service<Physics> {
public:
    Physics();
    ~Physics() override;

    /// `physics().raycast({eye, forward}, 3, {.hitTriggers = true, .ignore = &player})`
    std::optional<RayHit> raycast(const Ray& ray, float maxDistance = unlimited, const CastFilter& filter = {});
    std::optional<RayHit> sphereCast(const Ray& ray, float radius, float maxDistance, const CastFilter& filter = {});

    /// The solid colliders with no body that reach into a region.
    std::vector<Collider*> sceneryIn(const Extent& region);
    /// Changes whenever such a collider comes, goes or moves.
    std::uint32_t sceneryVersion();

    void beforePhysics() override;
    void physicsStep() override;
    void afterPhysics() override;

private:
    friend class Body;
    friend class Collider;
    friend class Joint;

    struct Parts;
    std::unique_ptr<Parts> parts;
};

inline Physics& physics() {
    return Physics::current();
}

} // namespace pantry
