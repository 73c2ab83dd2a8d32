/*
 * Picks a house for each ride and handles the reward and the ride home. `VehicleEnterExit` calls
 * `ActiveOrderedCustomer` on getting on and `DisableOrderedCustomers` on getting off. The pick
 * also sets the shared `deliverOrder`, on which `reward` and `testReach` then work.
 */
#include "game/delivery/DliveryController.h"

#include "engine/core/NumberText.h"
#include "engine/core/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/delivery/DeliverOrder.h"
#include "game/delivery/VehicleEnterExit.h"
#include "game/hud/GameplayUI.h"
#include "game/hud/ShowMsgHandler.h"
#include "game/services/AdsManager.h"
#include "game/state/GameReferance.h"
#include "game/state/SaveSystem.h"

namespace pantry {

void DliveryController::ActiveOrderedCustomer() {
    const int house = dice().integer(0, int(OrderCustomers.size()));
    DisableOrderedCustomers();
    OrderCustomers.at(house)->show();
    Direction = OrderDirections.at(house);
    Direction->show();
    GameReferance::instance->deliverOrder = Direction->get<DeliverOrder>();
}

// `Direction` keeps pointing at the last house; it is `OnVehicle` that hides the arrow following
// it.
void DliveryController::DisableOrderedCustomers() {
    Hide(OrderCustomers);
    Hide(OrderDirections);
}

void DliveryController::DoubleDeliveryReward() {
    showRewardedAd({*this, &DliveryController::reward});
}

void DliveryController::reward() {
    DeliverOrder& house = *GameReferance::instance->deliverOrder;
    house.TotalCollect = house.TotalCollect * 2;
    house.txt_TotalPrice->text = toFixed(house.TotalCollect); // The receipt writes the currency sign before it.
    // A second reward would double the doubled total: 10 becomes 20, then 40.
    DoubleRewardBttn->interactable = false;
}

void DliveryController::OnOrderCompleted(bool isActive) {
    hud().OrderCompleted_Panel->setShown(isActive);
    GameReferance::instance->vehicleEnterExit->Particle->show();
    // Getting on disarmed the spot, and `VehicleEnterExit::onFrame` parks a returning rider only
    // while it is armed, so this happens whichever way the panel is switched.
    GameReferance::instance->vehicleEnterExit->setArmed(true);
}

void DliveryController::GobacktoShop() {
    const std::string message = "Good work! " + highlighted("Head back to your shop") + ", customer's are Waiting";
    if (tutorialDone())
        showObjective(message);
    else
        hud().OnInformation(message);
}

void DliveryController::testReach() {
    GameReferance::instance->deliverOrder->testorderReach();
}

} // namespace pantry
