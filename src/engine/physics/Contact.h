#pragma once

#include "engine/core/Math.h"

namespace pantry {

class Collider;

/// A touch between two solid colliders, as one side sees it.
struct Contact {
    Collider& other;
    Vec3 point{};
    Vec3 normal{};           ///< Away from `other`: up for a floor.
    Vec3 relativeVelocity{}; ///< Of `other` against this side, before the touch slowed either.
};

} // namespace pantry
