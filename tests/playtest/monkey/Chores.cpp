/*
 * Holds the table of things the monkey may do in the shop, each row pairing a test of the game's
 * present state with an action carried out through the player. An action leans on its row's test
 * having just held, so the two must be changed together. The finer choices, such as kinds, amounts
 * and prices, are drawn from monkey.luck, so adding, dropping or reordering a draw shifts the ones
 * after it.
 */
#include "playtest/monkey/Monkey.h"

#include "content/tuning/Catalogue.h"
#include "engine/ui/Button.h"
#include "game/customers/CustomerSpawner.h"
#include "game/delivery/VehicleEnterExit.h"
#include "game/hud/GameplayUI.h"
#include "game/shop/BoxHandler.h"
#include "game/shop/OnScreenView.h"
#include "game/shop/ShopOpenClose.h"
#include "game/state/GameManager.h"
#include "game/state/SaveSystem.h"
#include "game/store/UIManager.h"
#include "playtest/Delivering.h"
#include "playtest/Trading.h"
#include "playtest/monkey/Sense.h"

namespace pantry {
namespace {

bool hasFreeHands() {
    return isOnFoot() && !boxInHand();
}

// The upper bound grows with the licence: 3 at tier 1, 9 at tier 2, 15 at tier 3. This relies on
// the products being listed in the order they are licensed, and on a tier of at least 1.
ShopItem anyLicensedKind(Monkey& monkey) {
    return tuning::products[monkey.luck.integer(0, GameManager::licenceTier() * 6 - 3)].kind;
}

// Adds at least one kind, then goes on with a chance of 0.3 each time, so a third kind comes up in
// about 9 carts of 100. The same kind may be drawn twice.
void fillCart(Monkey& monkey) {
    do
        addToCart(monkey.player, anyLicensedKind(monkey), monkey.luck.integer(1, 3));
    while (monkey.luck.chance(0.3f));
}

// May begin with the store already open, since its row also accepts the computer's view; then no
// walk is made. The chance of the warehouse is drawn only while the warehouse is shown.
void orderStock(Monkey& monkey) {
    if (!OnScreenView::inUse)
        openStore(monkey.player, GameManager::Instance->Warehouse->isShown() && monkey.luck.chance(0.15f));
    fillCart(monkey);
    buyCart(monkey.player);
}

void invest(Monkey& monkey) {
    Player& player = monkey.player;
    openStore(player);
    // Only the furniture branch ends in buyCart, which closes the store. After the licence branch
    // the view may stay open, a state that the rows for ordering stock and stepping away accept.
    if (monkey.luck.chance(0.5f)) {
        player.tap("Tabs/Licences");
        player.tap(fmt::format("Licence {}", monkey.luck.integer(2, 4)), 1);
    } else {
        player.tap("Tabs/Furniture");
        addToCart(player, monkey.luck.chance(0.5f) ? ShopItem::Shelf : ShopItem::ShelfRack);
        buyCart(player);
    }
}

void fetchAnyBox(Monkey& monkey) {
    std::vector<BoxHandler*> lying = world().findAll<BoxHandler>();
    // Boxes that are inactive or cannot be picked up are dropped before the draw, so the walk is
    // not spent on one that offers no pick button.
    std::erase_if(lying, [](const BoxHandler* box) { return !box->CanPickup || !box->object().isActive(); });
    faceBox(monkey.player, *monkey.luck.pick(lying));
    monkey.player.tap(hud().btn_Pick, 1);
}

void changePrice(Monkey& monkey) {
    const ShopItem kind = anyLicensedKind(monkey);
    // A kind without a price tag is passed over, and the chore then does nothing. The price is
    // drawn from the same range for every kind, so it may be far from a sensible one.
    if (priceTagOf(kind))
        setPrice(monkey.player, kind, monkey.luck.between(0, 12));
}

// Two rows share this, one for walking up and one for a counter view already open, so enterStation
// is called in both states.
void serve(Monkey& monkey) {
    enterStation(monkey.player, counterStation());
    finishCheckout(monkey.player);
}

// clang-format off
constexpr Whim whims[] = {
    {"fetch a parcel", 12, [] { return hasFreeHands() && !parcelsOf().empty(); }, [](Monkey& m) { fetchBox(m.player); }},
    {"fetch any box", 2, hasFreeHands, fetchAnyBox},
    {"empty the hands", 30, [] { return isOnFoot() && boxInHand(); }, [](Monkey& m) { emptyHands(m.player); }},
    {"order stock", 8, [] { return (hasFreeHands() || computerStation().isView) && UIManager::instance->buyItems.size() < 2 && parcelsOf().size() < 5 && SaveSystem::Cash() > 9; }, orderStock},
    {"invest", 1, hasFreeHands, invest},
    {"skip the wait", 10, [] { return isOnFoot() && UIManager::instance->SkipTimePln->isShown() && !UIManager::instance->hasReward; }, [](Monkey& m) { m.player.tap("SkipForEnergy", 1); }},
    {"change a price", 2, hasFreeHands, changePrice},
    {"open the shop", 30, [] { return isOnFoot() && !ShopOpenClose::isOpen; }, [](Monkey& m) { setShopOpen(m.player, true); }},
    {"shut the shop", 1, isOnFoot, [](Monkey& m) { setShopOpen(m.player, false); }},
    {"go and serve", 12, [] { return hasFreeHands() && isAnyoneQueueing(); }, serve},
    {"serve", 20, [] { return counterStation().isView && isAnyoneQueueing(); }, serve},
    {"step away", 5, [] { return bool(OnScreenView::inUse); }, [](Monkey& m) { stepAway(m.player); }},
    {"end the day", 10, [] { return GameManager::Instance->EndDaybttn->isActive(); }, [](Monkey& m) { m.player.tap(GameManager::Instance->EndDaybttn, 1); }},
    {"idle", 1, isInShop, [](Monkey& m) { m.player.wait(m.luck.between(0, 8)); }},
};
// clang-format on

} // namespace

// The span points into a constant array that lasts as long as the program, so callers may keep it.
std::span<const Whim> chores() {
    return whims;
}

} // namespace pantry
