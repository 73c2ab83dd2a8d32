/*
 * Checks when the screen's messages, offers and buttons may appear and when they must give way.
 * Tests bring about a state through the save, the shelves or the view, wait a little over the time
 * the screen takes to follow, and then read what is shown. Several rules say that something stays
 * away, so those tests repeat a draw or wait out a full interval.
 */
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/ui/Interface.h"
#include "game/hud/CharacterButton.h"
#include "game/hud/ShowMsgHandler.h"
#include "game/shop/ShopOpenClose.h"
#include "game/shop/ShopTest.h"
#include "game/state/GameReferance.h"

namespace pantry {
namespace {

using HudRules = ShopTest;

ShowMsgHandler& objectives() {
    return *ShowMsgHandler::instance;
}

TEST_F(HudRules, TheNewCharacterOfferWaitsForFreeHands) {
    open([] { prefs().setInt("Flour", 1); });
    pickUp(ShopItem::Flour);
    objectives().Promotionpanel->show(); // The box's advice took its place.
    const std::vector<Ref<Object>>& panels = PromotionHandler::instance->PromotionPanels;
    ASSERT_EQ(panels.size(), 3u);
    // A single draw could pass over the character offer by chance, so thirty are made while the
    // box is held.
    for (int draw = 0; draw < 30; ++draw) {
        PromotionHandler::instance->UpdatePromo();
        EXPECT_FALSE(panels[2]->isShown());
    }
}

TEST_F(HudRules, DuringTheTutorialTheScreenIsLeftToIt) {
    open();
    player.wait(1.1f);
    const CharacterButton& buttons = *world().findFirst<CharacterButton>();
    EXPECT_TRUE(buttons.FpsBttn->isShown());

    // Puts the tutorial under way again in a running shop. A message asked for now must appear
    // neither at once nor within the next five seconds.
    prefs().setInt("Tutorial", 0);
    const std::string before = objectives().MsgPanalTxt->text;
    objectives().Msg("Somewhere else");
    objectives().SHowMsg();
    player.wait(5.5f);
    EXPECT_EQ(objectives().MsgPanalTxt->text, before);
    EXPECT_FALSE(buttons.FpsBttn->isShown() || buttons.CharacterBttn->isShown());
}

// Asks for the shown panel as well as its text, since a hidden panel may still hold the words of
// its last tip.
bool saysOutOfStock() {
    return hud().InformationPanel->isShown() && hud().txt_infoPanel->text.starts_with("Looks like we're out of stock");
}

TEST_F(HudRules, TheOutOfStockTipIsTakenDownOnceStockIsOnItsWayOrShelved) {
    open();
    setShopOpen(player, true);
    player.waitUntil("the tip", saysOutOfStock, 6);
    manager().SaveParcel("Flour"); // As the store does when a box is paid for.
    player.wait(0.6f);
    EXPECT_FALSE(saysOutOfStock());
    // Waits as long again as the tip was given to come up the first time, so that a reminder which
    // repeats would be caught.
    player.wait(6);
    EXPECT_FALSE(saysOutOfStock()) << "the reminder holds its tongue while the box is on its way";
    EXPECT_TRUE(player.reads("Fill your shelves"));

    // Starts over for the second way out, in which stock stands on a shelf and no box is awaited.
    launchIntoShop(player);
    restock(player, ShopItem::Flour);
    objectives().OutofStock(); // As a lesson does, whatever the shelves hold.
    player.wait(0.6f);
    EXPECT_FALSE(saysOutOfStock());
    player.wait(6);
    EXPECT_FALSE(player.reads("Fill your shelves"));
}

/// Whether the door sign's board lies behind the objective card on the screen.
bool signIsBehindTheObjective() {
    const Vec3 board = GameReferance::instance->shopOpenClose->object().get<BoxCollider>().bounds().center();
    // Empty when the board has no place on the screen. The pixel is divided by the pixels per unit
    // because the card's bounds are in interface units: at 2 pixels per unit, pixel 300 lies at
    // 150.
    const std::optional<Vec2> pixel = Camera::main()->toScreen(board);
    return pixel &&
           objectives().InstructionPanel->get<Widget>().layout.bounds().contains(*pixel / interface().pixelsPerUnit());
}

TEST_F(HudRules, TheObjectiveLetsTheDoorSignShowThroughIt) {
    open();
    faceDoorSign(player);
    ASSERT_TRUE(player.reads("Your shop is closed"));
    const Widget& card = objectives().InstructionPanel->get<Widget>();
    EXPECT_EQ(card.opacity, 1) << "the sign is in the middle of the view";

    bool seen = false;
    // Turns the view along the four diagonals, each time from the sign in the middle and for at
    // most twelve steps, so the test need not know in which corner the card sits.
    for (const Vec2& drag : {Vec2(30, 20), Vec2(-30, 20), Vec2(30, -20), Vec2(-30, -20)}) {
        faceDoorSign(player);
        for (int step = 0; step < 12 && !signIsBehindTheObjective(); ++step)
            player.dragView(drag, 0.1f);
        // Gives the card a frame to answer to the sign's new place before its opacity is read.
        player.frame();
        if (signIsBehindTheObjective()) {
            seen = true;
            EXPECT_LT(card.opacity, 0.5f);
        }
    }
    EXPECT_TRUE(seen) << "the view never brought the sign behind the card";
}

TEST_F(HudRules, FirstPersonAndBackGivesTheFirstCharacter) {
    open([] { setSelectedCharacter(2); });
    player.wait(1.1f);
    // The first tap goes to first person and the second comes back to character 0, not to the 2
    // that was chosen at the start. Exactly one character may be visible each time.
    for (const int expected : {firstPersonCharacter, 0}) {
        player.tap("ViewButton");
        EXPECT_EQ(selectedCharacter(), expected);
        EXPECT_EQ(std::ranges::count_if(manager().Characters, &Object::isShown), 1);
        EXPECT_TRUE(manager().Characters[expected]->isShown());
    }
}

} // namespace
} // namespace pantry
