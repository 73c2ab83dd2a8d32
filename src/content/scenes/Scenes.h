#pragma once

namespace pantry {

/// The scene that a launch begins with.
inline constexpr const char* firstScene = "Splash";

/// Makes every scene of the game known to the world.
void addScenes();

} // namespace pantry
