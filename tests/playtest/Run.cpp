/*
 * Nests one listed run inside another: the host quits before a second player, built from a copy of
 * its options, plays; an unknown name throws.
 */
#include "playtest/Run.h"

namespace pantry {

void Run::playAfresh(Player& host, const std::string& name, const std::function<void(Player&)>& equip) {
    host.step("play " + name);
    host.quit();
    PlayerOptions options = host.options();
    options.saveFolder.clear();
    if (!options.shotsFolder.empty())
        options.shotsFolder /= name;

    Player guest(options);
    guest.narrates = host.narrates;
    equip(guest);
    all().at(name)->play(guest);
    guest.quit();
}

} // namespace pantry
