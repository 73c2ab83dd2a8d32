/*
 * Picks the opening scene by whether the "1st" preference exists, whatever its value, then reports
 * the event.
 */
#include "game/menus/SplashScript.h"

#include "engine/core/World.h"
#include "engine/storage/Prefs.h"
#include "game/services/AnalyticsManager.h"

namespace pantry {

void SplashScript::Load_Scene() {
    world().loadScene(prefs().has("1st") ? "MainMenu" : "GamePlayFinal");
    reportEvent("beta_First_Open");
}

} // namespace pantry
