/*
 * Checks what the game looks like once it has loaded: the purse, the catalogue and the time of
 * day, and whether the scene is whole. The later tests put their own build function in the launch
 * options, take pieces out after the real build, and expect the load to stop with an exception
 * that lists each gap. A last test builds the shop for each opening and expects no gap.
 */
#include "content/scenes/FrontEnd.h"
#include "content/tuning/Catalogue.h"
#include "game/bicycle/CyclistAnimController.h"
#include "game/checkout/PaymentHandler.h"
#include "game/delivery/DliveryController.h"
#include "game/menus/Garage.h"
#include "game/menus/MainMenuHandler.h"
#include "game/menus/PanelBehaviours.h"
#include "game/shop/PriceTagController.h"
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

    // A new player has to be able to buy a first crate of flour from the starting purse, or could
    // not begin to trade.
    EXPECT_LE(entry(ShopItem::Flour).CratePrice, SaveSystem::Cash());
    // The index walks the tuning table and ItemsThatSaveInPP together, so the two must keep the
    // same order. It moves on inside the second expectation, after the name has been compared.
    for (int index = 0; const auto& line : tuning::products) {
        const ShopProduct& product = entry(line.kind);
        EXPECT_EQ(product.Name, GameManager::ItemsThatSaveInPP[index]);
        EXPECT_EQ(manager().GetProductIndex(product.Name), index++);
        EXPECT_EQ(product.Price, product.Actual_Price);
        EXPECT_LE(product.Actual_Price, 6.6f);
        // A crate sold unit by unit at the catalogue price has to bring in more than it cost.
        EXPECT_LT(product.CratePrice, product.Actual_Price * float(product.Quantity));
    }
}

TEST_F(StartUpTest, ItIsNightFromTheEighthShopperToTheEleventh) {
    // The four counts stand on both sides of each edge: 7 and 8 around nightfall, 11 and 12 around
    // the morning.
    for (const auto& [served, night] : {std::pair{7, false}, {8, true}, {11, true}, {12, false}}) {
        open([&] { prefs().setInt("SATISFIED_CUSTOMER", served); });
        EXPECT_EQ(manager().NightEnable->isShown(), night) << served;
    }
}

TEST_F(StartUpTest, AGainIsSavedShownAndPoppedUpForASecond) {
    open();
    hud().UpdateCash(2.5f);
    // 10 to begin with, plus 2.5, less 4, leaves 8.5. The deduction follows at once and must not
    // take the gain's pop-up away.
    hud().DeductFromEarnedCash(4);
    EXPECT_EQ(saveFile().loadFloat("Cash"), 8.5f);
    EXPECT_TRUE(player.reads("8.50") && player.reads("+2.5"));
    player.wait(1.1f);
    EXPECT_FALSE(player.reads("+2.5"));
}

// Each gap is named by its component, its field and the object that holds it, whether other rules reach the
// component through a singleton (the managers) or through another component (a shelf, its tags, the rider's rig).
TEST_F(StartUpTest, AMissingPieceStopsTheSceneAsItLoads) {
    open();
    EXPECT_EQ(missingScenePieces(), std::vector<std::string>{});

    // The whole message is compared, so the order of the gaps counts as well as their names. A
    // list's gap carries its index, and a shelf's gap the name of that shelf, since several
    // objects hold the same component.
    constexpr std::string_view gaps =
        "the scene lacks GameManager.CashPoop on Managers, GameReferance.shopController on Managers, "
        "DliveryController.DeliveryActivePanel on Managers, DliveryController.Orders[1] on Managers, "
        "DliveryController.VehicleDirection on Managers, PaymentHandler.CashDesPosition on Checkout/Payment, "
        "LevelUpgradeHandler.DoubleRewardbttn on Managers/ShopLevel, TutorailMadeBykelm.ComputerArrow on Tutorial, "
        "CyclistAnimController.headIK on Bicycle/Model/Rider, ItemSheft.PriceTags[1] on Shelf_Pantry, "
        "ItemSheft.customerDesPoint on Shelf_Pantry, ItemSheft.PriceTags[2] on Shelf_Fridge";
    // The pieces are taken out inside the build function, after the real scene has been built and
    // before the load checks it. Taken out after the launch, they would be missed by that check.
    player.launchOptions.scene = [] {
        buildGameplayScene();
        world().findAll<GameManager>().at(0)->CashPoop = nullptr;
        world().findAll<GameReferance>().at(0)->shopController = nullptr;
        DliveryController& delivery = *world().findAll<DliveryController>().at(0);
        delivery.DeliveryActivePanel = delivery.VehicleDirection = delivery.Orders.at(1) = nullptr;
        world().findAll<PaymentHandler>().at(0)->CashDesPosition = nullptr;
        world().findAll<LevelUpgradeHandler>().at(0)->DoubleRewardbttn = nullptr;
        world().findAll<TutorailMadeBykelm>().at(0)->ComputerArrow = nullptr;
        ItemSheft& pantry = shelfNamed("Shelf_Pantry");
        pantry.customerDesPoint = nullptr;
        pantry.PriceTags.at(1) = nullptr;
        // A list that is too short is a gap too: without its last tag the fridge is reported as
        // lacking PriceTags[2], although no entry in the list is null.
        shelfNamed("Shelf_Fridge").PriceTags.pop_back(); // One for each row.
        world().findAll<TarvoScripts::CyclistAnimController>().at(0)->headIK = nullptr;
    };
    try {
        launchIntoShop(player);
        // Reached just when nothing was thrown; without it a launch that let the gaps through
        // would pass the test.
        ADD_FAILURE() << "the shop opened";
    } catch (const std::exception& stopped) {
        EXPECT_EQ(std::string_view(stopped.what()), gaps);
    }
    // The world must still be able to run a frame after the failed load, and nothing of the broken
    // scene may be left in it.
    world().runFrame(0.02f);
    EXPECT_EQ(world().findAll<GameManager>().size(), 0u) << "the scene was left half-built";
}

TEST_F(StartUpTest, AMissingPieceStopsTheMenuAsItLoads) {
    player.launchOptions.scene = [] {
        buildMainMenuScene();
        world().findAll<MainMenuHandler>().at(0)->Loading = nullptr;
        world().findAll<Garage>().at(0)->Lock.at(2) = nullptr;
        world().findAll<EnableEnv>().at(0)->Env = nullptr;
    };
    try {
        // The menu is what comes up first, so switching on is enough to load it, with no need to
        // go on into the shop.
        player.switchOn();
        ADD_FAILURE() << "the menu opened";
    } catch (const std::exception& stopped) {
        EXPECT_EQ(std::string_view(stopped.what()), "the menu lacks Garage.Lock[2] on Garage, EnableEnv.Env on "
                                                    "Garage/Selection, MainMenuHandler.Loading on MainMenuHandler");
    }
    world().runFrame(0.02f);
    EXPECT_EQ(world().findAll<MainMenuHandler>().size(), 0u) << "the menu was left half-built";
}

// Each opening puts pieces of its own into the scene, as the older tutorial does.
TEST_F(StartUpTest, EveryOpeningBuildsAWholeScene) {
    using enum Developer::Opening;
    player.launchOptions.scene = buildGameplayScene;
    for (const Developer::Opening opening : {Usual, IntroCutscene, RideToShop, OtherPlatform, LegacyTutorial}) {
        player.launchOptions.opening = opening;
        EXPECT_NO_THROW(player.launch()) << int(opening);
        // The launch would already have thrown for a gap; asking again here names the missing
        // pieces in the failure.
        EXPECT_EQ(missingScenePieces(), std::vector<std::string>{}) << int(opening);
    }
}

} // namespace
} // namespace pantry
