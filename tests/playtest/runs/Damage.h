#pragma once

namespace pantry {

class Player;

/// Ruins a well-used save in every way in turn, first the whole database and then each value, and starts the game on
/// it.
void playDamagedSaves(Player& player);

} // namespace pantry
