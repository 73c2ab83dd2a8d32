/*
 * Checks how shelves take in, count and give out units, and whether shoppers can walk to them.
 * Most tests call the shelf's rules directly through put, while one places a unit from a carried
 * box to catch it in flight. Stock is then read from the shelf, from the lists in ShopController
 * and, after a relaunch, from the save.
 */
#include "content/tuning/Catalogue.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/Collider.h"
#include "game/shop/PriceTagController.h"
#include "game/shop/ShopController.h"
#include "game/shop/ShopTest.h"

namespace pantry {
namespace {

using enum ShopItem;
using Kinds = std::vector<ShopItem>;

class ShelfTest : public ShopTest {
protected:
    /// Returns how many found a place.
    static int put(ItemSheft& shelf, ShopItem kind, int units) {
        // A refused unit does not end the loop; the rest are still offered, and only those that
        // got an anchor count.
        int placed = 0;
        for (int i = 0; i < units; ++i)
            if (const Ref<Object> anchor = shelf.isSpaceAvailable(entry(kind))) {
                shelf.receiveUnit(*anchor);
                ++placed;
            }
        return placed;
    }
};

TEST_F(ShelfTest, AKindFillsItsOwnRowBeforeAFreeOneAndOtherKindsAreRefused) {
    open();
    ItemSheft& shelf = pantryShelf();
    put(shelf, Flour, 2);
    put(shelf, Cookies, 1);
    put(shelf, Flour, 4);
    EXPECT_EQ(shelf.itemInShelf, (Kinds{Flour, Cookies, None}));

    EXPECT_EQ(put(shelf, Apple, 1), 0);
    EXPECT_TRUE(player.reads("Placed items in the right shelf"));
    // A row holds 6. The first flour row is full with 2 + 4, so the free third row takes 6 of
    // these 7, and no row is left for honey.
    EXPECT_EQ(put(shelf, Flour, 7), 6);
    EXPECT_EQ(put(shelf, Honey, 1), 0);

    player.wait(3.1f);
    EXPECT_FALSE(player.reads("Placed items in the right shelf"));
    const ShopController& list = *ShopController::Instace;
    ASSERT_EQ(list.reachPosition.size(), 1u);
    EXPECT_EQ(list.reachPosition[0].ID, shelf.ID);
    ASSERT_EQ(list.availableItems.size(), 2u);
    // Both flour rows are merged into one entry: 6 + 6.
    EXPECT_EQ(list.availableItems[0].quantity, 12);
    EXPECT_EQ(list.availableItems[1].shopItem, Cookies);
}

TEST_F(ShelfTest, AUnitIsTakenFromARowThatReallyHoldsItsKind) {
    open();
    ItemSheft& shelf = pantryShelf();
    put(shelf, Flour, 2);
    // Each call takes one unit away, so two calls empty the row.
    shelf.GetSpecificItem(Flour);
    shelf.GetSpecificItem(Flour);
    shelf.SaveShelfData();
    EXPECT_EQ(shelf.PriceTags[0]->txt_Name->text, "Empty");
    EXPECT_EQ(shelf.PriceTags[0]->txt_Product->text, "0.00$");

    put(shelf, Cookies, 1); // Beside a slot that is still labelled as flour.
    // The label alone must not count: handing out the cookie here would give a taker the wrong
    // kind.
    EXPECT_FALSE(shelf.GetSpecificItem(Flour));
    put(shelf, Flour, 1);
    EXPECT_EQ(shelf.GetSpecificItem(Flour)->name, "Flour");
    EXPECT_EQ(unitsInStock(Cookies), 1);
}

TEST_F(ShelfTest, TakersPassOverAUnitThatIsStillInTheAir) {
    open([] { prefs().setInt("Flour", 1); });
    pickUp(Flour);
    faceShelf(player, pantryShelf());
    hud().btn_Place->click();
    // Checked with no wait after the click: the unit already counts as stock, but nobody may take
    // it until it has landed.
    EXPECT_EQ(unitsInStock(), 1);
    EXPECT_FALSE(pantryShelf().getItems());
    EXPECT_FALSE(pantryShelf().GetSpecificItem(Flour));

    player.wait(0.45f);
    EXPECT_TRUE(pantryShelf().getItems());
}

TEST_F(ShelfTest, FurnitureJoinsTheShopAndThereIsRoomForEveryProductWithoutIt) {
    open();
    for (const auto& line : tuning::products) {
        ItemSheft* shelf = shelfWithRoomFor(line.kind);
        ASSERT_TRUE(shelf) << line.name;
        EXPECT_EQ(put(*shelf, line.kind, tuning::unitsPerBox), tuning::unitsPerBox);
    }

    manager().SpawnProduct("Shelf Rack");
    player.wait(1.1f);
    EXPECT_FALSE(manager().btn_Furniture[1]->interactable);
    EXPECT_EQ(ShopController::Instace->Shelfs.size(), 7u);
    put(shelfNamed("Shelf_BoughtRack"), Melon, 2);

    launchIntoShop(player);
    EXPECT_FALSE(manager().Furniture[0]->isShown());
    // One box of 6 from the loop and the 2 on the rack. Likewise 92 is 15 boxes of 6 and those 2,
    // so nothing was lost in the relaunch.
    EXPECT_EQ(unitsInStock(Melon), 8);
    EXPECT_EQ(unitsInStock(), 92);
}

// A shopper who brushed an empty shelf on the way in would give up and go home.
TEST_F(ShelfTest, TheWayFromTheDoorToEachShelfEndsInItsTriggerAndBrushesNoOther) {
    open([] {
        prefs().setInt("Shelf", 1);
        prefs().setInt("Shelf Rack", 1);
    });
    const auto& shelves = ShopController::Instace->Shelfs;
    for (const Ref<ItemSheft>& goal : shelves) {
        const Vec3 spot = goal->customerDesPoint->position();
        // Raised a little so that the point does not lie on the trigger's lower edge.
        EXPECT_TRUE(goal->object().get<BoxCollider>().contains(spot + worldUp * 0.1f)) << goal->ID;
        const auto way = navigation().findPath({-2, 0, -1}, spot);
        EXPECT_TRUE(way.complete) << goal->ID;

        for (const Ref<ItemSheft>& other : shelves) {
            const Extent mat = other->object().get<BoxCollider>().bounds();
            float gap = 100;
            for (std::size_t leg = 1; leg < way.corners.size(); ++leg)
                for (int step = 0; step <= 100; ++step) {
                    const Vec3 point = blend(way.corners[leg - 1], way.corners[leg], float(step) / 100);
                    // Clamping gives the mat's nearest point, so the gap is how close the way
                    // comes to it. With a mat ending at x = 1, a point level with it at x = 1.5
                    // gives 0.5, which passes.
                    gap = std::min(gap, glm::length(level(point - glm::clamp(point, mat.low, mat.high))));
                }
            EXPECT_TRUE(other == goal || gap > 0.35f) << other->ID << " on the way to " << goal->ID;
        }
    }
}

} // namespace
} // namespace pantry
