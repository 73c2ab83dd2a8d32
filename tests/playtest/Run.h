#pragma once

#include "playtest/Player.h"

namespace pantry {

/// Something for `playtest` to play. Defining one in a file of runs/ is all it takes to list it:
///
///     const Run walk{"walk", "From the street into the shop and out again", [](Player& player) {
///         player.launch();
///         player.step("enter the shop");
///         ...
///     }};
struct Run {
    Run(std::string name, std::string summary, std::function<void(Player&)> play)
        : summary(std::move(summary)), play(std::move(play)) {
        all()[std::move(name)] = this;
    }
    Run(const Run&) = delete;

    static std::map<std::string, const Run*>& all() {
        static std::map<std::string, const Run*> runs;
        return runs;
    }

    std::string summary;
    std::function<void(Player&)> play;
};

} // namespace pantry
