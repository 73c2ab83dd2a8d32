#pragma once

#include "engine/core/PerRun.h"

#include <string>

namespace pantry {

/// The addresses behind the menu's links, from the configuration file. One that is empty has no button.
struct Links {
    std::string privacy;
    std::string rate;
    std::string moreGames;
};

inline PerRun<Links> links;

} // namespace pantry
