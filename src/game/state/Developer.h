#pragma once

#include "engine/core/PerRun.h"

namespace pantry {

/// Switches that only the command line can set.
struct Developer {
    /// The ways into the game that no player meets. Those that begin with the intro wipe the save.
    enum class Opening { Usual, IntroCutscene, RideToShop, OtherPlatform, LegacyTutorial };

    /// O rings a delivery call, and B mounts the bicycle.
    static inline PerRun<bool> keys{false};
    static inline PerRun<Opening> opening{Opening::Usual};
};

} // namespace pantry
