#include "game/tutorial/TutorailMadeBykelm.h"

#include "engine/core/NumberText.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/customers/Customer.h"
#include "game/customers/CustomerSpawner.h"
#include "game/delivery/DliveryController.h"
#include "game/services/AdsManager.h"
#include "game/services/AnalyticsManager.h"
#include "game/shop/ItemSheft.h"
#include "game/shop/ShopOpenClose.h"
#include "game/state/MarketProducts.h"
#include "game/state/SaveSystem.h"
#include "game/tutorial/Teaching.h"

// The second half of the first play: from opening the door to the second box.
namespace pantry {

using namespace teaching;

namespace {

/// Nothing is on the shelves and nobody is left to pay, as happens after a restart in the middle of the lesson.
bool isSoldOut() {
    const auto isShopping = [](const Customer* shopper) { return shopper->EnterAtShop && !shopper->isLeaving(); };
    return CustomerSpawner::instance->waitingCustomer.empty() && ShopController::Instace->isOutOfStock() &&
           std::ranges::none_of(world().findAll<Customer>(), isShopping);
}

/// The order was paid for before a restart, and there is no money for another.
bool cannotOrderAgain() {
    return prefs().getInt("FirstOrder") == 1 &&
           SaveSystem::Cash() < GameManager::Instance->marketItems->entry(ShopItem::Flour).CratePrice;
}

bool isAnyBoxComing() {
    const auto isFull = [](const ItemBox* box) { return box->object().isActive() && !box->isEmpty; };
    return prefs().getInt("Flour") > 0 || std::ranges::any_of(world().findAll<ItemBox>(), isFull);
}

} // namespace

Routine TutorailMadeBykelm::ResumeTutoralFromGotoCashCounter() {
    setUsable(*GameReferance::instance->shopOpenClose, true);
    setUsable(*ShopComputerView, false);
    saveStep(TutorialStep::ResumeTutoralFromGotoCashCounter);
    co_await seconds(1);

    ShopOpenArrow->show();
    ShopCheckInpartical->show();
    Indicator(DoorSign, true);
    say("Here we go! Time to " + highlighted("open the store") + ", and watch the customers pour in.");
    co_await until([] { return bool(ShopOpenClose::isOpen); });
    ShopOpenArrow->hide();
    reportEvent("beta_tutorial_Shop_Opened");
    co_await seconds(1);

    Cam_Focus(NextTask::CashCounter);
    ShopCheckInpartical->show();
    Indicator(DoorSign, false);
    co_await seconds(1);

    CashCounterArrow->show();
    Indicator(Counter, true);
    say(highlighted("Move towards cash counter") + ", Check in to serve the customer's.");
    co_await untilEntered(CashCounterView);

    atCounterDeal = true;
    Indicator(Counter, false);
    CashCounterArrow->hide();
    say(highlighted("Wait for customers") + " and deal them");
    reportEvent("beta_tutorial_Counter_In");
    co_await untilAtCounter([this] { return CustomerSpawner::instance->TotalCustomerCounter > 1 && taptoScancetxt; });
    if (taptoScancetxt)
        co_await explainCheckout();

    co_await untilAtCounter([this] { return costumerdeelcounter > 0; });
    reportEvent("beta_tutorial_Checked_1");
    saveStep(TutorialStep::ResumeTutorialFromOrderPrduct);
    co_await untilAtCounter([this] { return costumerdeelcounter > 1; });
    reportEvent("beta_tutorial_Checked_2");
    co_await untilAtCounter([this] { return costumerdeelcounter > 2; });
    reportEvent("beta_tutorial_Checkout_all");

    SkipButton->hide();
    OutofStock();
    co_await leaveCounter();
    startOrderLesson();
}

Wait TutorailMadeBykelm::untilAtCounter(std::function<bool()> happened) {
    return until([this, happened = std::move(happened)] { return happened() || counterSkipped || isSoldOut(); });
}

Routine TutorailMadeBykelm::explainCheckout() {
    SkipButton->show();
    say(highlighted("Learn how to deal ") + "with customers");
    co_await seconds(1);
    co_await pointOut(0, "Tap items to Scan ");
    co_await seconds(2);

    co_await untilAtCounter([this] { return receviecashtxt; });
    co_await pointOut(1, CheckForCashOrCard ? "Receive Cash! " : "Scan Card! ");
}

Routine TutorailMadeBykelm::pointOut(int hand, std::string caption) {
    if (counterSkipped)
        co_return;
    PopUpInfoText->text = std::move(caption);
    PopUpInfoText->show();
    TapPointerhand.at(hand)->show();
    co_await seconds(3);
    PopUpInfoText->hide();
    TapPointerhand.at(hand)->hide();
}

Routine TutorailMadeBykelm::leaveCounter() {
    CloseCashCounterArrow->show();
    co_await until([this] { return !CloseCashCounterArrow->isShown() || !CashCounterView->isView; });
    CloseCashCounterArrow->hide();
}

Routine TutorailMadeBykelm::pulseSprint() {
    Sprintbtn->setEnabled(true);
    co_await seconds(3);
    Sprintbtn->setEnabled(false);
}

Routine TutorailMadeBykelm::runOutOfStock() {
    setUsable(*CashCounterView, false);
    setUsable(*ShopComputerView, true);
    saveStep(TutorialStep::ResumeTutorialFromOrderPrduct);
    co_await seconds(1);
    ItemShelf->get<ItemSheft>().ClearShelf();
}

Routine TutorailMadeBykelm::ResumeTutorialFromOrderPrductAndroid() {
    co_await runOutOfStock();
    Object& checkIn = GameplayUI::instance->btn_Checkin->object();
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

Routine TutorailMadeBykelm::placeOrder(std::string confirmation) {
    reportEvent("beta_tutorial_ShopOrder");
    setUsable(*CashCounterView, true);
    showWalkingRoute(false);
    for (const Ref<Button>& button : ShopBtns)
        button->onClick.clear();

    if (!cannotOrderAgain()) {
        AddCartArrow->show();
        say("Select the " + highlighted("Item"));
        logInfo("{}", trueOrFalse(AddCartArrow->isShown()));
        co_await untilHidden(AddCartArrow);

        say(highlighted("Buy") + " Now !");
        BuyProductArrowArrow->show();
        co_await untilHidden(BuyProductArrowArrow);
    }
    say("Exit from Computer");
    co_await seconds(0.5f);

    say(confirmation);
    reportEvent("beta_tutorial_Order_Placed");
    co_await seconds(1);
    say("Good news! The " + highlighted("truck has been dispatched") +
        " from the shop and will arrive any minute now.");
    co_await seconds(18);
    start(ResumeTutorialFromDiliveryTruck());
}

Routine TutorailMadeBykelm::ResumeTutorialFromDiliveryTruck() {
    saveStep(TutorialStep::ResumeTutorialFromDiliveryTruck);
    say("Let's " + highlighted("stock these items") + " as well! Keep the shop running smoothly.");
    co_await seconds(0); // On a resume the spawner has yet to start.
    CustomerSpawner::instance->CanShop = false;
    co_await seconds(2);

    if (!itemBox && !isAnyBoxComing()) // The one that was paid for has been unpacked ahead of the lesson.
        SpawnBoxAfterresume();
    co_await until([this] { return itemBox && GameEvents::isHoldingItem; });
    reportEvent("beta_tutorial_2nd_Box_Picked");
    co_await until([this] { return !itemBox || itemBox->get<ItemBox>().isEmpty; });

    say(binAdvice());
    reportEvent("beta_tutorial_2nd_Box_Empty");
    co_await until([this] { return !itemBox; });
    start(EndTutorialforAndroid());
}

Routine TutorailMadeBykelm::EndTutorialforAndroid() {
    co_await seconds(2);
    DliveryController::Instance->isPickedOrder = false;
    finishTeaching();
    co_await seconds(0.5f);

    reportEvent("beta_tutorial_Completed");
    restoreDisplay();
    saveStep(TutorialStep::ResumeTutorialFromDiliveryComes);
    showInterstitial();
    hide();
}

} // namespace pantry
