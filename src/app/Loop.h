#pragma once

#include "app/CommandLine.h"

namespace pantry {

/// Plays the game that the command line asks for. On the desktop it returns once the player has left; in a browser
/// it returns at once, and the browser then runs each frame, between its own work, for as long as the page is open.
/// Throws, with a line for the player, if the game cannot start.
void playGame(const CommandLine& commandLine);

} // namespace pantry
