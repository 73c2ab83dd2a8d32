#pragma once

namespace pantry {

/// "Splash": the title, for a moment.
void buildSplashScene();

/// "MainMenu".
void buildMainMenuScene();

} // namespace pantry
