#pragma once

#include <span>

namespace pantry {

/// A point in a shopkeeper's career. `save` is for `Player::prepareSave`.
struct Stage {
    const char* name;
    void (*save)();
};

/// From the first launch to a shop that has everything.
std::span<const Stage> stages();

} // namespace pantry
