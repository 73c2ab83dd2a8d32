/*
 * Plays a delivery from the phone call to the ride home as a person would, by looking, walking and
 * tapping, and reads the game's state only to know when to go on. An order is first taken with
 * workUntilAnOrderIsTaken or acceptCall. After that deliverOrder runs the whole trip: setOut
 * fetches, fills and loads the crate and mounts the bicycle, then come the ride out, the receipt
 * and the ride back. Calls can also be met by reflexes, which act whenever their condition holds
 * while the player does something else.
 */
#include "playtest/Delivering.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/delivery/DeliverOrder.h"
#include "game/delivery/DliveryController.h"
#include "game/delivery/VehicleEnterExit.h"
#include "game/hud/GameplayUI.h"
#include "game/shop/BoxHandler.h"
#include "game/shop/ItemSheft.h"
#include "game/state/GameReferance.h"
#include "game/state/MarketProducts.h"
#include "playtest/Trading.h"

namespace pantry {
namespace {

DeliverOrder& destination() {
    return *GameReferance::instance->deliverOrder;
}

// Buttons and labels share an index, and a button is recognised by the product name its label
// shows. Gives null while the product is not on offer.
Object* takeButtonFor(ShopItem kind) {
    const DliveryController& order = deliveries();
    for (std::size_t i = 0; i < order.btn_getItem.size(); ++i)
        if (order.btn_getItem[i]->isShown() && order.txt_getItem[i]->text == order.marketProducts->entry(kind).Name)
            return order.btn_getItem[i].get();
    return nullptr;
}

} // namespace

DliveryController& deliveries() {
    return *DliveryController::Instance;
}

VehicleEnterExit& bicycleSpot() {
    return *GameReferance::instance->vehicleEnterExit;
}

// May be asked when there is no delivery controller, which counts as a silent phone.
bool phoneIsRinging() {
    return DliveryController::Instance && deliveries().DliveryCall_Panel->isShown();
}

// A ringing call does not count while the day's report, the level card or the price panel is up.
bool callIsInTheWay(const Player& player) {
    return phoneIsRinging() && !player.sees("DayReport") && !player.sees("LevelUp") &&
           !player.sees(hud().PriceSet_Panel);
}

// Gives the first shelf with a stocked row of that product, or null when it has sold out.
ItemSheft* shelfHolding(ShopItem kind) {
    for (const Ref<ItemSheft>& shelf : ShopController::Instace->Shelfs)
        for (const Placers& row : shelf->ItemPlacers)
            if (row.shopItem == kind && row.hasStock())
                return shelf.get();
    return nullptr;
}

void acceptCall(Player& player) {
    player.tap("AcceptBtn", 40);
    player.tap("StartOrder");
}

void workUntilAnOrderIsTaken(Player& player) {
    const auto hasOrder = [] { return deliveries().isOrderPlaced; };
    // Shared by both lambdas because the reflex can outlive this function. Once set, it keeps the
    // reflex from accepting later calls.
    const auto isAnswered = std::make_shared<bool>(false);
    player.whenever([&player, isAnswered] { return !*isAnswered && callIsInTheWay(player); },
                    [&player, isAnswered] {
                        acceptCall(player);
                        *isAnswered = true;
                    });
    enterStation(player, counterStation());
    // Having the order is not enough: the queue is served to its end before the counter is left.
    while (!hasOrder() || isAnyoneQueueing()) {
        player.waitUntil("a shopper or a call", [&] { return hasOrder() || isAnyoneQueueing(); }, 90);
        if (isAnyoneQueueing())
            serveShopper(player);
    }
    leaveStation(player);
}

void declineCall(Player& player) {
    // A caller may hang up first, as the shelves sell out, and a card such as the level's reward may come up over
    // the call before its buttons can be pressed: that is seen to first, and the call declined after it.
    player.waitUntil("the call's buttons", [&] { return player.canTap("DeclineBtn") || !callIsInTheWay(player); }, 40);
    if (callIsInTheWay(player))
        player.tap("DeclineBtn");
}

void declineCallsAsTheyCome(Player& player) {
    player.whenever([&player] { return callIsInTheWay(player) && player.sees("DeclineBtn"); },
                    [&player] { declineCall(player); });
}

void fetchCrate(Player& player) {
    pickUpBox(player, *deliveries().BoxForDelivery);
}

// Takes the first line of the order, which must not be empty. A line counts as taken when the
// order gets shorter than it was on entry.
void takeLine(Player& player) {
    const std::size_t missing = deliveries().DliveryOrder.size();
    const ShopItem kind = deliveries().DliveryOrder.at(0).shopItem;
    const ItemSheft* shelf = shelfHolding(kind);
    player.expect(shelf, fmt::format("a shelf holds {}", nameOf(kind)));
    const auto isTaken = [&] { return deliveries().DliveryOrder.size() < missing; };
    // Someone who crosses the crosshair as the finger comes down takes the offer away for a moment, and the press with
    // it: nothing happens, and a person taps again.
    for (int tries = 1; tries < 3; ++tries) {
        faceShelf(player, *shelf);
        // The line may still go through after the frames of the last try have run out. Its button
        // may then never return, so either outcome ends the wait.
        player.waitUntil("its take button", [&] { return takeButtonFor(kind) || isTaken(); }, 2);
        if (isTaken())
            return;
        player.tap(*takeButtonFor(kind));
        // As long as the wait below, counted in frames, so that a reflex that comes between takes none of it.
        for (long frames = std::lround(2 / player.frameSeconds); frames > 0 && !isTaken(); --frames)
            player.frame();
        if (isTaken())
            return;
    }
    // The third and last try, after two in the loop.
    faceShelf(player, *shelf);
    player.waitUntil("its take button", [&] { return takeButtonFor(kind); }, 2);
    player.tap(*takeButtonFor(kind));
    player.waitUntil("the line to be taken", isTaken, 2);
}

void fillCrate(Player& player) {
    while (!deliveries().DliveryOrder.empty())
        takeLine(player);
}

void faceBicycle(Player& player) {
    const Vec3 place = bicycleSpot().object().position();
    walkTo(player, place, {.within = 2.8f, .sprint = true});
    // With a box in hand it offers nothing.
    tryToLookAt(
        player, bicycleSpot().object(), [] { return hud().btn_PlacedBox->isShown() || hud().btn_Enter->isShown(); }, 3);
}

void loadCrate(Player& player) {
    faceBicycle(player);
    player.tap(hud().btn_PlacedBox);
    player.wait(0.6f);
}

// Right after loading the crate the button may be up already, which spares the walk.
void mountBicycle(Player& player) {
    if (!hud().btn_Enter->isShown())
        faceBicycle(player);
    player.tap(hud().btn_Enter);
    player.expect(bicycleSpot().onBike, "the player is on the bicycle");
}

void setOut(Player& player) {
    fetchCrate(player);
    fillCrate(player);
    loadCrate(player);
    mountBicycle(player);
}

// The ride is over when the destination's own camera comes on.
void rideToHouse(Player& player, bool sprint) {
    rideAlong(player, {.until = [] { return destination().Camera->isShown(); }, .sprint = sprint});
}

float collectReceipt(Player& player, bool doubled) {
    player.waitFor("Receipt");
    if (doubled) {
        player.tap("DoubleReward");
        // The button stops being interactable once the reward has come. Collecting waits for that.
        player.waitUntil("the reward", [] { return !deliveries().DoubleRewardBttn->interactable; }, 40);
    }
    player.tap("Collect");
    player.tap("BackToShop", 30);
    return destination().TotalCollect.dollars();
}

// Ends when the player is off the bicycle, which nothing here taps for.
void rideHome(Player& player, bool sprint) {
    rideAlong(player, {.until = [] { return !bicycleSpot().onBike; }, .sprint = sprint});
}

// Needs an order that has already been accepted. The sum is read before the ride home and handed
// back after it.
float deliverOrder(Player& player) {
    setOut(player);
    rideToHouse(player);
    const float paid = collectReceipt(player);
    rideHome(player);
    return paid;
}

} // namespace pantry
