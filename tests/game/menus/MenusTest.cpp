/*
 * Covers the main menu and what it hands on to the shop: buying and choosing characters, video
 * offers, the profile and the way back into a game in progress. The constructor prepares a save
 * with the tutorial done and a known amount of cash, and a test may prepare more before it
 * switches the game on. Launch options must likewise be set before openMenu or launchIntoShop.
 */
#include "engine/ui/Button.h"
#include "game/hud/ShowMsgHandler.h"
#include "game/menus/Garage.h"
#include "game/services/AdsManager.h"
#include "game/services/GlobalConstant.h"
#include "game/state/SaveSystem.h"
#include "playtest/Saves.h"
#include "playtest/Shopkeeping.h"

#include <gtest/gtest.h>

namespace pantry {
namespace {

class MenusTest : public testing::Test {
protected:
    MenusTest() {
        player.prepareSave([] {
            saveTutorialDone();
            prefs().setInt("1st", 1);
            // Exactly the price of character 1, so buying it leaves 0 and a wrong or second charge
            // shows up in the cash.
            SaveSystem::Cash(150.0f);
        });
    }

    void openMenu() {
        player.switchOn();
        player.waitFor("Menu/Play");
    }

    Player player;
};

TEST_F(MenusTest, WithAdvertisingOffNothingOffersAVideoAndEveryCharacterIsForSale) {
    player.launchOptions.configuration.online.remoteValues["show_ads"] = "false";
    openMenu();
    EXPECT_FALSE(player.sees("FreeCash"));
    player.tap("Characters");
    player.tap("Candidates/Chef Bruno");
    EXPECT_FALSE(player.sees("Watch"));
    player.tap("Candidates/Poppy");
    EXPECT_FALSE(player.sees("Unlock"));
    player.tap("Buy");
    EXPECT_TRUE(Garage::owns(1));
    EXPECT_EQ(SaveSystem::Cash(), 0);

    launchIntoShop(player);
    EXPECT_FALSE(player.sees("Energy/Plus"));
    player.tap("TopBar/Cash");
    EXPECT_TRUE(player.reads("No offers today"));
    EXPECT_FALSE(player.reads("Watch"));
    player.tap("Heading/Close");

    ShowMsgHandler::instance->Promotionpanel->show();
    // Repeats the draw, so that a video offer which comes up only now and then would still be
    // seen.
    for (int draw = 0; draw < 12; ++draw) {
        PromotionHandler::instance->UpdatePromo();
        EXPECT_FALSE(player.sees("PromoCash") || player.sees("PromoEnergy"));
    }
}

TEST_F(MenusTest, OffersAppearWhenTheRemoteConfigurationAnswersLate) {
    // Without a connection no configuration arrives, and the offers start out hidden. Setting the
    // flag by hand then stands for the late answer, and the open menu must follow within a frame.
    player.launchOptions.configuration.online.offline = true;
    openMenu();
    EXPECT_FALSE(player.sees("FreeCash"));
    GlobalConstant::AdsON = true;
    player.frame();
    EXPECT_TRUE(player.sees("FreeCash"));
}

TEST_F(MenusTest, AHireBeforeTheStoreWasEverOpenedGoesStraightToTheShop) {
    openMenu();
    player.tap("Characters");
    player.tap("Hire");
    // Still in the menu after 6.8 seconds and in the shop by 7.2, so the change of scene is pinned
    // to a narrow span in between.
    player.wait(6.8f);
    EXPECT_EQ(world().sceneName(), "MainMenu");
    player.wait(0.4f);
    EXPECT_EQ(world().sceneName(), "GamePlayFinal");
}

TEST_F(MenusTest, BuyCharacterChargesOnceAndSelectsWithoutAGameManager) {
    openMenu();
    player.tap("Characters");
    player.frame();
    Garage& garage = *Garage::instance;
    // This character cannot be had with the cash in the save, and the attempt must leave the
    // selection alone.
    garage.BuyCharacter(2);
    EXPECT_EQ(selectedCharacter(), 0);

    garage.BuyCharacter(1);
    // The repeat must do nothing, as the character is already owned. Its key counts from one, so
    // index 1 is saved as Character2.
    garage.BuyCharacter(1);
    EXPECT_EQ(selectedCharacter(), 1);
    EXPECT_EQ(SaveSystem::Cash(), 0);
    EXPECT_EQ(prefs().getString("Character2"), "Bought");
}

TEST_F(MenusTest, TheBannerCoversNothingAndTheProfileLeadsIntoTheShop) {
    openMenu();
    player.wait(2);
    // The banner is brought up before the tour, so the screens visited afterwards are laid out
    // with it in place.
    AdsManager::Insatance->ShowBanner();
    player.waitFor("BannerAd");
    EXPECT_FALSE(player.sees("Privacy")) << "no address is configured";
    const auto visit = [&](const char* button) {
        player.tap(button);
        player.shot(button);
    };
    for (const char* button : {"Characters", "GaragePanel/Close", "Profile"})
        visit(button);
    // Forty of a very wide letter put the name field and the places that show the name under the
    // greatest strain.
    player.type("NameField", std::string(40, 'W'));
    for (const char* button : {"NameField", "Next", "Start work"})
        visit(button);
    player.waitFor("SettingsButton", 6.1f);
    player.tap("SettingsButton");
    player.shot("settings");
    EXPECT_EQ(player.layoutFaults(), std::set<std::string>{});
}

TEST_F(MenusTest, APlayerInTheMiddleOfTheTutorialIsLedBackToItInThirdPerson) {
    // Takes back the finished tutorial that the constructor saved; the cash stays.
    player.prepareSave([] { prefs().remove("Tutorial"); });
    openMenu();
    EXPECT_TRUE(player.sees("PlayArrow"));
    player.tap("Characters");
    EXPECT_FALSE(player.sees("FirstPerson"));
}

TEST_F(MenusTest, AShopLeftOpenIsNotCalledSoldOutOnTheWayBackFromTheMenu) {
    player.prepareSave([] { saveStockedShelf("Shelf_Pantry", {ShopItem::Flour}); });
    launchIntoShop(player);
    // The shop is left open, so on the return it loads with customers welcome at once. The stocked
    // shelf must be counted before any tip about missing stock is given.
    setShopOpen(player, true);
    player.tap("SettingsButton");
    player.tap("Home");
    player.goToShop();
    player.wait(3);
    EXPECT_FALSE(player.reads("out of stock") || player.sees("Objective"));
}

// The garage has to refuse by itself while hands are full, and not rely on its button being out of
// sight.
TEST_F(MenusTest, TheShopsGarageStaysShutWhileABoxIsCarried) {
    player.prepareSave([] { prefs().setInt("Flour", 1); });
    launchIntoShop(player);
    fetchBox(player);
    world().findNamed("GarageButton")->get<Button>().click(); // It lingers for up to a second.
    EXPECT_FALSE(player.sees("GaragePanel"));
}

} // namespace
} // namespace pantry
