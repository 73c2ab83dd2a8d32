#include "game/tutorial/TutorailMadeBykelm.h"

#include "game/customers/CustomerSpawner.h"
#include "game/delivery/DeliverOrder.h"
#include "game/delivery/DliveryController.h"
#include "game/delivery/VehicleEnterExit.h"
#include "game/hud/ShowMsgHandler.h"
#include "game/services/AdsManager.h"
#include "game/services/AnalyticsManager.h"
#include "game/shop/ShopController.h"
#include "game/state/GameManager.h"
#include "game/tutorial/Teaching.h"

// The lessons that come with a shop level.
namespace pantry {

using namespace teaching;

namespace {

void showClosingAds() {
    GameManager::Instance->showInterstitialWhenFree();
    if (AdsManager::Insatance)
        AdsManager::Insatance->ShowBanner();
}

} // namespace

Routine TutorailMadeBykelm::ResumeTutorialFromDiliveryComes() {
    pantry::VehicleEnterExit& spot = *VehicleEnterExit;
    logInfo("ResumeTutorialFromDiliveryComes");
    saveStep(TutorialStep::ResumeTutorialFromDiliveryComes, true);
    DeliverOrder::isOrderDeliver = false; // It outlasts a visit to the menu.
    const std::string welcome =
        highlighted("It’s delivery time!") + " Deliver products to customers and maximize your earnings efficiently.";
    say(welcome);
    co_await seconds(0); // On a resume the spawner has yet to start.
    CustomerSpawner::instance->CanShop = false;
    co_await seconds(3);
    co_await waitForStock(welcome);

    DliveryController::Instance->showOrderPanel();
    CallArrow->show();
    DeclineBtn->hide();
    co_await seconds(0.5f);
    CallImage->setEnabled(false);
    spot.isSit = false;
    co_await untilHidden(CallArrow);
    // A shopper already in the shop may take the last units while the phone rings: the order is drawn once there is
    // something to put in the crate. Until then its countdown rests, whatever would start it again meanwhile (the
    // queue emptying, the crate set down), so that an order of nothing cannot run out and be called off.
    if (DliveryController& delivery = *DliveryController::Instance; delivery.activeOrders.empty()) {
        co_await waitForStock(welcome, [&delivery] { delivery.Timer = false; });
        delivery.OnOrder();
        delivery.WarnTime = DliveryController::secondsToSetOut;
        delivery.Timer = CustomerSpawner::instance->waitingCustomer.empty();
        if (delivery.Timer)
            delivery.DeliveryTimer();
    }

    reportEvent("beta_tutorial_Delivery_accept");
    Indicator(Crate, true);
    say(crateAdvice());
    co_await until([this] { return emptyBox_Pick->isPickup; });

    reportEvent("beta_tutorial_Crate_picked");
    Indicator(Crate, false);
    PickProductArrow->show();
    say("Put items in Crate from shelf!");
    Indicator(Shelf, true);
    co_await untilHidden(PickProductArrow);

    Indicator(Shelf, false);
    Indicator(Bicycle, true);
    say(highlighted("Place the crate on the bicycle! ") + "Time to tackle real-world challenges and get to work!");
    reportEvent("beta_tutorial_Crate_placed");
    co_await until([&spot] { return spot.isSit || spot.onBike; });
    Indicator(Bicycle, false);
    co_await seconds(1);

    DeliverPanel->show();
    say("Hurry Up! " + highlighted("Deliver the Grocery") + ", Customer is waiting");
    reportEvent("beta_tutorial_Delivery_on_way");
    co_await untilHidden(DeliverPanel);
    reportEvent("beta_tutorial_Delivery_reached");
    co_await seconds(1);

    co_await until([] { return bool(DeliverOrder::isOrderDeliver); });
    reportEvent("beta_tutorial_Delivery_success");
    co_await seconds(5);
    co_await until([&spot] { return !spot.isArmed(); });
    co_await seconds(1);
    co_await ResumeTutorialAfterDelivery();
}

Routine TutorailMadeBykelm::ResumeTutorialAfterDelivery() {
    say("Well Done! " + highlighted("Tutorial Completed") + ".Now, " + highlighted("Deal the Customer's."));
    reportEvent("beta_tutorial_Completed");
    VehicleEnterExit->Particle->hide();
    finishTeaching();
    FinalPanel->show();
    co_await seconds(0.5f);
    co_await untilHidden(FinalPanel);

    restoreDisplay();
    showClosingAds();
    hide();
}

/// An order is drawn from the shelves, so with bare ones there would be nothing to put in the crate.
/// The advice about stock takes the place of the lesson's words, which come back once it no longer holds.
/// `eachFrame` runs on every frame of the wait.
Routine TutorailMadeBykelm::waitForStock(std::string lessonWords, std::function<void()> eachFrame) {
    const auto hasStock = [] { return !ShopController::Instace->isOutOfStock(); };
    if (hasStock())
        co_return;
    OutofStock();
    co_await until([&] {
        eachFrame();
        return hasStock() && !GameEvents::isHoldingItem;
    });
    co_await until([&] {
        eachFrame();
        return !hud().PriceSet_Panel->isShown();
    });
    say(lessonWords);
}

Routine TutorailMadeBykelm::DiliverySkiped() {
    deliveryLesson.stop();
    setAllShown(std::array{CallArrow, PickProductArrow, DeliverPanel}, false);
    for (const Target target : {Crate, Shelf, Bicycle})
        indicator.at(target)->setEnabled(false);

    VehicleEnterExit->showRoute(false);
    VehicleEnterExit->OnVehicle(false);
    DliveryController::Instance->isPickedOrder = false;
    reportEvent("beta_tutorial_Delivery_cancel");
    finishTeaching();
    co_await seconds(0.5f);

    restoreDisplay();
    hide();
    showClosingAds();
}

Routine TutorailMadeBykelm::TutorialOrderPrductFromWarehouse() {
    co_await seconds(1);
    say(highlighted("Head to the warehouse") + " to restock products with " + highlighted("10% discount."));
    co_await leaveCounter();
    co_await walkToWarehouse();
    reportEvent("beta_tutorial_at_Warehouse");
    hud().InformationPanel->hide();
    refreshObjective();
    finished = true;
}

Routine TutorailMadeBykelm::walkToWarehouse() {
    pointAt(WarehouseComputer, *ComputerArrow, true);
    showWalkingRoute(true);
    co_await pulseSprint();
    co_await untilEntered(ComputerView);

    pointAt(WarehouseComputer, *ComputerArrow, false);
    showWalkingRoute(false);
}

} // namespace pantry
