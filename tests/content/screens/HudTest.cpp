/*
 * Launches the whole game through a scripted player and tries its heads-up display. The display is
 * crowded with everything at once and searched for layout faults, probed for which widget a touch
 * would reach, and checked for handing the controls back after the price panel. The fixture brings
 * the game up anew for each test.
 */
#include "engine/storage/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Interface.h"
#include "engine/ui/Text.h"
#include "game/hud/GameplayUI.h"
#include "game/hud/ShowMsgHandler.h"
#include "game/services/AdsManager.h"
#include "game/state/GameManager.h"
#include "playtest/Player.h"

#include <gtest/gtest.h>

namespace pantry {
namespace {

class HudTest : public testing::Test {
protected:
    HudTest() {
        // The save has to be prepared before the launch, so that the game finds it when it starts.
        player.prepareSave([] { prefs().setInt("Tutorial", 1); });
        player.launch();
        player.wait(4);
    }

    Player player;
};

TEST_F(HudTest, EverythingAtOnceFitsEveryScreen) {
    AdsManager::Insatance->ShowBanner();
    // The banner has to be on screen before the rest is laid over it, or the busy shot would miss
    // it.
    player.waitFor("BannerAd");
    hud().UpdateCash(99);
    hud().UpdateEnergy(-2);
    ShowMsgHandler::instance->OutofStock();
    GameManager& manager = *GameManager::Instance;
    manager.PopmsgTXt->text = "Placed items in the right shelf";
    manager.PopmsgTXt->show();
    manager.ShowAdsCanv->show();
    setAllShown(std::array{hud().btn_Throw, hud().btn_Close, hud().btn_Place}, true);
    player.shot("busy");

    hud().ChangePriceProduct(ShopItem::Flour);
    hud().showPricePanel();
    player.shot("price");
    EXPECT_EQ(player.layoutFaults(), std::set<std::string>{});
}

TEST_F(HudTest, ALeftThumbThatLandsBesideTheStickTakesIt) {
    const auto lands = [&](Vec2 pixel) {
        // Widgets are looked up in interface units, so the pixel is scaled first. A null result
        // means that no widget takes the touch.
        const Widget* hit = player.widgetAt(pixel / interface().pixelsPerUnit());
        return hit ? hit->object().name : std::string("the world");
    };
    EXPECT_EQ(lands({320, 600}), "MovementRegion");
    EXPECT_EQ(lands({100, 650}), "MovementRegion");
    EXPECT_EQ(lands({640, 500}), "CamMovement");
}

TEST_F(HudTest, ClosingThePricePanelEitherWayGivesTheControlsBack) {
    for (const char* way : {"PricePanel/OK", "PricePanel/Close"}) {
        hud().ChangePriceProduct(ShopItem::Flour);
        hud().showPricePanel();
        // Without this check, a panel that never took the controls would pass the one after the
        // tap.
        EXPECT_FALSE(player.canSteer());
        player.tap(way);
        EXPECT_TRUE(player.canSteer() && player.canLook()) << way;
    }
}

} // namespace
} // namespace pantry
