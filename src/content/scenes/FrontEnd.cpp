/*
 * Builds the splash scene, whose SplashScript is told to load the next scene after 0.9 seconds,
 * and the main menu scene. The menu's handler, backdrop and garage are made first because
 * buildMenuScreens takes all three; the garage is tied to the menu's panel only after that call.
 */
#include "content/scenes/FrontEnd.h"

#include "content/scenes/GarageScene.h"
#include "content/scenes/MenuBackdrop.h"
#include "content/scenes/Services.h"
#include "content/screens/MenuScreens.h"
#include "engine/core/Watchers.h"
#include "engine/core/World.h"
#include "game/menus/Garage.h"
#include "game/menus/MainMenuHandler.h"
#include "game/menus/SplashScript.h"
#include "game/state/Data.h"
#include "game/state/ScenePieces.h"

namespace pantry {

void buildSplashScene() {
    constexpr float titleSeconds = 0.9f;
    addServices();
    world().add("Data").add<Data>();

    const Screen screen("Splash", theme::order::hud);
    const Panel title = addTitlePage(screen).appears();
    title.label("Stock it. Sell it. Ride it over.", theme::large, theme::cream);
    screen.object().add<SplashScript>().after(titleSeconds, &SplashScript::Load_Scene);
}

void buildMainMenuScene() {
    addServices();
    auto& menu = world().add("MainMenuHandler").add<MainMenuHandler>();
    Object& host = buildMenuBackdrop();

    Garage& garage = buildGarage();
    garage.IsMainMenu = true;
    garage.mainMenuHandler = menu;
    buildMenuScreens(menu, garage.object(), host);
    garage.DeactiveOnEnable = {menu.MainMEnu, host};

    // A hire ends by showing the menu's panel, and leaves the rest to the scene.
    menu.MainMEnu->add<Visibility>().shown = {garage, [&garage, &menu] {
                                                  // The cutscene is a child of the garage with a
                                                  // hidden state of its own. Hiding the garage alone
                                                  // would leave the cutscene marked as shown, ready to
                                                  // reappear when the garage next opens.
                                                  garage.HireCutscene->hide();
                                                  garage.hide();
                                                  menu.UpdateCash(0);
                                              }};
    world().checkBuild(checkMenuPieces);
}

} // namespace pantry
