/*
 * Plays the hand-over at a house and pays for the order. Enabling the component arms the trigger
 * and spawns a recipient; the bicycle's arrival starts OnReached, which swaps the ridden bicycle
 * for a scene at the door and shows the receipt. That coroutine then waits on isCollect, which
 * OnCollect sets when the player takes the money, while the pay itself is booked in OnCollect.
 * Afterwards riding resumes, the order is closed, and the recipient walks home on their own
 * component's coroutine.
 */
#include "game/delivery/DeliverOrder.h"

#include "engine/animation/Animator.h"
#include "engine/animation/PathFollower.h"
#include "engine/core/NumberText.h"
#include "engine/core/Random.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/bicycle/BicycleController.h"
#include "game/bicycle/BicycleStatus.h"
#include "game/delivery/DliveryController.h"
#include "game/hud/GameplayUI.h"
#include "game/services/AnalyticsManager.h"
#include "game/shop/BoxHandler.h"
#include "game/state/GameEvents.h"
#include "game/state/GameManager.h"
#include "game/state/LevelUpgradeHandler.h"
#include "game/state/MarketProducts.h"

namespace pantry {
namespace {

constexpr float levelPoints = 3;
/// The game's time scale while the receipt waits.
constexpr float allButStopped = 0.000001f;

} // namespace

void DeliveryCustomer::onEnable() {
    anim = object().get<Animator>();
    splineFollower = object().get<PathFollower>();
    splineFollower->path = splineComputer;
    // The follower stays off so that the recipient waits at the door until FinalDestination
    // switches it on.
    splineFollower->setEnabled(false);
}

Routine DeliveryCustomer::FinalDestination() {
    co_await seconds(3);
    // DeliverOrder fills in splineComputer after the spawn, which may be later than onEnable, so
    // the path is assigned again here.
    splineFollower->path = splineComputer;
    splineFollower->setEnabled(true);
    anim->play("Walking");
    after(25, &DeliveryCustomer::DestroyObject);
}

void DeliverOrder::onEnable() {
    isOrderDeliver = isCollect = false;
    object().get<BoxCollider>().setEnabled(true);
    Particles->show();

    Customer = dice().pick(Customers).spawn(Current_CustomerPosition->pose());
    C_Anim = Customer->get<Animator>();
    deliveryCustomer = Customer->get<DeliveryCustomer>();
    deliveryCustomer->splineComputer = splineComputer;
    deliveryCashHandler = Customer->find<DeliveryCashHandler>();
    btn_Collect->onClick.listen(*this, &DeliverOrder::OnCollect);
}

void DeliverOrder::onDisable() {
    if (Customer)
        Customer->destroy();
    btn_Collect->onClick.forget(*this);
}

void DeliverOrder::onTriggerEnter(Collider& other) {
    // Several parts of the bicycle can cross the line in the same step.
    if (other.object().tag != "bicycle" || !object().get<BoxCollider>().isEnabled())
        return;
    logInfo("{}", other.object().name);
    arrive();
}

void DeliverOrder::onTriggerExit(Collider& other) {
    if (other.object().tag == "bicycle")
        hud().ParkingImage->hide();
}

void DeliverOrder::arrive() {
    hud().ParkingImage->fillAmount = 0;
    hud().ParkingImage->hide();
    object().child(0).hide();
    // The disabled collider doubles as the "already arrived" flag that onTriggerEnter tests;
    // onEnable arms it again for the next order.
    object().get<BoxCollider>().setEnabled(false);
    start(OnReached());
}

Routine DeliverOrder::OnReached() {
    DliveryController& delivery = *DliveryController::Instance;
    arrived.raise();
    Particles->hide();
    Vehicle->get<TarvoScripts::BicycleStatus>().putRiderBack();
    // Riding is switched off first, so that the controller is disabled and the body kinematic by
    // the time the vehicle is moved to its parking spot.
    setRiding(false);
    Vehicle->placeAt(*BiCycle);
    standIn = mainCharacter.at(0).spawnOn(*playerPosition);
    P_Anim = standIn->get<Animator>();
    boxhandler->ClearCrate();
    Customer->placeAt(*CustomerPosition);
    C_Anim->play("Idle");
    co_await seconds(1);

    playExchange();
    co_await seconds(4);

    gameClock().scale = allButStopped;
    showReceipt();
    // The game stays all but stopped until OnCollect sets the flag. It is cleared again below,
    // once the scale is back to 1.
    co_await until([this] { return isCollect; });

    gameClock().scale = 1;
    isCollect = false;
    ReciptPanel->hide();
    setAllShown(TotalProducts, false);
    playExchange();
    co_await seconds(2);

    ShopPoint->show();
    delivery.Direction = ShopPoint;
    setRiding(true);
    // It has to last until here, because playExchange animates it and OnCollect looks for the
    // parcel below it.
    standIn->destroy();
    delivery.ResetOrder();
    co_await seconds(0.5f);

    GameManager::AdsFunction.raise();
    co_await seconds(0.5f);

    delivery.OnOrderCompleted(true);
    isOrderDeliver = true;
    departed.raise();
    reportEvent("beta_Delivery_Completed");
}

// One switch for two exclusive sets: the rider, the cycle controls and a simulated body while
// riding, or the door camera and the parked bicycle with a kinematic body otherwise.
void DeliverOrder::setRiding(bool riding) const {
    Camera->setShown(!riding);
    BiCycle->setShown(!riding);
    BiCyclist->setShown(riding);
    hud().CycleControl->setShown(riding);
    Vehicle->get<TarvoScripts::BicycleController>().setEnabled(riding);
    Vehicle->get<Body>().isKinematic = !riding;
}

void DeliverOrder::playExchange() const {
    P_Anim->play("Pick");
    C_Anim->play("Pick");
}

void DeliverOrder::showReceipt() {
    const DliveryController& delivery = *DliveryController::Instance;
    ReciptPanel->show();
    delivery.DoubleRewardBttn->interactable = true;

    Cents TotalPrice;
    // Order line i fills row i of every receipt list, so each list needs at least as many rows as
    // there are active orders; at() throws when one is too short.
    for (std::size_t i = 0; i < delivery.activeOrders.size(); ++i) {
        const ActiveOrders& line = delivery.activeOrders[i];
        // The price becomes cents before it is multiplied, so the line total is exactly the
        // printed price times the quantity. Three at 1.50 and two at 0.80 give 4.50 and 1.60; with
        // a delivery charge of 5 the total is 11.10.
        const Cents price = Cents::of(marketProducts->entry(line.item).Price);
        const Cents lineTotal = price * line.OrderQuantity;
        TotalProducts.at(i)->show();
        img_Product.at(i)->picture = line.img_Order;
        txt_ProductName.at(i)->text = line.OrderName;
        txt_ProductQuantity.at(i)->text = std::to_string(line.OrderQuantity);
        txt_ProductPrice.at(i)->text = toFixed(price);
        txt_ProductTotalPrice.at(i)->text = toFixed(lineTotal);
        TotalPrice += lineTotal;
    }
    TotalCollect = TotalPrice + Cents::of(deliveryCharges);
    txt_DeliveryCharges->text = toFixed(deliveryCharges);
    txt_TotalPrice->text = toFixed(TotalCollect);
}

void DeliverOrder::OnCollect() {
    // A second click before OnReached clears the flag returns here, so that the order is not paid
    // twice.
    if (std::exchange(isCollect, true))
        return;
    // CustomerSpawner::pollDeliveryCall needs this count to reach visitsPerCall, so zeroing it
    // holds back the next call until five more are counted.
    GameEvents::ItemPick = 0;
    if (deliveryCashHandler) {
        deliveryCashHandler->Cash->hide();
        deliveryCashHandler->Parcel->show();
    }
    // The parcel shown in the recipient's hands above is hidden in the player's, so that it seems
    // to change hands.
    if (Object* handedOver = standIn->findBelow("Parcel"))
        handedOver->hide();
    // The pay, the points and the end of the crate's units are saved in one frame: leaving gives all or none.
    LevelUpgradeHandler::instance->Update_Lvl(levelPoints);
    GameManager::_shopLevel.raise("Delivery", 1.f);
    hud().UpdateCash(TotalCollect);
    DliveryController::Instance->crateEmptied();
    paid.raise();
    // Started on the recipient's own component, not on this one. Its opening wait of 3 seconds
    // outlasts the 2 seconds that OnReached gives the second exchange, so they do not walk off in
    // the middle of it.
    deliveryCustomer->start(deliveryCustomer->FinalDestination());
}

} // namespace pantry
