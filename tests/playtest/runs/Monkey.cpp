/*
 * Lets random play loose on a saved game, then proves that the shop can still be worked. The seed
 * picks both the starting stage and the play itself, so a failing run can be repeated by its
 * number. After the wild part, each goal goes through `persist`, which pairs a condition with an
 * action and a time limit. The actions take one small step at a time and look at the shop afresh,
 * since the wild play may have left it in any state.
 */
#include "playtest/monkey/Monkey.h"
#include "content/scenes/ShopPlan.h"
#include "content/tuning/Catalogue.h"
#include "engine/ui/Button.h"
#include "game/customers/CustomerSpawner.h"
#include "game/hud/GameplayUI.h"
#include "game/shop/BoxHandler.h"
#include "game/shop/ItemBox.h"
#include "game/shop/ShopOpenClose.h"
#include "game/state/GameManager.h"
#include "game/state/SaveSystem.h"
#include "game/store/UIManager.h"
#include "playtest/Run.h"
#include "playtest/Trading.h"
#include "playtest/monkey/Sense.h"
#include "playtest/monkey/Stages.h"

namespace pantry {
namespace {

constexpr double minutes = 60;

/// Whatever comes up meanwhile, a call or a new level, is seen to first.
void atLeisure(Player& player, const std::function<void()>& act) {
    if (isAtLeisure(player))
        act();
    else
        getOnWithIt(player);
}

/// The purse opens the store at its offers, under a heading of its own in place of the tabs.
void watchVideoForCash(Player& player) {
    const float before = SaveSystem::Cash();
    player.tap(hud().btn_Cash);
    player.tap("+10 cash");
    player.waitUntil("the reward", [&] { return SaveSystem::Cash() > before; });
    player.tap("Heading/Close");
}

// Makes one move towards a box in the hands, so it may return with them still empty. A parcel
// already delivered comes first, then waiting on `buyItems`, then ordering, and the video when
// cash is below the box price.
void getHoldOfStock(Player& player) {
    const auto fits = [](const auto& line) { return shelfWithRoomFor(line.kind) != nullptr; };
    for (const auto& line : tuning::products)
        if (fits(line) && !parcelsOf(line.kind).empty())
            return void(fetchBox(player, line.kind));

    const auto& wanted = *std::ranges::find_if(tuning::products, fits);
    if (!UIManager::instance->buyItems.empty())
        player.wait(5);
    else if (SaveSystem::Cash() >= wanted.boxPrice)
        orderBoxes(player, wanted.kind);
    else
        watchVideoForCash(player);
}

void stockAShelf(Monkey& monkey) {
    Player& player = monkey.player;
    Ref<ItemBox> box;
    // Taken again for each box fetched, so that only units placed out of that box count.
    int placedBefore = 0;
    monkey.persist(
        "stock a shelf", 8 * minutes, [&] { return box && box->Itemcounter > placedBefore; },
        [&] {
            atLeisure(player, [&] {
                getHoldOfStock(player);
                if (boxInHand()) {
                    box = boxInHand()->object().get<ItemBox>();
                    placedBefore = box->Itemcounter;
                    unpackBox(player);
                }
            });
        });
}

void serveAShopper(Monkey& monkey) {
    Player& player = monkey.player;
    // The count is saved and may be above zero by now, so success means a rise from here.
    const int served = prefs().getInt("CustomerDeal");
    monkey.persist(
        "serve a shopper", 10 * minutes, [&] { return prefs().getInt("CustomerDeal") > served; },
        [&] {
            atLeisure(player, [&] {
                if (GameManager::Instance->EndDaybttn->isActive())
                    return endDay(player);
                if (unitsInStock() == 0 && !isAnyoneQueueing())
                    return getHoldOfStock(player);
                setShopOpen(player, true);
                enterStation(player, counterStation());
                finishCheckout(player);
            });
        });
}

void play(Player& player) {
    const std::uint64_t seed = player.options().seed;
    const Stage& stage = stages()[seed % stages().size()];
    player.step(fmt::format("start from {}", stage.name));
    player.prepareSave(stage.save);

    Monkey monkey(player, seed);
    monkey.relaunch();
    monkey.runWild(20 * minutes);

    // The goals below act only at leisure, so whatever the wild play left open is finished first.
    monkey.persist(
        "put everything down", 8 * minutes, [&] { return isAtLeisure(player); }, [&] { getOnWithIt(player); });
    stockAShelf(monkey);
    serveAShopper(monkey);
    monkey.report();
}

const Run monkey{"monkey", "Twenty minutes of random and hostile play, after which the shop must still work", play};

} // namespace
} // namespace pantry
