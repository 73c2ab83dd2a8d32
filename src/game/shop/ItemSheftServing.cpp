/*
 * Serves one shopper at a time at a shelf. Walking into the trigger leads to onPick, which claims
 * the shelf through isPick and starts the PickItem routine. That waits, lets getItems choose a
 * slot, moves the unit to the basket in handOver, and then frees the shelf and sends the shopper
 * onward. A shopper may go home during the waits, so isStillServing is asked before customer is
 * used again after them.
 */
#include "game/shop/ItemSheft.h"

#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "game/customers/Customer.h"
#include "game/customers/CustomerSpawner.h"
#include "game/delivery/DliveryController.h"
#include "game/state/GameManager.h"

namespace pantry {
namespace {

void finishShopping(Customer& shopper) {
    if (shopper.CarryItems.empty()) {
        shopper.FinalDestination();
    } else {
        shopper.OnAnimationStates("Walking");
        shopper.GetNextPoint();
    }
}

/// What is left of the kind has been ordered by phone, and the order could not be filled without it.
bool isSpokenFor(ShopItem kind) {
    const auto unitsIn = [kind](const std::vector<AvailableItems>& lines) {
        const auto line = std::ranges::find(lines, kind, &AvailableItems::shopItem);
        return line == lines.end() ? 0 : line->quantity;
    };
    const int ordered = DliveryController::Instance ? unitsIn(DliveryController::Instance->DliveryOrder) : 0;
    // With 3 ordered, a stock of 4 still lets one go to a shopper, but a stock of 3 is held back.
    // A kind without an order is never held back.
    return ordered > 0 && unitsIn(ShopController::Instace->countStock()) <= ordered;
}

} // namespace

void ItemSheft::onTriggerEnter(Collider& other) {
    if (Customer* shopper = Customer::of(other)) {
        shopper->AtShelf = true;
        onPick(*shopper);
    }
}

void ItemSheft::onTriggerExit(Collider& other) {
    if (Customer* shopper = Customer::of(other))
        shopper->AtShelf = false;
}

void ItemSheft::onPick(Customer& shopper) {
    if (isPick || !shopper.canBeServed())
        return;
    isPick = true;
    customer = shopper;
    shopper.servedBy = this;
    shopper.isStop(true);
    faceShelf();
    start(PickItem());
}

Routine ItemSheft::PickItem() {
    customer->OnAnimationStates("idle");
    co_await seconds(0.5f);
    if (!isStillServing())
        co_return;
    faceShelf();
    customer->OnAnimationStates("pick");

    ItemPlacer* slot = getItems();
    if (!slot) {
        release();
        finishShopping(*customer);
        co_return;
    }
    handOver(*slot);
    // Half a second for each unit carried, the new one included: 1.5 seconds with three.
    co_await seconds(0.5f * float(customer->CarryItems.size()));
    SaveShelfData();
    co_await seconds(2);
    if (!isStillServing())
        co_return;

    // Must come before sendOnward, which may call onPick for this same shelf, and that returns at
    // once while isPick is set.
    release();
    customer->OnAnimationStates("Walking");
    object().get<BoxCollider>().setEnabled(true);
    customer->isStop(false);
    sendOnward(*customer);
}

ItemPlacer* ItemSheft::getItems() {
    // Each row enters with its first slot that has a unit, so a row of ten units counts no more in
    // the draw than a row of one.
    std::vector<ItemPlacer*> frontOfEachRow;
    for (Placers& row : ItemPlacers)
        if (const auto slot = std::ranges::find_if(row.itemPlaces, &ItemPlacer::unit);
            slot != row.itemPlaces.end() && !isSpokenFor(row.shopItem))
            frontOfEachRow.push_back(&*slot);
    return frontOfEachRow.empty() ? nullptr : dice().pick(frontOfEachRow);
}

// The unit and its slot change hands in one go, so that nobody else can take either meanwhile.
void ItemSheft::handOver(ItemPlacer& slot) {
    // The slot must have a unit, as those from getItems do. The basket's size before the unit is
    // added is the number of its anchor: the first unit goes to anchor 0. A basket with no anchor
    // left makes at() throw.
    Object& unit = *slot.unit();
    unit.attachTo(*customer->placePosition.at(customer->CarryItems.size()));
    if (Collider* collider = unit.find<Collider>())
        collider->setEnabled(false);
    customer->CarryItems.emplace_back(slot.shopItem, unit, slot.price);
    slot.isEmpty = true;
    // The shelf and the basket are saved in the same frame, so that the unit is never in both or in neither.
    save();
    GameManager::Instance->basketFilled(*customer);
}

/// Lets go of a shopper who has been sent home meanwhile.
bool ItemSheft::isStillServing() {
    if (!customer || customer->isLeaving())
        release();
    return isPick;
}

// Leaves customer set, since PickItem still uses it after the release.
void ItemSheft::release() {
    isPick = false;
    if (customer)
        customer->servedBy = nullptr;
}

void ItemSheft::faceShelf() const {
    Object& shopper = customer->object();
    shopper.setRotation(facing(level(object().position() - shopper.position())));
}

void ItemSheft::sendOnward(Customer& shopper) {
    // The last shelf visit is made at 1: a shopper who starts at 3 goes on after the first two
    // servings, at 3 and 2, and stops after the third.
    if (shopper.pickProductCounter <= 1 || !shopper.canBeServed())
        return shopper.GetNextPoint();
    --shopper.pickProductCounter;

    const auto next = CustomerSpawner::instance->GetPosition();
    if (!next)
        return shopper.GetNextPoint();
    // The shopper already stands here, so the next serving starts directly instead of with a walk
    // into the trigger.
    if (next->ID == ID)
        return onPick(shopper);

    logInfo("Customer ChangePosition at Shelf");
    if (const auto elsewhere = CustomerSpawner::instance->GetChangePosition(ID))
        return shopper.SetDestination(elsewhere->pos);
    logInfo("GetNextPoint----");
    finishShopping(shopper);
}

} // namespace pantry
