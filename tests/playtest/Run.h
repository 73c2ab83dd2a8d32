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

    /// Plays a run as one step of another, with a player and a save of its own. `equip` sees that player first.
    static void playAfresh(Player& host, const std::string& name, const std::function<void(Player&)>& equip);

    std::string summary;
    std::function<void(Player&)> play;
};

} // namespace pantry
