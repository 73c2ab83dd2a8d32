#pragma once

#include "engine/physics/ColliderIndex.h"

namespace pantry {

/// Remembers what touched what in the last step, and tells the components what has changed.
class Touches {
public:
    Touches(Dynamics& dynamics, ColliderIndex& colliders) : dynamics(dynamics), colliders(colliders) {}

    /// Exits come before entries, and each in the order the colliders were switched on.
    void raiseEvents();

private:
    struct Touch {
        /// Serial numbers, the lower first. The vectors are as the first collider sees them.
        std::pair<std::uint64_t, std::uint64_t> pair;
        bool isTrigger = false;
        Vec3 point{};
        Vec3 normal{};
        Vec3 relativeVelocity{};
    };
    enum class Phase { Enter, Stay, Exit };

    void findOverlaps();
    void findContacts();
    void raise(const Touch& touch, Phase phase) const;

    Dynamics& dynamics;
    ColliderIndex& colliders;
    std::vector<Touch> before;
    std::vector<Touch> now;
};

} // namespace pantry
