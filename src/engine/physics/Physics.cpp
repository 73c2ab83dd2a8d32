/*
 * Runs each physics step in a fixed order and passes casts and scenery queries to the collider
 * index. Poses are read back and shown before touches raise their events, so event handlers find
 * objects at their newest places.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/PhysicsParts.h"

namespace pantry {

Physics::Physics() : parts(std::make_unique<Parts>()) {}

Physics::~Physics() {
    closeWorld();
}

std::optional<RayHit> Physics::raycast(const Ray& ray, float maxDistance, const CastFilter& filter) {
    return sphereCast(ray, 0, maxDistance, filter);
}

std::optional<RayHit> Physics::sphereCast(const Ray& ray, float radius, float maxDistance, const CastFilter& filter) {
    const Vec3 direction = normalizedOrZero(ray.direction);
    // A zero direction cannot be normalised, so such a cast hits nothing.
    if (direction == Vec3())
        return {};
    return parts->colliders.cast({ray.origin, direction}, radius, maxDistance, filter);
}

std::vector<Collider*> Physics::sceneryIn(const Extent& region) {
    parts->colliders.refreshAll();
    std::vector<ColliderEntry*> entries = parts->colliders.near(region);
    // Sorting by serial number makes the result independent of the order in which the index finds
    // the colliders.
    std::ranges::sort(entries, {}, &ColliderEntry::serial);

    std::vector<Collider*> scenery;
    for (const ColliderEntry* entry : entries)
        if (entry->scenery)
            scenery.push_back(&entry->collider);
    return scenery;
}

std::uint32_t Physics::sceneryVersion() {
    return parts->colliders.sceneryVersion();
}

void Physics::beforePhysics() {
    parts->absorbWrites(false);
    parts->show(1);
}

void Physics::physicsStep() {
    parts->prepareStep();
    // With zero substeps Bullet advances by exactly this time instead of saving up fractions.
    parts->dynamics->stepSimulation(GameClock::physicsStep, 0);
    for (const auto& body : parts->bodies)
        body->readBack();
    for (const auto& joint : parts->joints)
        joint->readBack();
    parts->show(1);

    parts->colliders.refreshLively();
    parts->touches.raiseEvents();
}

void Physics::afterPhysics() {
    parts->absorbWrites(true);
    parts->show(gameClock().stepFraction);
}

} // namespace pantry
