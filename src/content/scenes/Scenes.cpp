#include "content/scenes/Scenes.h"

#include "content/scenes/Gameplay.h"
#include "content/scenes/Services.h"
#include "engine/core/World.h"

namespace pantry {

void addScenes() {
    world().addScene("ConsentScene", buildConsentScene);
    world().addScene("GamePlayFinal", buildGameplayScene);
}

} // namespace pantry
