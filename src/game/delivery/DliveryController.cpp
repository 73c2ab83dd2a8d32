#include "game/delivery/DliveryController.h"

#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/navigation/RouteLine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/customers/CustomerSpawner.h"
#include "game/delivery/DeliverOrder.h"
#include "game/delivery/VehicleEnterExit.h"
#include "game/hud/GameplayUI.h"
#include "game/hud/ShowMsgHandler.h"
#include "game/services/AdsManager.h"
#include "game/services/AnalyticsManager.h"
#include "game/shop/BoxHandler.h"
#include "game/shop/OnScreenView.h"
#include "game/state/Developer.h"
#include "game/state/GameEvents.h"
#include "game/state/GameManager.h"
#include "game/state/GameReferance.h"
#include "game/state/Interruptions.h"
#include "game/state/MarketProducts.h"
#include "game/state/SaveSystem.h"
#include "game/tutorial/TutorailMadeBykelm.h"

namespace pantry {
namespace {

constexpr std::size_t mostLines = 2;

} // namespace

std::string crateAdvice() {
    return "Pick up the " + highlighted("Crate from bicycle") + ", let's deliver the groceries";
}

void DliveryController::onCreate() {
    if (!Instance)
        Instance = this;
}

/// A call comes up only when an order could be made of what is on the shelves. The lessons see to the stock themselves.
bool DliveryController::couldFillAnOrder() {
    return !tutorialDone() || !ShopController::Instace->isOutOfStock();
}

/// A sale, the store's screen or the price panel: a card that came up now would take a press meant for one of them.
bool DliveryController::isBusyAtStation() {
    return isMidTask();
}

/// The phone rings a moment before its card can be answered, but the card of time running out takes a press at once:
/// it waits for the next shopper's sale too, who is on the way to the counter.
bool DliveryController::isTimeUpHeldBack() {
    return isBusyAtStation() || isBetweenSales();
}

void DliveryController::onFrame() {
    if (callIsWaiting && !isBusyAtStation()) {
        callIsWaiting = false;
        showOrderPanel();
    }
    if (timeUpIsWaiting && !isTimeUpHeldBack()) {
        timeUpIsWaiting = false;
        if (isOrderPlaced && WarnTime == 0)
            onTimeUp();
    }
    // The shelves can run bare while the phone rings: the caller then hangs up, so that no empty order is taken.
    if (DliveryCall_Panel->isShown() && !couldFillAnOrder())
        DliveryCall_Panel->hide();
    if (Direction) {
        Arrow->setRotation(facing(level(Direction->position() - Arrow->position())));
        Cycle->get<RouteLine>().destination = Direction;
    }
    if (Developer::keys && input().keyboard('o').down)
        showOrderPanel();
}

void DliveryController::showOrderPanel() {
    if (isOrderPlaced || !couldFillAnOrder())
        return DliveryCall_Panel->hide();
    if (isBusyAtStation()) {
        callIsWaiting = true;
        return;
    }
    DliveryCall_Panel->show();
}

void DliveryController::OnCallAccept() {
    if (!couldFillAnOrder())
        return DliveryCall_Panel->hide();
    if (std::exchange(isOrderPlaced, true))
        return;
    orderAccepted.raise();
    DliveryCall_Panel->hide();
    DeliveryCreateArrow->show();
    LastWarning = timeUpIsWaiting = false;
    WarningText->text.clear();
    BoxForDelivery->CanPickup = true;
    BoxForDelivery->setSolid(true);
    OnOrder();
    Cancelbtton->show(); // Whether or not the countdown starts now, the order can be called off.

    Timer = CustomerSpawner::instance->waitingCustomer.empty();
    if (Timer) {
        WarnTime = secondsToSetOut;
        DeliveryTimer();
    }
    if (tutorialDone()) {
        ShowMsgHandler::instance->ShowPickUpBucket = true;
        refreshObjective();
    }
    reportEvent("beta_Delivery_accepted");
}

void DliveryController::NoDelivery() {
    isOrderPlaced = false;
    BoxForDelivery->CanPickup = false;
    DliveryCall_Panel->hide();
    CustomerSpawner::instance->TotalCustomerCounter = 0;
    GameEvents::ItemPick = 0;
    reportEvent("beta_Delivery_ignored");
    orderEnded.raise();
}

// After the tap that turned the call down, when the player is free again.
void DliveryController::NodeliveyAd() {
    if (AdsManager::Insatance && GameManager::Instance)
        GameManager::Instance->showInterstitialWhenFree();
}

void DliveryController::OnOrder() {
    DliveryOrder = ShopController::Instace->countStock();
    logInfo("{} Available Counters", DliveryOrder.size());
    if (DliveryOrder.size() > mostLines) {
        dice().shuffle(DliveryOrder);
        DliveryOrder.resize(mostLines);
    }
    logInfo("AvailableItems Counters");
    for (AvailableItems& line : DliveryOrder)
        line.quantity = line.quantity >= 4 ? dice().integer(1, 3) : 1;
    CheckDeliverData();
}

void DliveryController::CheckDeliverData() {
    for (const AvailableItems& line : DliveryOrder) {
        const ShopProduct& entry = marketProducts->entry(line.shopItem);
        if (std::ranges::count(activeOrders, line.shopItem, &ActiveOrders::item) == 0)
            activeOrders.push_back({line.shopItem, entry.img_ProductImage, entry.Name, line.quantity});
    }
    if (!DliveryOrder.empty())
        OrderUIUpdate();
}

void DliveryController::OrderUIUpdate() {
    if (!OrderPanel->isActive()) {
        PreOrderPanel->show();
        OrderPanel->hide();
    }
    for (std::size_t i = 0; i < PreOrders.size(); ++i)
        PreOrders[i]->setShown(i < activeOrders.size());
    for (std::size_t i = 0; i < activeOrders.size(); ++i) {
        const ActiveOrders& line = activeOrders[i];
        Orders.at(i)->show();
        img_Order.at(i)->picture = img_PreOrder.at(i)->picture = line.img_Order;
        txt_OrderName.at(i)->text = txt_PreOrderName.at(i)->text = line.OrderName;
        txt_OrderQuantity.at(i)->text = txt_PreOrderQuantity.at(i)->text = std::to_string(line.OrderQuantity);
    }
}

void DliveryController::DeliveryTimer() {
    Cancelbtton->show();
    if (!countdown.running())
        countdown = every(1, &DliveryController::WarningTextRepeat);
}

void DliveryController::WarningTextRepeat() {
    if (!Timer || OrderDelivering || WarnTime < 1)
        return WarningText->text.clear();
    WarningText->text = fmt::format("00:{}", --WarnTime);
    if (WarnTime == 0)
        onTimeUp();
}

void DliveryController::onTimeUp() {
    // Its card would cover the keypad, the change or the store's screen, and catch a press meant for them.
    if (isTimeUpHeldBack()) {
        timeUpIsWaiting = true;
        return;
    }
    if (!LastWarning)
        return WarningPanel->show();
    DeleteAllOrders();
    CanceledPanel->show();
}

void DliveryController::Cancelinvoke() {
    countdown.stop();
    WarningText->text.clear();
}

void DliveryController::DeliverConfirm() {
    WarnTime = secondsToSetOut;
    Timer = LastWarning = true;
}

void DliveryController::onQueueEmptied() {
    if (!DeliveryCallProgress || OrderDelivering)
        return;
    Timer = true;
    WarnTime = secondsToSetOut;
    DeliveryTimer();
}

void DliveryController::OnOrderButton() {
    if (OrderDelivering && *DeliverOrder::isOrderDeliver)
        return EndTripPanel->show();
    DeleteAllOrders();
}

/// The goods have been handed over and paid for: the rider is put back at the shop, as at the bicycle's bay.
void DliveryController::endTrip() {
    VehicleEnterExit& spot = *GameReferance::instance->vehicleEnterExit;
    EndTripPanel->hide();
    if (!spot.onBike)
        return;
    hud().OrderCompleted_Panel->hide();
    spot.showRoute(false);
    spot.OnVehicle(false);
}

void DliveryController::DeleteAllOrders() {
    if (!std::exchange(isOrderPlaced, false))
        return;
    VehicleEnterExit& spot = *GameReferance::instance->vehicleEnterExit;
    DeliveryCreateArrow->hide();
    BoxForDelivery->CanPickup = false;
    BoxForDelivery->ClearCrate();
    crateEmptied(); // Its units are thrown away with it.
    DliveryOrder.clear();
    Reset();
    ResetOrder();
    spot.Particle->hide();
    spot.PlaceCrateonCancel();
    UpdateOrderUIAfterDeletion();
    countdown.stop();
    ShowMsgHandler::instance->ShowPickUpBucket = false;
    refreshObjective();

    if (!tutorialDone()) {
        start(GameReferance::instance->tutorailMadeBykelm->DiliverySkiped());
        return;
    }
    spot.showRoute(false);
    spot.OnVehicle(false);
    after(0.3f, &DliveryController::delay);
    reportEvent("beta_Delivery_cancel");
}

void DliveryController::ResetOrder() {
    OrderPanel->hide();
    for (const Ref<Object>& row : Orders) {
        row->get<Image>().color = colors::white;
        row->child(takenMark).hide();
        row->hide();
    }
    isPickedOrder = false;
    activeOrders.clear();
}

void DliveryController::UpdateOrderUIAfterDeletion() {
    for (std::size_t i = 0; i < Orders.size(); ++i) {
        Orders[i]->hide();
        img_Order.at(i)->picture = nullptr;
        txt_OrderName.at(i)->text.clear();
        txt_OrderQuantity.at(i)->text.clear();
    }
    PreOrderPanel->hide();
    OrderPanel->hide();
}

void DliveryController::delay() {
    hud().btn_Checkin->hide();
}

} // namespace pantry
