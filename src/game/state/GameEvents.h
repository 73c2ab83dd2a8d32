#pragma once

#include "engine/core/Event.h"
#include "engine/core/PerRun.h"

namespace pantry {

/// What no single object owns. None of it is saved.
struct GameEvents {
    /// The player carries a box or the delivery crate.
    static inline PerRun<bool> isHoldingItem{false};
    /// The box last aimed at or picked up is the delivery crate.
    static inline PerRun<bool> IsHoldingCarate{false};
    static inline PerRun<bool> HavingProduct{false};
    /// Shoppers through the door since the last delivery call.
    static inline PerRun<int> ItemPick{0};
    /// What a tap on the world would do now.
    static inline Action performer;

    static void ActionPerform() { performer(); }
};

} // namespace pantry
