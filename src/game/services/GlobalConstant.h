#pragma once

#include "engine/core/Event.h"
#include "engine/core/PerRun.h"

namespace pantry {

/// What the remote configuration has decided.
struct GlobalConstant {
    /// The advertising switch: off until a fetch has succeeded.
    static inline PerRun<bool> AdsON{false};
    /// The version of the game that is to use test ad units.
    static inline PerRun<std::string> Version;

    static void RewardedAdsWatched(const Action& action) { action(); }
};

} // namespace pantry
