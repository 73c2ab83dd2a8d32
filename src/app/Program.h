#pragma once

#include <string>
#include <vector>

namespace pantry {

/// Plays until the window is closed or a signal says to stop. Returns the exit status: 0, or 2 for a bad option or
/// configuration file, or 1 if the game could not run.
int runProgram(std::vector<std::string> arguments);

} // namespace pantry
