/*
 * Serves a shopper who enters the trigger: they are claimed and halted, a coroutine takes one unit
 * off the shelf into their basket, and they are sent walking to the queue. While isPick is set,
 * other shoppers who enter are ignored.
 */
#include "game/customers/CustomerPickProduct.h"

#include "engine/physics/Collider.h"
#include "game/customers/Customer.h"
#include "game/shop/ItemSheft.h"
#include "game/state/GameManager.h"

namespace pantry {

void CustomerPickProduct::onTriggerEnter(Collider& other) {
    Customer* shopper = Customer::of(other);
    if (!shopper || isPick || !shopper->canBeServed())
        return;
    isPick = true;
    customer = shopper;
    customer->servedBy = itemSheft;
    customer->isStop(true);
    logInfo("Function Read Counter");
    start(pickOneUnit());
}

Routine CustomerPickProduct::pickOneUnit() {
    customer->OnAnimationStates("idle");
    co_await seconds(1);
    customer->OnAnimationStates("pick");

    ItemPlacer* slot = itemSheft->getItems();
    if (!slot) {
        sendToQueue();
        co_return;
    }
    Object& unit = *slot->unit();
    customer->CarryItems.emplace_back(slot->shopItem, unit, slot->price);
    unit.hide();
    unit.attachTo(customer->object());
    // Marked before the save and before basketFilled, so that both run with the unit already off
    // the shelf.
    slot->isEmpty = true;
    itemSheft->SaveShelfData();
    GameManager::Instance->basketFilled(*customer);

    co_await seconds(2);
    isPick = false;
    object().get<BoxCollider>().setEnabled(true);
    logInfo("Customer Pick point From Box Collider");
    sendToQueue();
}

void CustomerPickProduct::sendToQueue() {
    // NextCustomerDetector::walkOn leaves a shopper standing while servedBy is set, so it is
    // cleared before they walk.
    customer->servedBy = nullptr;
    customer->OnAnimationStates("Walking");
    customer->isStop(false);
    customer->GetNextPoint();
}

} // namespace pantry
