/*
 * Plays one continuous game from a prepared save, through a licence, furniture, a level and two
 * Flour orders at different prices. The steps share the running shop and its cash, so their order
 * matters: 300 falls to 188 after the licence and apples, and the furniture then takes 140. The
 * shopper served next brings the level that opens the warehouse steps. playGrowth writes the save
 * before launching, then calls the steps in turn.
 */
#include "engine/ui/Button.h"
#include "game/hud/GameplayUI.h"
#include "game/state/GameManager.h"
#include "game/state/SaveSystem.h"
#include "game/store/UIManager.h"
#include "playtest/Delivering.h"
#include "playtest/Run.h"
#include "playtest/Saves.h"
#include "playtest/Trading.h"

namespace pantry {
namespace {

using enum ShopItem;

void followTheLicenceHint(Player& player) {
    player.step("follow the hint to the second licence");
    player.waitFor(hud().CashArrow);
    player.shot("licence-hint");
    player.tap(hud().btn_Cash);
    player.waitFor(hud().Purchasehand);
    player.shot("licences");
    player.tap("Licence 2");
    player.waitFor(hud().BuyApplehand);
    player.shot("apples-unlocked");
    addToCart(player, Apple);
    player.expect(!hud().BuyApplehand->isShown(), "the last pointer goes");
    // Of the 112 spent from the opening 300, the cart accounts for 12 and the licence for 100.
    player.expect(buyCart(player) == 12 && SaveSystem::Cash() == 188, "the licence and the apples are paid for");
    awaitDeliveries(player, true);
    restock(player, Apple);
}

void buyFurniture(Player& player) {
    player.step("buy both pieces of furniture");
    openStore(player);
    player.tap("Tabs/Licences");
    player.tap("Licence 3");
    // The tap is made with 188 in cash and must leave the tier at 2.
    player.expect(GameManager::licenceTier() == 2, "a licence is not sold on credit");
    player.tap("Tabs/Furniture");
    addToCart(player, Shelf);
    addToCart(player, ShelfRack);
    player.shot("furniture");
    player.expect(buyCart(player) == 140, "the furniture costs what it says");
    awaitDeliveries(player, true);
    for (const Ref<Object>& piece : GameManager::Instance->Furniture)
        player.expect(piece->isShown(), "the furniture stands in the shop");
}

void reachTheWarehouseLevel(Player& player) {
    player.step("serve the shopper who completes level 14");
    setShopOpen(player, true);
    enterStation(player, counterStation());
    serveShopper(player);
    player.waitFor("LevelUp");
    player.wait(4);
    player.shot("level-up");
    claimLevel(player);
    player.waitFor("WarehouseNews");
    player.shot("warehouse-news");
    player.tap("WarehouseNews/Great!");
    player.wait(3);
    leaveStation(player);
}

void buyAtTheWarehouse(Player& player) {
    player.step("buy at the warehouse");
    openStore(player, true);
    addToCart(player, Honey, 9);
    player.tap(UIManager::instance->buyButton);
    player.shot("short-of-cash");
    player.tap("ShortOfCash/OK");
    // The nine unaffordable boxes of Honey must go first, or they would be charged along with the
    // Flour.
    player.tap("ClearCart");
    addToCart(player, Flour, 2);
    player.shot("discount");
    // Two boxes at 9 cost 18, less a tenth 16.2. That has no exact float, hence the tolerance.
    player.expect(std::abs(buyCart(player) - 16.2f) < 0.005f, "the warehouse takes a tenth off");
    player.shot("warehouse");

    player.step("pay the full price back in the shop");
    player.expect(std::abs(orderBoxes(player, Flour) - 9) < 0.005f, "the discount stays in the warehouse");
    awaitDeliveries(player, true);
    // Two boxes from the warehouse and one from the shop.
    player.expect(parcelsOf(Flour).size() == 3, "both orders came");
}

void playGrowth(Player& player) {
    player.prepareSave([] {
        saveTutorialDone();
        saveStockedShelf("Shelf_Pantry", {Flour, Cookies});
        SaveSystem::Cash(300);
        // Leaves level 14 one shopper short, which reachTheWarehouseLevel relies on.
        saveEveOfLevel(15);
    });
    launchIntoShop(player);

    declineCallsAsTheyCome(player);
    followTheLicenceHint(player);
    buyFurniture(player);
    reachTheWarehouseLevel(player);
    buyAtTheWarehouse(player);
    player.note("cash", SaveSystem::Cash());
}

const Run growth{"growth", "A licence, furniture, level 15 and the warehouse's discount", playGrowth};

} // namespace
} // namespace pantry
