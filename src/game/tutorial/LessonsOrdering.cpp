/*
 * Teaches restocking: the shelf is emptied, the player orders at a computer, then fetches, unpacks
 * and bins the box that comes. Two lessons lead in, one by the shop's own computer and one by the
 * warehouse; they share runOutOfStock and placeOrder and differ only in how the player is led to a
 * screen. From placeOrder on, each lesson hands over with start(), so the earlier routine ends
 * while the next runs by itself. The lessons save their step near their beginning, and can
 * therefore be entered on a resume as well as from the lesson before.
 */
#include "game/tutorial/TutorailMadeBykelm.h"

#include "engine/core/NumberText.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "game/customers/CustomerSpawner.h"
#include "game/delivery/DliveryController.h"
#include "game/services/AdsManager.h"
#include "game/services/AnalyticsManager.h"
#include "game/shop/ItemSheft.h"
#include "game/state/GameManager.h"
#include "game/state/MarketProducts.h"
#include "game/state/SaveSystem.h"
#include "game/store/UIManager.h"
#include "game/tutorial/Teaching.h"

// The end of the first play: from the first order to the second box.
namespace pantry {

using namespace teaching;

namespace {

/// The order was paid for before a restart, and there is no money for another.
bool cannotOrderAgain() {
    // Both conditions must hold, and the comparison is strict: with a crate price of 50, cash of
    // 49 skips the purchase, while exactly 50 still asks for it.
    return prefs().getInt("FirstOrder") == 1 &&
           SaveSystem::Cash() < GameManager::Instance->marketItems->entry(ShopItem::Flour).CratePrice;
}

bool isAnyBoxComing() {
    // Inactive and emptied boxes do not count, so an empty box left lying about does not hold back
    // a new one.
    const auto isFull = [](const ItemBox* box) { return box->object().isActive() && !box->isEmpty; };
    return prefs().getInt("Flour") > 0 || std::ranges::any_of(world().findAll<ItemBox>(), isFull);
}

} // namespace

// Callers await this, so whatever they wait for next is not looked at until the three seconds are
// over.
Routine TutorailMadeBykelm::pulseSprint() {
    Sprintbtn->setEnabled(true);
    co_await seconds(3);
    Sprintbtn->setEnabled(false);
}

Routine TutorailMadeBykelm::runOutOfStock() {
    // The counter stays closed until placeOrder opens it again.
    setUsable(*CashCounterView, false);
    setUsable(*ShopComputerView, true);
    // Saved ahead of the pause and of ClearShelf, so a quit in between leaves the order lesson on
    // record.
    saveStep(TutorialStep::ResumeTutorialFromOrderPrduct);
    co_await seconds(1);
    ItemShelf->get<ItemSheft>().ClearShelf();
}

Routine TutorailMadeBykelm::ResumeTutorialFromOrderPrductAndroid() {
    co_await runOutOfStock();
    Object& checkIn = hud().btn_Checkin->object();
    ShopCounterArrow->show();
    checkIn.hide();
    checkIn.child(2).show();
    OutofStock();
    co_await pulseSprint();
    co_await untilEntered(ShopComputerView);

    ShopCounterArrow->hide();
    checkIn.child(2).hide();
    co_await placeOrder(highlighted("Order placed! ") + "Your products will be delivered shortly.");
}

Routine TutorailMadeBykelm::ResumeTutorialFromOrderPrduct() {
    co_await runOutOfStock();
    GameManager::Instance->Warehouse->show();
    say("We're out of stock! " + highlighted("Head to the warehouse") + " to restock and bring in new products.");
    MoveToShopPanal->show();
    co_await untilHidden(MoveToShopPanal);
    co_await walkToWarehouse();
    co_await placeOrder("Order placed! " + highlighted("Head back to your shop") +
                        "—your products will be delivered shortly.");
}

// The confirmation is taken by value, which keeps the text in the coroutine's own frame until it
// is spoken after the purchase.
Routine TutorailMadeBykelm::placeOrder(std::string confirmation) {
    reportEvent("beta_tutorial_ShopOrder");
    setUsable(*CashCounterView, true);
    showWalkingRoute(false);
    for (const Ref<Button>& button : ShopBtns)
        button->onClick.clear();

    // When the purchase is skipped, the words and the wait for the truck still follow, so both
    // cases reach the truck lesson.
    if (!cannotOrderAgain())
        co_await fillCartAndBuy();
    say("Exit from Computer");
    co_await seconds(0.5f);

    say(confirmation);
    reportEvent("beta_tutorial_Order_Placed");
    co_await seconds(1);
    say("Good news! The " + highlighted("truck is on its way") + " from the wholesaler, and will be here any minute.");
    Indicator(FirstBox, true);
    co_await seconds(18);
    start(ResumeTutorialFromDiliveryTruck());
}

/// Emptying the cart, as leaving the computer does, takes the player back to choosing.
Routine TutorailMadeBykelm::fillCartAndBuy() {
    // Each round asks for an item and then for the purchase. If the cart is emptied while the buy
    // arrow still shows, bought stays false and the round starts over.
    for (bool bought = false; !bought;) {
        AddCartArrow->show();
        say("Select the " + highlighted("Item"));
        logInfo("{}", trueOrFalse(AddCartArrow->isShown()));
        co_await untilHidden(AddCartArrow);

        say(highlighted("Buy") + " Now !");
        BuyProductArrowArrow->show();
        co_await until([this] { return !BuyProductArrowArrow->isShown() || UIManager::instance->IsCartEmpty(); });
        // Read before the arrow is hidden on the next line; the other way round, an emptied cart
        // would pass for a purchase.
        bought = !BuyProductArrowArrow->isShown();
        BuyProductArrowArrow->hide();
    }
}

Routine TutorailMadeBykelm::ResumeTutorialFromDiliveryTruck() {
    saveStep(TutorialStep::ResumeTutorialFromDiliveryTruck, true);
    say("Let's " + highlighted("stock these items") + " as well! Keep the shop running smoothly.");
    co_await seconds(0); // On a resume the spawner has yet to start.
    CustomerSpawner::instance->CanShop = false;
    co_await seconds(2);

    if (!itemBox && !isAnyBoxComing()) // The one that was paid for has been unpacked ahead of the lesson.
        SpawnBoxAfterresume();
    pointAt(FirstBox, *ArrowCrate, true);
    co_await until([this] { return itemBox && GameEvents::isHoldingItem; });
    pointAt(FirstBox, *ArrowCrate, false);
    reportEvent("beta_tutorial_2nd_Box_Picked");
    co_await unpackSecondBox();
    start(EndTutorialforAndroid());
}

Routine TutorailMadeBykelm::unpackSecondBox() {
    // A box that no longer exists counts as not full, so the first wait also ends if the box is
    // gone before it is emptied.
    const auto isFull = [this] { return itemBox && !itemBox->get<ItemBox>().isEmpty; };
    pointAt(Shelf, *ArrowShelf.at(0), true);
    co_await until([&] { return !isFull(); });
    say(binAdvice());
    reportEvent("beta_tutorial_2nd_Box_Empty");

    // The pointers are chosen anew each frame: a full box leads to the shelf, an empty one to the
    // bin, until itemBox refers to nothing.
    while (itemBox) { // The player may swap the empty box for a full one.
        pointAt(Shelf, *ArrowShelf.at(0), isFull());
        pointAt(Bin, *ArrowDusbin, !isFull());
        co_await nextFrame();
    }
    pointAt(Bin, *ArrowDusbin, false);
}

Routine TutorailMadeBykelm::EndTutorialforAndroid() {
    co_await seconds(2);
    DliveryController::Instance->isPickedOrder = false;
    finishTeaching();
    co_await seconds(0.5f);

    reportEvent("beta_tutorial_Completed");
    restoreDisplay();
    // Leaves the delivery lesson, not this ending, as the step on record.
    saveStep(TutorialStep::ResumeTutorialFromDiliveryComes);
    shopReadyPanel->show();
    co_await untilHidden(shopReadyPanel);
    GameManager::Instance->showInterstitialWhenFree();
    hide();
}

} // namespace pantry
