/*
 * Plays the pricing rules through the running shop: what a raised price costs in energy, which tag
 * gets edited, and when the panel must stay shut. The shelf is stocked in the save before launch,
 * so a test starts with tags to face. A price is first previewed through choose, then a tap on
 * btn_UpdatePrice accepts or refuses it. Results are read back from the stored energy, the market
 * entry and the tags.
 */
#include "engine/ui/Slider.h"
#include "engine/ui/Widget.h"
#include "game/shop/PriceTagController.h"
#include "game/shop/RaycastController.h"
#include "game/shop/ShopTest.h"
#include "playtest/Saves.h"

namespace pantry {
namespace {

using enum ShopItem;

class PriceTest : public ShopTest {
protected:
    // Flour and cookies take two rows and leave the third free, which the crosshair test relies
    // on.
    void SetUp() override {
        open([] { saveStockedShelf("Shelf_Pantry", {Flour, Cookies}); });
    }

    // Leaves the panel open and the price unconfirmed: the market entry keeps its old price until
    // btn_UpdatePrice is tapped.
    static void choose(ShopItem kind, float price) {
        hud().ChangePriceProduct(kind);
        hud().showPricePanel();
        hud().slider_priceUpdator->setValue(price);
    }
};

TEST_F(PriceTest, GreedCostsEnergyAndWithoutItNothingChanges) {
    const std::pair<float, const char*> costs[] = {{4, "0"}, {12, "0"}, {13, "1"}, {15, "2"}, {17, "4"}, {19, "6"}};
    for (const auto& [price, cost] : costs) {
        choose(Tomato, price);
        EXPECT_EQ(hud().EnergyUpdateText->text, cost) << price;
    }
    EXPECT_EQ(hud().txt_MarketPrice_panel->text, "8.00");

    prefs().setFloat("Energy", 5);
    // The loop left the slider at 19, which costs 6. With 5 energy the tap is refused, so the
    // price stays 4.
    player.tap(hud().btn_UpdatePrice);
    EXPECT_TRUE(hud().PriceSet_Panel->isShown());
    EXPECT_EQ(entry(Tomato).Price, 4);

    choose(Tomato, 17);
    player.tap(hud().btn_UpdatePrice);
    // 17 costs 4, so 5 - 4 leaves 1.
    EXPECT_EQ(prefs().getFloat("Energy"), 1);
    EXPECT_EQ(entry(Tomato).profits, 13);
    EXPECT_TRUE(player.canSteer() && player.canLook());
}

TEST_F(PriceTest, TagsAndUnitsFollowANewPriceAlsoAfterARelaunch) {
    choose(Flour, 3.5f);
    player.tap(hud().btn_UpdatePrice);
    // The first pass checks the running shop, the second the relaunched one. GetSpecificItem takes
    // a unit off the shelf in each.
    for (int visit = 0; visit < 2; ++visit) {
        EXPECT_EQ(priceTagOf(Flour)->txt_Product->text, "3.50$");
        EXPECT_EQ(pantryShelf().GetSpecificItem(Flour)->get<ProductItem>().shopProduct.Price, 3.5f);
        EXPECT_TRUE(entry(Flour).item && entry(Flour).img_ProductImage);
        launchIntoShop(player);
    }
}

TEST_F(PriceTest, TheButtonEditsTheTagUnderTheCrosshairEvenStraightAfterAnother) {
    setSelectedCharacter(firstPersonCharacter);
    manager().SelectCharacter();
    facePriceTag(player, *priceTagOf(Flour));
    EXPECT_EQ(hud().shopItem, Flour);

    // Kept because placeAt overwrites it. After the swap the crosshair rests on the cookies' tag
    // without having left a tag in between.
    const Pose first = priceTagOf(Flour)->object().pose();
    priceTagOf(Flour)->object().placeAt(priceTagOf(Cookies)->object());
    priceTagOf(Cookies)->object().setPose(first);
    player.wait(0.1f);
    player.tap(hud().btn_PriceChange);
    EXPECT_EQ(hud().txt_ProductName->text, "Cookies");

    player.tap("PricePanel/Close");
    const Ref<PriceTagController> freeRow = pantryShelf().PriceTags[2];
    lookAt(player, freeRow->object(), [&] { return RaycastController::current().priceTagController == freeRow; });
    EXPECT_FALSE(hud().btn_PriceChange->isShown()); // The row is free.
}

TEST_F(PriceTest, ATagTappedWithABoxInTheHandsSaysWhyItDoesNotOpen) {
    prefs().setInt("Flour", 1);
    launchIntoShop(player);
    facePriceTag(player, *priceTagOf(Flour));
    player.tap(hud().btn_PriceChange);
    player.tap("PricePanel/Close");
    pickUp(Flour);
    tapThing(player, priceTagOf(Flour)->object());
    EXPECT_FALSE(hud().PriceSet_Panel->isShown());
    EXPECT_TRUE(player.reads("Put the box down first"));
}

TEST_F(PriceTest, AThumbThatTurnsTheViewFromTheTagsButtonDoesNotOpenThePanel) {
    facePriceTag(player, *priceTagOf(Flour));
    ASSERT_TRUE(hud().btn_PriceChange->isShown());
    const Vec2 on = hud().btn_PriceChange->widget().visibleRect().centre();
    const int thumb = player.touch(on);
    // Offsets count from the first touch, and the last is zero: comparing only where the thumb
    // landed and lifted would mistake this for a tap.
    for (const Vec2& way : {Vec2(-10, 0), Vec2(-25, 2), Vec2(-8, 1), Vec2(0, 0)}) {
        player.frame();
        player.moveFinger(thumb, on + way);
    }
    player.frame();
    player.lift(thumb);
    player.wait(0.5f);
    EXPECT_FALSE(hud().PriceSet_Panel->isShown());

    player.tap(hud().btn_PriceChange);
    EXPECT_TRUE(hud().PriceSet_Panel->isShown()) << "a tap opens it";
}

} // namespace
} // namespace pantry
