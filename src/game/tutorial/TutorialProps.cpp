/*
 * Holds the two opening sequences that the tutorials share, written as coroutines that switch
 * props and then wait on the state of the game.
 */
#include "game/tutorial/TutorialProps.h"

#include "engine/animation/Timeline.h"
#include "game/delivery/DliveryController.h"
#include "game/delivery/VehicleEnterExit.h"
#include "game/state/GameManager.h"

namespace pantry {

Routine TutorialProps::playIntro() const {
    setAllShown(std::array{RotateCameraObj, TopBarObj, btn_Shop, TaskBar}, false);
    setAllShown(MoveCharacterObj, false);
    GameManager::Instance->character().hide();
    CutScene->show();
    SkipButton->show();
    Director->play();
    // Waits on the playing state instead of a fixed time, so pausing Director from the skip button
    // ends it too.
    co_await until([this] { return !Director->isPlaying(); });

    CutScene->hide();
    SkipButton->hide();
}

Routine TutorialProps::rideToShop() const {
    // The member has the same name as its class, so the type needs its namespace here.
    pantry::VehicleEnterExit& spot = *VehicleEnterExit;
    TopBarObj->show();
    spot.OnVehicle(true);
    spot.show();
    spot.bicycle->placeAt(*biCyclePosition);
    co_await seconds(0.5f);

    spot.setArmed(true);
    spot.Particle->show();
    spot.showRoute(true);
    DliveryController::Instance->Direction = spot.object();
    DliveryController::Instance->DisableOrderedCustomers();
    co_await until([&spot] { return !spot.onBike; });
    spot.showRoute(false);
}

} // namespace pantry
