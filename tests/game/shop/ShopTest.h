/*
 * Base for tests that run the whole shop through a simulated player. A test calls open first,
 * since the static helpers reach into objects that exist only once the shop is running. They look
 * these up at each call, so they can be used again after a relaunch.
 */
#pragma once

#include "content/scenes/Gameplay.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/hud/GameplayUI.h"
#include "game/shop/BoxHandler.h"
#include "game/shop/ItemSheft.h"
#include "game/state/GameManager.h"
#include "game/state/MarketProducts.h"
#include "game/state/SaveSystem.h"
#include "playtest/Saves.h"
#include "playtest/Shopkeeping.h"

#include <gtest/gtest.h>

namespace pantry {

/// The real shop, without ads, after the tutorial. Its player can be used, or the rules called directly.
class ShopTest : public testing::Test {
protected:
    // The finished tutorial is saved before prepare runs, so a test can add to that save or
    // overwrite it.
    void open(const std::function<void()>& prepare = [] {}) {
        player.prepareSave([&] {
            saveTutorialDone();
            prepare();
        });
        player.launchOptions.scene = buildGameplayScene;
        player.launchOptions.configuration.online.offline = true;
        player.launchOptions.configuration.online.askConsent = false;
        launchIntoShop(player);
    }

    static GameManager& manager() { return *GameManager::Instance; }
    static ShopProduct& entry(ShopItem kind) { return manager().marketItems->entry(kind); }
    static ItemSheft& pantryShelf() { return shelfNamed("Shelf_Pantry"); }

    BoxHandler& pickUp(ShopItem kind) {
        // Needs a parcel of this kind, usually saved as a count before launch.
        BoxHandler& box = *parcelsOf(kind).at(0);
        box.OnPickBox();
        player.wait(0.3f);
        return box;
    }

    Player player;
};

} // namespace pantry
