/*
 * Plays one long scripted session and takes screenshots where the screen is fullest. A list of
 * step functions runs in order on one Player, and what they share is the running game itself: the
 * first step writes the save and launches, and the later ones carry on from whatever the step
 * before has left. Their order therefore matters, as the selling, pricing and delivery steps all
 * use the shelf stocked at the start. The last step cuts the database file short and starts the
 * game on it again.
 */
#include "engine/storage/Storage.h"
#include "engine/ui/Button.h"
#include "game/checkout/CashCounter.h"
#include "game/checkout/CustomerBuyProduct.h"
#include "game/customers/CustomerSpawner.h"
#include "game/delivery/DliveryController.h"
#include "game/hud/BannerRoom.h"
#include "game/hud/GameplayUI.h"
#include "game/shop/PriceTagController.h"
#include "game/state/GameManager.h"
#include "game/state/SaveSystem.h"
#include "playtest/Delivering.h"
#include "playtest/Run.h"
#include "playtest/Saves.h"
#include "playtest/Trading.h"

#include <memory>

namespace pantry {
namespace {

using enum ShopItem;

/// The longest names, the longest figures, and one shopper short of both the day's end and the next level.
void openARichShop(Player& player) {
    player.prepareSave([] {
        saveTutorialDone();
        // Two kinds share this shelf because deliverWhileTheTruckIsDue takes both lines of its
        // order while facing it.
        saveStockedShelf("Shelf_Pantry", {WheatBag, PopCandy, WheatBag});
        SaveSystem::Cash(98765.43f);
        prefs().setFloat("Energy", 1000);
        saveEveOfLevel(20);
        prefs().setInt("SATISFIED_CUSTOMER", CashCounter::shoppersPerDay - 1);
        prefs().setFloat("INCOME", 1188.88f);
    });
    player.launchOptions.developer = true; // For the key that rings a call.
    player.launch();
    player.wait(1.5f);
    player.expect(priceTagOf(WheatBag), "a full shelf's tag names its product at once");
    player.wait(5);
    claimLevelsAsTheyCome(player);
}

void serveTheLastShoppers(Player& player) {
    player.step("keep a shopper waiting");
    enterStation(player, counterStation());
    player.expect(!player.reads("Tap "), "there is nothing to tap on an empty counter");
    player.shot("counter-closed");
    leaveStation(player);
    setShopOpen(player, true);
    const CustomerBuyProduct& till = *CashCounter::instance->customerDealing;
    player.waitUntil("a shopper at the counter", [&] { return till.isReaced; }, 120);
    // Lets waitingTime pass with a second to spare, first with the counter unattended and then
    // again with the grocer at it, before the goods are photographed.
    player.wait(till.waitingTime + 1);
    enterStation(player, counterStation());
    player.wait(till.waitingTime + 1);
    player.shot("goods");

    player.step("serve the day's last shoppers");
    // A call may ring as the day ends, over the counter, the door sign or the day's button: until the day is ended it
    // is turned down, as the day is done.
    const auto isDayEnded = std::make_shared<bool>(false);
    // The handler can still be asked after this function returns, so both lambdas own copies of
    // what they capture and the flag lives behind a shared pointer. Once the flag is set the
    // condition stays false, which leaves later calls for takeACall to accept.
    player.whenever(
        [&player, isDayEnded] { return !*isDayEnded && callIsInTheWay(player) && player.sees("DeclineBtn"); },
        [&player] { declineCall(player); });
    scanGoods(player);
    player.waitUntil("the advice to take the money", [&] { return player.reads("to take it"); });
    player.shot("tender");
    takeTender(player);
    player.shot("payment");
    takePayment(player, {.slipsUp = true});
    // The button that ends the day is not enough to stop on: somebody still shopping may yet join
    // the queue. Each pass waits for a queue or for a true end, and a queue is served first even
    // if the button is already there.
    for (;;) {
        const auto& queue = CustomerSpawner::instance->waitingCustomer;
        const auto isOver = [&] { return player.canTap("End the day") && !anyoneShopping(); };
        player.waitUntil("the day's end", [&] { return !queue.empty() || isOver(); }, 90);
        if (queue.empty())
            break;
        serveShopper(player);
    }
    player.shot("end-of-day");
    leaveStation(player);
    setShopOpen(player, false);
    player.shot("end-of-day-on-foot");
    endDay(player);
    *isDayEnded = true;
    player.wait(2);
    player.expect(*CornerBanner::showing > 0, "the report has brought a banner");
}

void fillTheCart(Player& player) {
    player.step("look at the offers, and fill the cart");
    openStore(player);
    // The tab's name is also the name of its screenshot. Licences comes last, so that tab is the
    // one open when the licence is tapped below.
    for (const char* tab : {"Extras", "Furniture", "Licences"}) {
        player.tap(fmt::format("Tabs/{}", tab));
        player.shot(tab);
    }
    player.tap("Licence 3");
    player.waitFor(GameplayUI::instance->BuyApplehand);
    player.shot("products");
    // Five kinds at nine each put 45 in the cart.
    for (const ShopItem kind : {PopCandy, Shampoo, Pumpkin, Bleach, WheatBag})
        addToCart(player, kind, 9);
    player.shot("full-cart");
    buyCart(player);
}

void askTheHighestPrice(Player& player) {
    player.step("ask the highest price");
    // Needs a tag for WheatBag to exist, which openARichShop checks soon after the launch.
    facePriceTag(player, *priceTagOf(WheatBag));
    player.tap(hud().btn_PriceChange);
    player.slide("PriceSlider", 33);
    player.shot("highest-price");
    player.tap("PricePanel/OK");
    player.shot("energy-spent");
}

void takeACall(Player& player) {
    // The key rings a call because openARichShop sets the developer option before launching.
    player.pressKey('o');
    acceptCall(player);
}

void letAnOrderRunOut(Player& player) {
    player.step("carry a box while an order runs out");
    fetchBox(player);
    takeACall(player);
    player.tap("Close box");
    player.tap("Open box");
    faceShelf(player, shelfNamed("Shelf_Fridge"));
    player.shot("box-and-order");
    // The first warning is answered by asking for more time. Nothing is done about the order after
    // that, so the next panel to wait for is the one saying it was cancelled.
    player.tap("MoreTime", 40);
    player.tap("OrderCancelled/OK", 40);
    // The box has been in hand through the whole countdown, and is let go before the next step
    // fetches anything else.
    player.tap(hud().btn_Throw);
}

void deliverWhileTheTruckIsDue(Player& player) {
    player.step("take two lines from one shelf while the truck is due");
    // The day's last shoppers may have bought one kind out, and an order has a line only for a kind in stock.
    for (const ShopItem kind : {WheatBag, PopCandy})
        if (unitsInStock(kind) == 0)
            restock(player, kind);
    // An order of one line is cancelled and another call taken, until one has at least two. The
    // increment takes the new call, so the loop leaves with an accepted order in place. Both
    // buttons awaited below, TakeItem0 and TakeItem1, depend on that.
    for (takeACall(player); deliveries().DliveryOrder.size() < 2; takeACall(player))
        player.tap("CancelOrder", 30);
    player.shot("order");
    fetchCrate(player);
    faceShelf(player, shelfNamed("Shelf_Pantry"));
    // The crowded screenshot needs the skip offer and both lines on screen together, so it is
    // taken before fillCrate uses the lines up.
    player.waitFor("SkipOffer");
    player.waitUntil("both lines are on offer",
                     [&] { return player.canTap("TakeItem0") && player.canTap("TakeItem1"); });
    player.shot("everything-at-once");
    fillCrate(player);
    loadCrate(player);
    mountBicycle(player);

    player.step("crash on the way, and deliver");
    player.wait(1);
    player.shot("riding");
    // This point lies behind the shop fronts across the street, so a ride straight at it ends
    // against a wall.
    crashInto(player, {-32, 0, -20});
    player.wait(1.5f);
    player.shot("thrown");
    getBackOn(player);
    rideToHouse(player);
    player.waitFor("Receipt");
    player.shot("receipt");
    collectReceipt(player, true);
    player.shot("way-home");
    // During a ride this button asks first instead of cancelling outright. The question is
    // photographed and then refused, as the ride home still has to be finished.
    player.tap("CancelOrder");
    player.shot("end-trip");
    player.tap("KeepRiding");
    rideHome(player);
}

void comeBackToADamagedSave(Player& player) {
    player.step("come back to a damaged save");
    player.relaunch();
    player.quit();
    // The file is cut only between quit and switchOn, so that the running game neither holds it
    // open nor writes it again before the next start reads it.
    std::filesystem::resize_file(player.launchOptions.paths.saves / Storage::databaseName, 100);
    player.switchOn();
    player.waitFor("Menu/Play");
    player.wait(1);
    player.shot("save-notice");
    player.tap("DismissSaveNotice");
    player.shot("menu");
    player.tap("Characters");
    player.shot("garage");
}

const Run crowded{"crowded", "Every panel of the shop at its fullest, and as many at once as there can be",
                  [](Player& player) {
                      for (const auto play : {openARichShop, serveTheLastShoppers, fillTheCart, askTheHighestPrice,
                                              letAnOrderRunOut, deliverWhileTheTruckIsDue, comeBackToADamagedSave})
                          play(player);
                  }};

} // namespace
} // namespace pantry
