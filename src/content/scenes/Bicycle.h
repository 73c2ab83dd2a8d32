#pragma once

#include "engine/core/Object.h"

namespace pantry {

struct Bicycle {
    /// A root, tagged "bicycle", with its `Body` (kinematic), its controller and `BicycleStatus` (both off), and the
    /// `RouteLine` with its `LineView` (off). Its origin is at axle height: place it with `bicyclePose`.
    Object& frame;
    Object& rider;     ///< Hidden.
    Object& rackPoint; ///< The middle of the rack's deck.
    Object& camera;    ///< Hidden.
    Object& controls;  ///< Hidden.
};

/// The pose of a bicycle whose wheels stand at a pose on the ground.
Pose bicyclePose(const Pose& onGround);

/// The delivery bicycle, parked, with everything that riding it needs. Call it while a scene is being built.
Bicycle buildBicycle(const Pose& onGround);

/// Makes an object a likeness of the bicycle that nobody rides or bumps into. Place it with `bicyclePose`.
void buildParkedBicycle(Object& object);

} // namespace pantry
