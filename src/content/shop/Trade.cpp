/*
 * Assembles a day's trade by running the builders in turn: tasks, checkout, shoppers and supplies
 * first, then the store and level managers with the screens that are given references to them.
 */
#include "content/shop/Trade.h"

#include "content/scenes/Gameplay.h"
#include "content/screens/TradeScreens.h"
#include "content/tuning/Progress.h"
#include "game/state/GameManager.h"
#include "game/state/LevelUpgradeHandler.h"
#include "game/store/UIManager.h"

namespace pantry {

void buildTrade(Gameplay& scene) {
    scene.manager.shopLevel = tuning::tasks();
    buildCheckout(scene);
    buildShopperFlow();
    buildSupplies(scene);

    auto& store = scene.managers.addChild("Store").add<UIManager>();
    buildStoreScreen(scene, store);
    buildSkipOffer(scene, store);

    // The rewards are set before the handler goes to the level bar and the level-up screen, so
    // both builders find them filled in.
    auto& levels = scene.managers.addChild("ShopLevel").add<LevelUpgradeHandler>();
    levels.LevelReward = tuning::levelRewards();
    buildLevelBar(scene, levels);
    buildLevelUpScreen(levels);
    buildWarehouseNews(scene);
    buildDayEndScreens(scene);
}

} // namespace pantry
