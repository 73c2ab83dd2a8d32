#pragma once

#include "engine/core/Object.h"
#include "engine/physics/Dynamics.h"
#include "engine/physics/Physics.h"

#include <functional>

namespace pantry {

class SimulatedBody;

/// What physics knows of one running collider.
struct ColliderEntry {
    Collider& collider;
    /// New each time the collider is switched on. Events are raised in its order.
    std::uint64_t serial = 0;

    Solid solid;
    SimulatedBody* body = nullptr;
    bool isTrigger = false;

    std::uint32_t poseVersion = 0;
    Vec3 center{};
    btDbvtNode* leaf = nullptr;
    bool unsettled = true; ///< It has changed since the last step.
    std::unique_ptr<Scenery> scenery;
};

/// Every running collider, sorted by place.
class ColliderIndex {
public:
    using BodyFinder = std::function<SimulatedBody*(const Object&)>;

    ColliderIndex(Dynamics& dynamics, BodyFinder findBody) : dynamics(dynamics), findBody(std::move(findBody)) {}

    void add(Collider& collider);
    void remove(const Collider& collider);
    /// Null once that collider has been switched off.
    ColliderEntry* find(std::uint64_t serial) const;
    /// A body has come or gone, so any collider may have changed hands.
    void bodiesChanged() { ownersOutdated = true; }

    /// Looks at every collider, and brings the simulation's scenery up to date.
    void refreshAll();
    /// Looks only at `lively`: cheap enough for every cast.
    void refreshLively();
    /// The colliders that are new, have a body or have just moved, oldest first.
    const std::vector<ColliderEntry*>& lively() const { return watched; }
    std::uint32_t sceneryVersion();

    /// Those whose bounds reach into a region. The list lasts until the next search.
    const std::vector<ColliderEntry*>& near(const Extent& region);
    std::optional<RayHit> cast(const Ray& ray, float radius, float maxDistance, const CastFilter& filter);

private:
    void refresh(ColliderEntry& entry);
    void settle(ColliderEntry& entry);
    template <class Reaches>
    void collect(const btDbvtNode* node, const Reaches& reaches);

    Dynamics& dynamics;
    BodyFinder findBody;
    btDbvt tree;
    std::vector<std::unique_ptr<ColliderEntry>> entries; ///< Oldest first.
    std::vector<ColliderEntry*> watched;
    std::vector<ColliderEntry*> found;
    std::uint64_t nextSerial = 1;
    std::uint32_t sceneryChanges = 1;
    bool ownersOutdated = false;
    bool hasNewcomers = false;
};

} // namespace pantry
