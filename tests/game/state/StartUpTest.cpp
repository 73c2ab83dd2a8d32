#include "content/tuning/Catalogue.h"
#include "game/checkout/PaymentHandler.h"
#include "game/delivery/DliveryController.h"
#include "game/shop/ShopTest.h"
#include "game/state/Developer.h"
#include "game/state/GameReferance.h"
#include "game/state/LevelUpgradeHandler.h"
#include "game/state/ScenePieces.h"
#include "game/tutorial/TutorailMadeBykelm.h"
#include "support/WorldTest.h"

namespace pantry {
namespace {

using StartUpTest = ShopTest;

TEST_F(StartUpTest, ANewGameHasItsStartingPurseAndAPayingCatalogue) {
    open();
    EXPECT_EQ(hud().txt_currentCash->text, "10.00");
    EXPECT_EQ(hud().txt_currentEnergy->text, "100");
    EXPECT_EQ(saveFile().loadInt("License"), 1);
    EXPECT_TRUE(saveFile().has("Level"));
    const ShopLevel& task = manager().shopLevel.front();
    EXPECT_TRUE(task.TaskName == "EarnMoney" && task.isActive && task.RequiredValues > 30);

    EXPECT_LE(entry(ShopItem::Flour).CratePrice, SaveSystem::Cash());
    for (int index = 0; const auto& line : tuning::products) {
        const ShopProduct& product = entry(line.kind);
        EXPECT_EQ(product.Name, GameManager::ItemsThatSaveInPP[index]);
        EXPECT_EQ(manager().GetProductIndex(product.Name), index++);
        EXPECT_EQ(product.Price, product.Actual_Price);
        EXPECT_LE(product.Actual_Price, 6.6f);
        EXPECT_LT(product.CratePrice, product.Actual_Price * float(product.Quantity));
    }
}

TEST_F(StartUpTest, ItIsNightFromTheEighthShopperToTheEleventh) {
    for (const auto& [served, night] : {std::pair{7, false}, {8, true}, {11, true}, {12, false}}) {
        open([&] { prefs().setInt("SATISFIED_CUSTOMER", served); });
        EXPECT_EQ(manager().NightEnable->isShown(), night) << served;
    }
}

TEST_F(StartUpTest, AGainIsSavedShownAndPoppedUpForASecond) {
    open();
    hud().UpdateCash(2.5f);
    hud().DeductFromEarnedCash(4);
    EXPECT_EQ(saveFile().loadFloat("Cash"), 8.5f);
    EXPECT_TRUE(player.reads("8.50") && player.reads("+2.5"));
    player.wait(1.1f);
    EXPECT_FALSE(player.reads("+2.5"));
}

TEST_F(StartUpTest, APieceThatARuleReachesWithoutLookingStopsTheSceneAsItLoads) {
    open();
    EXPECT_EQ(missingScenePieces(), std::vector<std::string>{});

    constexpr std::string_view gaps =
        "the scene lacks GameManager.CashPoop, GameReferance.shopController, DliveryController.DeliveryActivePanel, "
        "DliveryController.Orders[1], DliveryController.VehicleDirection, PaymentHandler.CashDesPosition, "
        "LevelUpgradeHandler.DoubleRewardbttn, TutorailMadeBykelm.ComputerArrow";
    player.launchOptions.scene = [] {
        buildGameplayScene();
        world().findAll<GameManager>().at(0)->CashPoop = nullptr;
        world().findAll<GameReferance>().at(0)->shopController = nullptr;
        DliveryController& delivery = *world().findAll<DliveryController>().at(0);
        delivery.DeliveryActivePanel = delivery.VehicleDirection = delivery.Orders.at(1) = nullptr;
        world().findAll<PaymentHandler>().at(0)->CashDesPosition = nullptr;
        world().findAll<LevelUpgradeHandler>().at(0)->DoubleRewardbttn = nullptr;
        world().findAll<TutorailMadeBykelm>().at(0)->ComputerArrow = nullptr;
    };
    try {
        launchIntoShop(player);
        ADD_FAILURE() << "the shop opened";
    } catch (const std::exception& stopped) {
        EXPECT_EQ(std::string_view(stopped.what()), gaps);
    }
    world().runFrame(0.02f);
    EXPECT_EQ(world().findAll<GameManager>().size(), 0u) << "the scene was left half-built";
}

// Each opening puts pieces of its own into the scene, as the older tutorial does.
TEST_F(StartUpTest, EveryOpeningBuildsAWholeScene) {
    using enum Developer::Opening;
    player.launchOptions.scene = buildGameplayScene;
    for (const Developer::Opening opening : {Usual, IntroCutscene, RideToShop, OtherPlatform, LegacyTutorial}) {
        player.launchOptions.opening = opening;
        EXPECT_NO_THROW(player.launch()) << int(opening);
        EXPECT_EQ(missingScenePieces(), std::vector<std::string>{}) << int(opening);
    }
}

} // namespace
} // namespace pantry
