#pragma once

#include "engine/core/Math.h"

#include <functional>
#include <span>
#include <string>

namespace pantry {

/// The local pose of each bone, in the order of `AnimationSet::bones`.
using Posture = std::span<Pose>;

/// One movement, written as a function of time.
struct Clip {
    std::string name;
    float length = 1; ///< Seconds.
    bool loops = true;
    /// Changes a posture, which arrives at rest, to what it is `time` seconds in. Without one the bones rest.
    std::function<void(float time, Posture bones)> pose;
    /// Root motion: metres a second along the object's forward.
    float travel = 0;
    /// Root motion: the upward speed, in metres a second, that the body gets as the clip begins.
    float leap = 0;
};

} // namespace pantry
