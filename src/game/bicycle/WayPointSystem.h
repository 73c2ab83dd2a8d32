#pragma once

#include "engine/core/Math.h"

#include <vector>

namespace pantry::TarvoScripts {

/// A recorded ride. The five lists grow together: element i of each belongs to sample i.
struct WayPointSystem {
    enum class RecordingState { DoNothing, Record, Playback };

    RecordingState recordingState = RecordingState::DoNothing;
    int frameIncrement = 1; ///< Frames from one sample to the next; at least 1.

    std::vector<Vec3> bicyclePositionTransform;
    std::vector<Quat> bicycleRotationTransform;
    std::vector<glm::ivec2> movementInstructionSet; ///< Steer and throttle, each -1, 0 or 1.
    std::vector<bool> sprintInstructionSet;
    std::vector<int> bHopInstructionSet;
};

} // namespace pantry::TarvoScripts
