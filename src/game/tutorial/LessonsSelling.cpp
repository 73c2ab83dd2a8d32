/*
 * Takes the player from opening the door to the third checkout, then on to the order lesson. While
 * shoppers are served, a reminder job runs alongside and points back to the counter whenever the
 * player has left it. The waits of serveFirstShoppers go through untilAtCounter, which also gives
 * up when the counter is skipped or the shop is sold out, so the lesson moves on even if no
 * further shopper can pay.
 */
#include "game/tutorial/TutorailMadeBykelm.h"

#include "engine/core/World.h"
#include "engine/ui/Text.h"
#include "game/customers/Customer.h"
#include "game/customers/CustomerSpawner.h"
#include "game/services/AnalyticsManager.h"
#include "game/shop/ShopController.h"
#include "game/shop/ShopOpenClose.h"
#include "game/tutorial/Teaching.h"

// The middle of the first play: from opening the door to the third shopper.
namespace pantry {

using namespace teaching;

namespace {

/// Nothing is on the shelves and nobody is left to pay, as happens after a restart in the middle of the lesson.
bool isSoldOut() {
    // Shoppers who have not entered or are already leaving are ignored. With bare shelves but one
    // shopper still inside, the result is false and the lesson waits for that one to pay.
    const auto isShopping = [](const Customer* shopper) { return shopper->EnterAtShop && !shopper->isLeaving(); };
    return CustomerSpawner::instance->waitingCustomer.empty() && ShopController::Instace->isOutOfStock() &&
           std::ranges::none_of(world().findAll<Customer>(), isShopping);
}

} // namespace

Routine TutorailMadeBykelm::ResumeTutoralFromGotoCashCounter() {
    const ShopOpenClose& door = *GameReferance::instance->shopOpenClose;
    setUsable(door, true);
    setUsable(*ShopComputerView, false);
    // Stays on record until serveFirstShoppers gets past its wait for the first checkout and saves
    // the order step.
    saveStep(TutorialStep::ResumeTutoralFromGotoCashCounter);
    co_await seconds(1);

    ShopCheckInpartical->show();
    pointAt(DoorSign, *ShopOpenArrow, true);
    say("Here we go! Time to " + highlighted("open the store") + ", and watch the customers pour in.");
    co_await until([] { return bool(ShopOpenClose::isOpen); });
    setUsable(door, false); // A second tap would shut out the shoppers that the lesson waits for.
    pointAt(DoorSign, *ShopOpenArrow, false);
    reportEvent("beta_tutorial_Shop_Opened");
    co_await seconds(1);

    Cam_Focus(NextTask::CashCounter);
    co_await seconds(1);

    pointAt(Counter, *CashCounterArrow, true);
    say(highlighted("Move towards cash counter") + ", Check in to serve the customer's.");
    co_await untilEntered(CashCounterView);

    atCounterDeal = true;
    say(highlighted("Wait for customers") + " and deal them");
    reportEvent("beta_tutorial_Counter_In");
    const Job reminder = start(callBackToCounter());
    co_await serveFirstShoppers();
    // The reminder loops without end, so it has to be stopped here, and before the pointer is put
    // out, or its next frame could light it again.
    reminder.stop();
    pointAt(Counter, *CashCounterArrow, false);

    // explainCheckout shows the first two and does not hide them itself.
    setAllShown(std::array{SkipButton, TapPointerPanel, ShopCheckInpartical}, false);
    OutofStock();
    co_await leaveCounter();
    startOrderLesson();
}

Routine TutorailMadeBykelm::callBackToCounter() {
    for (;;) {
        pointAt(Counter, *CashCounterArrow, !CashCounterView->isView);
        co_await nextFrame();
    }
}

Routine TutorailMadeBykelm::serveFirstShoppers() {
    co_await untilAtCounter([this] { return CustomerSpawner::instance->TotalCustomerCounter > 1 && taptoScancetxt; });
    // The wait may have ended by a skip or a sold-out shop, so the hint's own condition is tested
    // again.
    if (taptoScancetxt) {
        // Run as a separate job so that giving up can cut the hints short at whatever point they
        // have reached.
        const Job hints = start(explainCheckout());
        co_await untilAtCounter([hints] { return !hints.running(); });
        hints.stop();
        // A stopped job does not get to its own hiding, so the caption and the hands are cleared
        // here.
        PopUpInfoText->hide();
        setAllShown(TapPointerhand, false);
    }

    // If this wait gives up, the events and the saved step below still go through.
    co_await untilAtCounter([this] { return costumerdeelcounter > 0; });
    reportEvent("beta_tutorial_Checked_1");
    saveStep(TutorialStep::ResumeTutorialFromOrderPrduct);
    co_await untilAtCounter([this] { return costumerdeelcounter > 1; });
    reportEvent("beta_tutorial_Checked_2");
    co_await untilAtCounter([this] { return costumerdeelcounter > 2; });
    reportEvent("beta_tutorial_Checkout_all");
}

// The predicate is moved into the returned wait, which outlives this call. The caller is not told
// which of the three conditions ended it.
Wait TutorailMadeBykelm::untilAtCounter(std::function<bool()> happened) {
    return until([this, happened = std::move(happened)] { return happened() || counterSkipped || isSoldOut(); });
}

Routine TutorailMadeBykelm::explainCheckout() {
    setAllShown(std::array{SkipButton, TapPointerPanel}, true);
    say(highlighted("Learn how to deal ") + "with customers");
    co_await seconds(1);
    co_await pointOut(0, "Tap items to Scan ");
    co_await seconds(2);

    // A plain wait that knows nothing of skipping; serveFirstShoppers watches from outside and
    // stops the job.
    co_await until([this] { return receviecashtxt; });
    co_await pointOut(1, CheckForCashOrCard ? "Receive Cash! " : "Scan Card! ");
}

Routine TutorailMadeBykelm::pointOut(int hand, std::string caption) {
    PopUpInfoText->text = std::move(caption);
    PopUpInfoText->show();
    TapPointerhand.at(hand)->show();
    co_await seconds(3);
    PopUpInfoText->hide();
    TapPointerhand.at(hand)->hide();
}

Routine TutorailMadeBykelm::leaveCounter() {
    CloseCashCounterArrow->show();
    // Closing the arrow or being away from the counter is enough, so a player who has already left
    // is not held up.
    co_await until([this] { return !CloseCashCounterArrow->isShown() || !CashCounterView->isView; });
    CloseCashCounterArrow->hide();
}

} // namespace pantry
