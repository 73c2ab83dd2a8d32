/*
 * Plays sales at the till from the shopper's arrival to its leaving, and checks what may interrupt
 * them. A sale has a fixed order: a shopper queues, its goods are laid down and scanned, the card
 * or cash panel opens, an amount is entered, and OnBill settles it or refuses it. The later
 * fixtures raise an ad, a phone call or the end of a delivery's countdown at chosen points of that
 * order, and expect each to hold back until the payment is over. The sums rest on a purse of 10
 * and, where it is set, a flour price of 7.35.
 */
#include "game/trade/TradeTest.h"

#include "engine/animation/Animator.h"
#include "engine/audio/Audio.h"
#include "engine/core/NumberText.h"
#include "engine/input/Keys.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshView.h"
#include "game/delivery/DliveryController.h"
#include "playtest/Delivering.h"
#include "playtest/Saves.h"
#include "playtest/Shopkeeping.h"

namespace pantry {
namespace {

using enum ShopItem;

class Checkout : public TradeTest {
protected:
    void SetUp() override {
        begin();
        standAtCounter();
        player.wait(3.5f);
        // A set price keeps the expected sums independent of the catalogue.
        manager().marketItems->entry(Flour).Price = 7.35f;
    }
};

TEST_F(Checkout, ACardIsAcceptedOnlyForTheBillAndOnlyOnce) {
    const Ref<Customer> shopper = queueShopper();
    scanNext();
    EXPECT_EQ(payment().txt_PayableAmmount->text, "7.35$");
    till().AutoScanCard();
    EXPECT_FALSE(hud().CounterLeave->isShown());

    int adOccasions = 0;
    // Counts from here on, so what the scan may have raised is left out.
    GameManager::AdsFunction.listen(till(), [&] { ++adOccasions; });
    LogRecorder log;
    // One amount that is short of the bill by 0.05, and three that are not numbers as they stand.
    // All four are refused and anger the shopper, but the log line comes just three times.
    for (const char* entry : {"7.3", "", ".", "1..2"}) {
        enterOnKeypad(entry);
        payment().OnBill();
        EXPECT_FALSE(shopper->isCustomerDeal) << entry;
        EXPECT_TRUE(shopper->anim->stateName().starts_with("Angry"));
    }
    EXPECT_EQ(log.count("Invalid card amount entered."), 3);

    enterOnKeypad("7.35");
    payment().OnBill();
    // A second press on a bill already paid must not credit it again: the purse goes from 10 to
    // 17.35, not to 24.70.
    payment().OnBill();
    EXPECT_FLOAT_EQ(SaveSystem::Cash(), 17.35f);
    EXPECT_FLOAT_EQ(prefs().getFloat("INCOME"), 7.35f);
    EXPECT_EQ(prefs().getInt("SATISFIED_CUSTOMER"), 1);
    // As many occasions as presses of OnBill: four refused, one accepted and one repeated.
    EXPECT_EQ(adOccasions, 6);

    player.wait(1.2f);
    EXPECT_TRUE(shopper->isLeaving() && shopper->Bag->isShown());
    // The card is an object of its own, and the reference turns empty once that is destroyed.
    EXPECT_FALSE(shopper->CreditCard);
    EXPECT_TRUE(hud().CounterLeave->isShown());
}

/// Every sixth occasion brings an interstitial, announced by a notice.
class AdBreak : public TradeTest {
protected:
    void SetUp() override {
        begin([] { saveStockedShelf("Shelf_Pantry", {Flour}); });
        standAtCounter();
        player.wait(3.5f);
        manager().marketItems->entry(Flour).Price = 7.35f;
        // The tests have to see the notice and the ad, and sit through the ad themselves, so the
        // player must not deal with them on its own.
        player.handlesInterruptions = false;
    }
    void bringSixthOccasion() {
        // Raised directly, without six sales, so that a test can choose the moment at which the ad
        // falls due.
        for (int occasion = 0; occasion < 6; ++occasion)
            GameManager::AdsFunction.raise();
        player.frame();
    }
    bool isAnnounced() const { return manager().ShowAdsCanv->isShown(); }
    bool adIsUp() const { return player.sees("FullScreenAd"); }
};

TEST_F(AdBreak, TheAdWaitsUntilThePaymentIsOverAndTheCounterLeft) {
    queueShopper();
    scanNext();
    till().AutoScanCard();
    bringSixthOccasion();
    EXPECT_TRUE(isAnnounced());
    // Left one digit short on purpose: the payment stays open through the wait, and the later "5"
    // completes it to 7.35, which shows that the entry was not disturbed.
    enterOnKeypad("7.3");
    player.wait(6);
    EXPECT_FALSE(adIsUp()) << "during the payment";
    EXPECT_EQ(payment().txt_CardAmmount->text, "7.3");
    EXPECT_TRUE(isAnnounced()) << "the notice stays up until the ad";

    payment().Card_Buttons("5");
    payment().OnBill();
    player.wait(4);
    EXPECT_FALSE(adIsUp()) << "at the counter, where the next tap may be its Leave";
    leaveStation(player);
    player.waitUntil("the ad", [&] { return adIsUp(); }, 4);
    player.sitThroughAd();
    EXPECT_FALSE(isAnnounced());
}

TEST_F(AdBreak, TheAdWaitsForTheCallToBeAnsweredAndForTheHandsToBeStill) {
    leaveStation(player);
    DliveryController::Instance->showOrderPanel();
    player.waitUntil("the call", phoneIsRinging, 3);
    // The ad falls due while the phone already rings, so here even the notice has to hold back
    // until the call is declined.
    bringSixthOccasion();
    player.wait(5);
    EXPECT_FALSE(adIsUp()) << "over the call";
    EXPECT_FALSE(isAnnounced()) << "nor its notice, which would lie over the card";
    player.wait(1);
    player.tap("DeclineBtn");
    player.frame();
    EXPECT_TRUE(isAnnounced());

    player.pushStick({0, 1});
    player.wait(4);
    EXPECT_FALSE(adIsUp()) << "under the walking thumb";
    player.releaseStick();
    // One second of stillness is too short for the ad; it has to come within the two after that.
    player.wait(1);
    EXPECT_FALSE(adIsUp()) << "the moment the thumb lifts";
    player.waitUntil("the ad", [&] { return adIsUp(); }, 2);
}

TEST_F(AdBreak, TheNoticeGivesWayToTheStoreAtOnceAndComesBackForItsFullTimeAfter) {
    leaveStation(player);
    player.wait(1);
    bringSixthOccasion();
    ASSERT_TRUE(isAnnounced());
    // The notice stands for a second before the store opens. That second must not be counted when
    // it comes back, which the wait of 2.5 seconds below checks.
    player.wait(1);
    computerStation().OnBuyerScreen();
    player.frame();
    EXPECT_FALSE(isAnnounced()) << "over the store's screen, in its first seconds";
    player.waitFor(hud().Computer_UI);
    player.wait(4);
    EXPECT_FALSE(isAnnounced() || adIsUp()) << "at the store";

    leaveStation(player);
    player.waitUntil("the notice", [&] { return isAnnounced(); }, 2);
    player.wait(2.5f);
    EXPECT_FALSE(adIsUp()) << "before the notice has stood its time again";
    player.waitUntil("the ad", [&] { return adIsUp(); }, 3);
}

TEST_F(Checkout, TheKeyboardTypesTheAmountAndItsCommaIsThePoint) {
    const Ref<Customer> shopper = queueShopper();
    scanNext();
    till().AutoScanCard();
    player.wait(0.5f);
    // The keys go in as character codes, and the comma has to show as a point, since the bill is
    // compared with 7.35.
    for (const int key : {'7', ',', '3', '5'})
        player.pressKey(key);
    EXPECT_EQ(payment().txt_CardAmmount->text, "7.35");
    player.pressKey(keys::enter);
    EXPECT_TRUE(shopper->isCustomerDeal);
}

TEST_F(Checkout, ChangeMayBeExactOrUpToATenthTooMuch) {
    struct Case {
        std::vector<const char*> pieces;
        bool accepted;
        std::string_view reaction;
    };
    // The change due is 2.65, and a tenth more is 2.915. In order the pieces make 2.50, too
    // little; 3.00, too much; 2.65, exact; 2.90, just within the tenth; and 2.66, a cent over. The
    // two that are over but accepted get different reactions.
    const Case cases[] = {
        {{"1", "1", "0.20", "0.20", "0.10"}, false, "Angry"},
        {{"1", "1", "1"}, false, "Angry"},
        {{"1", "1", "0.20", "0.20", "0.20", "0.05"}, true, "pick 0"},
        {{"1", "1", "0.20", "0.20", "0.20", "0.15", "0.15"}, true, "HappyExtra"},
        {{"1", "1", "0.20", "0.20", "0.20", "0.05", "0.01"}, true, "HappyExtra1"},
    };
    Ref<Customer> shopper;
    for (const Case& each : cases) {
        // A refused shopper stays at the counter and is used for the next case. A new one is
        // called at the start and after each accepted payment.
        if (!shopper || shopper->isCustomerDeal) {
            player.wait(1.5f);
            shopper = queueShopper();
            scanNext();
        }
        till().AutoScanCash();
        // Clears the pieces that a refused case left on the counter, which would otherwise add to
        // this case's sum.
        payment().Reset();
        // The cents of the cash handed over are dropped: 10.9 counts as 10, and 10 less 7.35
        // leaves the 2.65 below.
        payment().ReciviedCash(10.9f);
        ASSERT_EQ(payment().txt_ChangeCashAmmount->text, "2.65");
        for (const char* piece : each.pieces)
            payment().Cash_Button(piece);
        // The sum turns green for the exact change alone, not for an amount that is accepted
        // although it is over.
        EXPECT_EQ(payment().txt_GiveCashAmmount->color == colors::green, each.reaction == "pick 0");

        payment().OnBill();
        const std::string& state = shopper->anim->stateName();
        EXPECT_EQ(shopper->isCustomerDeal, each.accepted);
        // Refusals are compared by their first five letters, because the angry states have longer
        // names that differ.
        EXPECT_EQ(each.accepted ? state : state.substr(0, 5), each.reaction);
    }
    // Three of the five cases are accepted, and each brings in the bill of 7.35. Change given
    // beyond what was due is not taken from the purse.
    EXPECT_NEAR(SaveSystem::Cash(), 10 + 3 * 7.35f, 1e-3);
    player.wait(1.2f);
    EXPECT_FALSE(shopper->CreditCard) << "a card that was not used is taken away too";
}

TEST_F(Checkout, AShopperHoldsOutTheNotesOfTheCashItHandsOver) {
    // The numbers are places in the row of notes 1, 5, 10, 15 and 20, the largest first: 19 is 15
    // and four ones, 27 is 20, 5 and two ones.
    const std::pair<int, std::vector<int>> sums[] = {{3, {0, 0, 0}},        {8, {1, 0, 0, 0}},  {10, {2}},
                                                     {19, {3, 0, 0, 0, 0}}, {27, {4, 1, 0, 0}}, {30, {4, 2}}};
    for (const auto& [dollars, notes] : sums)
        EXPECT_EQ(PaymentHandler::notesMaking(dollars), notes) << dollars;

    // The test does not choose how a shopper pays, so it serves up to twelve and ends at the first
    // who holds out cash. Those with a card are served in full to free the counter for the next.
    for (int served = 0; served < 12; ++served) {
        const Ref<Customer> shopper = queueShopper();
        // Kept from before the scan, to tell the mesh made for the sum from the one the shopper
        // came with.
        const MeshPtr stockFan = shopper->Cash->get<MeshView>().mesh;
        scanNext();
        if (shopper->Cash->isShown()) {
            const float held = shopper->cashHeldOut;
            EXPECT_GT(held, payment().price.dollars());
            EXPECT_EQ(held, std::floor(held));
            EXPECT_NE(shopper->Cash->get<MeshView>().mesh, stockFan) << "the notes were drawn for the sum";
            till().AutoScanCash();
            EXPECT_EQ(payment().txt_ReciviedAmmount->text, toFixed(held)) << "the till takes what was held out";
            return;
        }
        till().AutoScanCard();
        enterOnKeypad(fmt::format("{:.2f}", payment().price.dollars()));
        payment().OnBill();
        player.wait(1.5f);
    }
    FAIL() << "nobody paid in cash";
}

TEST_F(Checkout, TheKeypadHoldsFiveCharactersAndUndoTakesBackTheLastPiece) {
    // The sixth key is ignored: "12.50" already fills the five places.
    for (const char* key : {"1", "2", ".", "5", "0", "9"})
        payment().Card_Buttons(key);
    EXPECT_EQ(payment().txt_CardAmmount->text, "12.50");
    payment().OnDeleteButtonClick();
    EXPECT_EQ(payment().txt_GiveCardAmmount->text, "12.5");
    // Four characters are left, so the fifth removal meets an empty entry, which has to show as
    // 0.00 and not fail.
    for (int i = 0; i < 5; ++i)
        payment().RemoveLastChar();
    EXPECT_EQ(payment().txt_CardAmmount->text, "0.00");

    payment().Cash_Button("5");
    payment().Cash_Button("0.15");
    // Held to see the coin itself go: undoing takes the 0.15 off the sum at once, but the object
    // is given 0.6 seconds to disappear.
    const Ref<Object> coin = payment().CashList.back().cashObj;
    payment().UndoCash();
    EXPECT_EQ(payment().txt_GiveCashAmmount->text, "5.00$");
    player.wait(0.6f);
    EXPECT_FALSE(coin);
}

TEST_F(Checkout, ALessonServesByItselfAndCreditsWhatWasScannedWhateverIsTyped) {
    // Without this key the game counts as being in its lessons, where sales run without a tap.
    prefs().remove("Tutorial");
    LogRecorder log;
    int served = 0;
    // Goes on until the log has shown a card sale and a cash sale, since the test cannot pick
    // which comes.
    for (; log.count("Card Active") == 0 || log.count("Cash Active") == 0; ++served) {
        const Ref<Customer> shopper = queueShopper({Flour, Flour});
        // Empties the entry, which must not matter: each lesson credits the two units scanned,
        // 14.70.
        payment().OnClearButtonClick();
        player.waitUntil("the sale", [&] { return shopper->isLeaving(); }, 30);
    }
    EXPECT_NEAR(SaveSystem::Cash(), 10 + 14.7f * float(served), 1e-3);
}

TEST_F(Checkout, ItFinishesWhenALessonBeginsOrEndsHalfWay) {
    Ref<Customer> shopper = queueShopper({Flour, Flour, Flour});
    awaitGoods();
    tapThing(player, *checkout().CounterObject[1]);
    player.wait(5);
    EXPECT_EQ(till().ProductCounter, 1);
    // Starts a lesson after one unit was scanned by hand. The lesson must go on from there: all
    // three units make 22.05, with the first neither lost nor charged twice.
    prefs().remove("Tutorial");
    player.waitUntil("the sale", [&] { return shopper->isLeaving(); });
    EXPECT_NEAR(prefs().getFloat("INCOME"), 22.05f, 1e-3);

    shopper = queueShopper({Flour, Flour});
    player.waitUntil("the first scan", [] { return till().ProductCounter == 1; });
    // The other way round: the lesson has scanned one unit and ends, and the player taps the
    // second. The bill must hold both, 14.70, and the shopper must then offer to pay.
    prefs().setInt("Tutorial", 1);
    player.wait(3);
    tapThing(player, *checkout().CounterObject[1]);
    player.wait(2);
    EXPECT_EQ(payment().txt_PayableAmmount->text, "14.70$");
    EXPECT_TRUE(shopper->CreditCard->isShown() || shopper->Cash->isShown());
}

TEST_F(Checkout, SendingTheQueueAwayLeavesAWorkingCounter) {
    const Ref<Customer> first = queueShopper({Flour, Flour});
    // Gives the first shopper a start, so that the second queues behind it.
    player.wait(1);
    const Ref<Customer> second = queueShopper();
    scanNext();
    till().AutoScanCash();
    // Called in the middle of a cash payment, the worst moment: the panel has to close, the Leave
    // button to return and the counts to fall to zero, or the counter would stay locked for later
    // shoppers.
    spawner().sendQueueAway();
    EXPECT_EQ(prefs().getInt("CounterCustomer"), 0);
    EXPECT_FALSE(payment().Cash_Panel->isShown());
    EXPECT_TRUE(hud().CounterLeave->isShown());
    player.waitUntil("both to be gone", [&] { return !first && !second; }, 40);
    EXPECT_TRUE(spawner().CanShop);
    EXPECT_EQ(CheckCustomer::instance->TotalCustomer, 0);

    queueShopper();
    chargeNext();
    // One sale on top of the 10, so the two who were sent away paid nothing.
    EXPECT_FLOAT_EQ(SaveSystem::Cash(), 17.35f);
}

// Unlike the fixtures before it, this one leaves the counter unmanned, so that a shopper has to
// wait there.
class CounterWait : public TradeTest {
protected:
    void SetUp() override {
        begin();
        player.wait(3.5f);
    }
};

TEST_F(CounterWait, AShopperRingsUntilTheCashierComesAndThenLaysTheUnitsDownHalfASecondApart) {
    const Ref<Customer> shopper = queueShopper({Flour, Flour, Flour});
    shopper->Basket->show();
    player.waitUntil("the counter", [] { return checkout().isReaced; }, 30);
    int rings = 0;
    // Counts sounds by the clip's name, since other sounds may start in the same time.
    audio().started.listen(till(), [&](const SoundClip& clip) { rings += clip.name == checkout().waitingSound->name; });
    // Two full waits and a second over give two rings, at the end of each wait; the third is not
    // yet due.
    player.wait(2 * checkout().waitingTime + 1);
    EXPECT_EQ(rings, 2);
    EXPECT_TRUE(shopper->Basket->isShown());
    EXPECT_TRUE(checkout().CounterObject.empty());

    standAtCounter();
    // Makes a condition for waitUntil that holds once that many units lie on the counter.
    const auto laid = [](std::size_t units) { return [units] { return checkout().CounterObject.size() == units; }; };
    player.waitUntil("the first unit", laid(1), 5);
    const double first = gameClock().now;
    EXPECT_FALSE(shopper->Basket->isShown());
    player.waitUntil("the last unit", laid(3));
    // The third unit comes two steps of half a second after the first, so 1 second; the shopper
    // counts as done one step later, at 1.5.
    EXPECT_NEAR(gameClock().now - first, 1, 0.1);
    player.waitUntil("all of them", [&] { return shopper->isOnCounter; });
    EXPECT_NEAR(gameClock().now - first, 1.5, 0.1);
}

/// At the till with something on a shelf, so that a call can be taken.
class CallAtTheTill : public TradeTest {
protected:
    void SetUp() override {
        begin([] { saveStockedShelf("Shelf_Pantry", {Flour}); });
        standAtCounter();
        player.wait(3.5f);
    }
};

TEST_F(CallAtTheTill, ACallWaitsForThePaymentAndRingsBeforeItCanBeAnswered) {
    queueShopper();
    scanNext();
    till().AutoScanCard();
    player.wait(0.5f);
    // Asks for a call while the keypad is open. It must be kept, not lost, and ring once the bill
    // is paid.
    DliveryController::Instance->showOrderPanel();
    player.wait(1);
    EXPECT_FALSE(phoneIsRinging()) << "the keypad is in use";

    enterOnKeypad(fmt::format("{:.2f}", payment().price.dollars()));
    payment().OnBill();
    player.waitUntil("the call", phoneIsRinging, 5);
    // The Accept button stays dead for at least half a second after the ringing starts, and works
    // by a full second, so a tap meant for the till does not answer the call.
    player.wait(0.5f);
    EXPECT_FALSE(player.canTap("AcceptBtn")) << "it rings a moment first";
    player.wait(0.5f);
    EXPECT_TRUE(player.canTap("AcceptBtn"));
}

TEST_F(CallAtTheTill, ACallWaitsForTheWholeSaleFromTheShopperReachingTheCounter) {
    queueShopper();
    // The call is asked for as soon as the goods lie on the counter, before any scan, so the whole
    // sale has to hold it back and not just the open keypad.
    awaitGoods();
    DliveryController::Instance->showOrderPanel();
    player.wait(1);
    EXPECT_FALSE(phoneIsRinging()) << "the goods are on the counter";
    scanNext();
    EXPECT_FALSE(phoneIsRinging()) << "the shopper offers to pay";
    till().AutoScanCard();
    enterOnKeypad(fmt::format("{:.2f}", payment().price.dollars()));
    payment().OnBill();
    player.waitUntil("the call", phoneIsRinging, 5);
}

// The countdown can run out while a shopper who came after the order pays: its card, and at the second zero the
// cancel, wait for the payment, so that nothing comes up over the keypad.
TEST_F(CallAtTheTill, TimeRunningOutMidSaleWaitsForThePayment) {
    for (const bool extended : {false, true}) {
        SCOPED_TRACE(extended ? "after the extension" : "at the first zero");
        DliveryController& delivery = *DliveryController::Instance;
        delivery.showOrderPanel();
        acceptCall(player);
        // The extension is offered when the countdown first reaches zero, which takes up to 31
        // seconds. Taking it here makes the zero awaited below the second one.
        if (extended)
            player.tap("MoreTime", 31);
        queueShopper();
        scanNext();
        till().AutoScanCard();
        player.waitUntil("the zero", [&] { return delivery.WarnTime == 0; }, 31);
        // The countdown has ended, yet the order still stands and the till can still charge: the
        // outcome is put off, not dropped.
        player.wait(1);
        EXPECT_TRUE(delivery.isOrderPlaced);
        EXPECT_FALSE(player.sees("OrderWarning") || player.sees("OrderCancelled"));
        EXPECT_TRUE(player.canTap("Keypad/Charge"));

        enterOnKeypad(fmt::format("{:.2f}", payment().price.dollars()));
        payment().OnBill();
        player.wait(0.2f);
        EXPECT_TRUE(player.sees(extended ? "OrderCancelled" : "OrderWarning"));
        // At the first zero the order lives on until the player gives up; at the second it is
        // cancelled without being asked about.
        EXPECT_EQ(delivery.isOrderPlaced, !extended);
        player.tap(extended ? "OrderCancelled/OK" : "GiveUp", 1);
        // Both rounds share one shop, so the queue has to be empty before the next order is
        // placed.
        player.waitUntil("the shopper to leave", [] { return spawner().waitingCustomer.empty(); }, 10);
    }
}

// Between one sale and the next the grocer at the till is about to tap on the next shopper's goods: the card of time
// running out then waits until nobody who has to pay is left coming to the counter.
TEST_F(CallAtTheTill, TimeRunningOutBetweenTwoShoppersWaitsUntilNobodyIsComing) {
    DliveryController& delivery = *DliveryController::Instance;
    delivery.showOrderPanel();
    acceptCall(player);
    queueShopper();
    player.wait(1);
    queueShopper();
    scanNext();
    till().AutoScanCard();
    enterOnKeypad(fmt::format("{:.2f}", payment().price.dollars()));
    payment().OnBill();
    // Cuts the countdown short, so that it runs out just after the first sale, while the second
    // shopper is still walking up.
    delivery.WarnTime = 1;
    player.waitUntil("the zero", [&] { return delivery.WarnTime == 0; }, 2);
    player.waitUntil("the first to leave", [] { return spawner().waitingCustomer.size() == 1; }, 5);
    player.wait(0.5f);
    // Shows that the gap between the sales was really hit: the first shopper has gone and no one
    // stands at the counter, yet the card is held back.
    EXPECT_FALSE(checkout().isReaced) << "the next shopper is still on the way";
    EXPECT_FALSE(player.sees("OrderWarning"));

    scanNext();
    EXPECT_FALSE(player.sees("OrderWarning"));
    till().AutoScanCard();
    enterOnKeypad(fmt::format("{:.2f}", payment().price.dollars()));
    payment().OnBill();
    // With the second bill paid, the card has to come within 0.2 seconds, before that shopper has
    // had time to leave the shop.
    player.wait(0.2f);
    EXPECT_TRUE(player.sees("OrderWarning")) << "nobody who has to pay is left";
}

} // namespace
} // namespace pantry
