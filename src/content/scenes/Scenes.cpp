/*
 * Registers each scene's builder under the name it is loaded by. A scene can have two names, as
 * the main menu does, both leading to one builder.
 */
#include "content/scenes/Scenes.h"

#include "content/scenes/FrontEnd.h"
#include "content/scenes/Gameplay.h"
#include "content/scenes/Services.h"
#include "engine/core/World.h"

namespace pantry {

void addScenes() {
    world().addScene(firstScene, buildSplashScene);
    world().addScene("MainMenu", buildMainMenuScene);
    world().addScene("MainMEnu", buildMainMenuScene); // As the settings panel spells it.
    world().addScene("ConsentScene", buildConsentScene);
    world().addScene("GamePlayFinal", buildGameplayScene);
}

} // namespace pantry
