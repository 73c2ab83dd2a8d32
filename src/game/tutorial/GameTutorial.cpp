/*
 * Leads a new player through six lessons in a fixed order, as one routine that halts at each step
 * until the player has done what is asked. Creating it wipes the saved state, and only the end of
 * the last lesson writes the Tutorial key, which the delivery code also reads. Most steps go
 * through pointAt, which waits for its arrow to be hidden, or leadTo, which waits for a condition
 * of the caller's choice.
 */
#include "game/tutorial/GameTutorial.h"

#include "engine/animation/Timeline.h"
#include "engine/core/NumberText.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "game/customers/CustomerSpawner.h"
#include "game/delivery/DeliverOrder.h"
#include "game/delivery/DliveryController.h"
#include "game/delivery/VehicleEnterExit.h"
#include "game/player/BasicBehaviour.h"
#include "game/player/ThirdPersonOrbitCamBasic.h"
#include "game/shop/ShopOpenClose.h"
#include "game/state/SaveSystem.h"
#include "game/tutorial/Teaching.h"

namespace pantry {

using namespace teaching;

void GameTutorial::OnSkipCutscene() {
    Director->pause();
}

// The wipe comes before the rest of the scene has written its starting values.
void GameTutorial::onCreate() {
    instace = this;
    SaveSystem::ResetData();
    prefs().clear();
}

Routine GameTutorial::Start() {
    co_await teachArriving();
    co_await teachStocking();
    co_await teachPricing();
    co_await teachSelling();
    co_await teachOrdering();
    co_await teachDelivering();

    FinalPanel->show();
    // Written once all the lessons are through. From here on the truck waits its usual 30 seconds
    // before setting out, instead of 8.
    prefs().setInt(CommonValues::Tutorial, 1);
    DeclineBtn->show();
    say("Tutorial Completed! ");
    co_await seconds(0.5f);
    CallImage->setEnabled(true);
    // The task bar and top bar stay back until the player has dismissed the final panel.
    co_await untilHidden(FinalPanel);

    hud().InformationPanel->hide();
    setAllShown(std::array{TaskBar, TopBarObj}, true);
    hide();
}

// Nothing here hides the pointer: the step ends when something else does, so a pointer that
// nothing hides would hold up the tutorial for good.
Routine GameTutorial::pointAt(Ref<Object> pointer, std::string line) {
    pointer->show();
    say(line);
    co_await untilHidden(pointer);
}

// Here the condition ends the step, and the pointer and indicator are put away afterwards. The
// pointer may be null, for steps that have only the indicator.
Routine GameTutorial::leadTo(Target target, Ref<Object> pointer, std::string line, Wait done) {
    if (pointer)
        pointer->show();
    indicator.at(target)->setEnabled(true);
    say(line);
    co_await done;
    if (pointer)
        pointer->hide();
    indicator.at(target)->setEnabled(false);
}

Routine GameTutorial::teachArriving() {
    co_await playIntro();
    co_await seconds(1);
    FirstIntro->show();
    co_await untilHidden(FirstIntro);
    co_await rideToShop();
    btn_Shop->show();
    GameManager::Instance->character().show();
    co_await seconds(1);

    co_await pointAt(FollowObj_Panel, "Follow the objectives");
    co_await seconds(1);

    const GameReferance& registry = *GameReferance::instance;
    LookArrow_Obj->show();
    RotateCameraObj->show();
    say("Look Around");
    const ThirdPersonOrbitCamBasic& MainCamera = *registry.thirdPersonOrbitCamBasic;
    // Both angles must be past their limits at the same moment: 5 and 12 will do, while 5 and 8
    // keep the player looking around.
    co_await until([&] { return MainCamera.angleH > 0 && MainCamera.angleV > 10; });
    LookArrow_Obj->hide();
    co_await seconds(1);

    MoveArrow_Obj->show();
    setAllShown(MoveCharacterObj, true);
    say("Move Around");
    const BasicBehaviour& characerMovement = *registry.basicBehaviour;
    // Only a value of exactly 1 ends the step, so 0.7 is not enough, nor is a full -1.
    co_await until([&] { return characerMovement.GetH() == 1; });
    MoveArrow_Obj->hide();
    co_await seconds(1);
}

Routine GameTutorial::teachStocking() {
    ProductCrate->show();
    co_await leadTo(FirstBox, ArrowCrate, "Pick up Crate", untilCarrying());
    co_await seconds(1);

    // With the button gone, the crate cannot be thrown through it while it still holds items. It
    // returns once the crate is empty, for the dustbin step.
    ThrowButton->hide();
    ArrowOpenCrate->show();
    say("Open the Crate");
    co_await untilOpened(ProductCrate);
    hud().btn_Open->hide();
    ArrowOpenCrate->hide();
    co_await seconds(1);

    co_await leadTo(Shelf, ArrowShelf, "Place Items on Shelf", untilEmptied(ProductCrate));
    co_await seconds(1);

    ThrowButton->show();
    co_await leadTo(Bin, ArrowDusbin, "Throw Empty Crate to Dustbin", untilDestroyed(ProductCrate));
    ArrowThrow->hide();
    ArrowThrow->destroy();
    co_await seconds(1);
}

Routine GameTutorial::teachPricing() {
    // Shown before leadTo because that step waits for this arrow to be hidden, and an arrow not
    // yet shown would end it at once.
    ArrowChangeItem->show();
    co_await leadTo(Shelf, ArrowShelf, "Change Item Price", untilHidden(ArrowChangeItem));
    co_await pointAt(ChangeItemPriceArrow, "Change the price");

    ChangeItemSliderArrow->show();
    say("Increase Price at least 20%");
    // The slider must go above the threshold; stopping exactly on it does not count.
    co_await until([] { return hud().slider_priceUpdator->value() > raisedFlourPrice; });
    ChangeItemSliderArrow->hide();

    changePriceOKArrow->show();
    say("Press OK button");
    co_await untilOutOfSight(changePriceOKArrow);
    co_await pointAt(ClosechangePriceArrow, "Close the Panel");
    co_await seconds(1);
}

Routine GameTutorial::teachSelling() {
    co_await leadTo(DoorSign, ShopOpenArrow, "Open the Shop", until([] { return bool(ShopOpenClose::isOpen); }));
    co_await seconds(1);
    co_await leadTo(Counter, CashCounterArrow, "Go to the Cash Counter", untilEntered(CashCounterView));

    say("Wait for Customers and Deal Them");
    // The counter must reach at least 2, and then the first task's progress must also pass 1,
    // before the player is told to leave the counter.
    co_await until([] { return CustomerSpawner::instance->TotalCustomerCounter > 1; });
    co_await until([] { return GameManager::Instance->shopLevel.at(0).Values > 1; });
    co_await pointAt(CloseCashCounterArrow, "Exit from Cash Counter");
    co_await seconds(1);
}

Routine GameTutorial::teachOrdering() {
    GameManager& manager = *GameManager::Instance;
    // The warehouse has to be visible before the player is sent to its computer.
    manager.Warehouse->show();
    co_await leadTo(WarehouseComputer, ComputerArrow, "Move Towords Warehouse Lets Buy New Products",
                    untilEntered(ComputerView));
    AddCartArrow->show();
    logInfo("{}", trueOrFalse(AddCartArrow->isShown()));
    co_await pointAt(AddCartArrow, "Select the Item");
    co_await pointAt(BuyProductArrowArrow, "Buy Now !");
    say("Exit from Computer");
    co_await seconds(0.5f);

    logInfo("Is Last Parcel Active {}", manager.LastParcel ? manager.LastParcel->name : "");
    say("Now, return to the supermarket. The truck will deliver your parcel soon.");
    // The first box comes out 8 + 10 + 1 = 19 seconds after the purchase, so this wait leaves
    // ample time for it. LastParcel is read only afterwards, because the next step waits on that
    // very box.
    co_await seconds(52.5f);

    logInfo("WAITING");
    itemBox = manager.LastParcel;
    say("Now, PickUp Parcel And ReArrange It");
    co_await untilEmptied(itemBox);
    logInfo("Is Last Parcel Completed ");
    co_await seconds(1);
}

Routine GameTutorial::teachDelivering() {
    logInfo("Waiting for Delivery Order ");
    DliveryController::Instance->showOrderPanel();
    CallArrow->show();
    // The order cannot be declined with this button during the lesson; Start shows it again after
    // the last one.
    DeclineBtn->hide();
    say("Delivery Order Comes!");
    co_await seconds(0.5f);
    CallImage->setEnabled(false);
    co_await untilHidden(CallArrow);

    co_await leadTo(Crate, nullptr, "Pick up Crate from bicycle", until([this] { return emptyBox_Pick->isPickup; }));
    // The same arrow is pointer and condition: leadTo shows it before waiting, and the step ends
    // when something else hides it.
    co_await leadTo(Shelf, PickProductArrow, "Put Item on Bucket!", untilHidden(PickProductArrow));
    co_await leadTo(Bicycle, nullptr, "Place Box on Bicycle", until([this] { return VehicleEnterExit->isSit; }));
    co_await seconds(1);

    co_await pointAt(DeliverPanel, "Deliver the Grocery");
    co_await seconds(1);
    co_await until([] { return bool(DeliverOrder::isOrderDeliver); });
    say("Go Back to Shop");
    co_await seconds(5);
    // The lesson ends only once the player is off the bike, so the final panel does not open
    // during the ride back.
    co_await until([this] { return !VehicleEnterExit->onBike; });
    co_await seconds(1);
}

} // namespace pantry
