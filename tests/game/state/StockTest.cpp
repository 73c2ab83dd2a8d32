/*
 * Checks that goods survive leaving the game wherever they are: in a parcel, in an opened box, on
 * a shelf or on the way between them. Each test writes a save or handles boxes, comes back through
 * a fresh launch, and counts the units again. Parcels never touched are counted in the prefs under
 * the product's name, boxes picked up before under "LooseBoxes", and units between places under
 * "UnitsAway". A unit must be in one of these records at a time, or it would be lost or doubled.
 */
#include "content/tuning/Catalogue.h"
#include "game/customers/Customer.h"
#include "game/shop/ItemBox.h"
#include "game/shop/ShopTest.h"
#include "game/state/LevelUpgradeHandler.h"

#include <nlohmann/json.hpp>

namespace pantry {
namespace {

using enum ShopItem;

/// What a player owns that no parcel counter holds: boxes picked up before, and units between places.
class StockTest : public ShopTest {
protected:
    /// Quits as a kill would, at the end of this frame, and comes back.
    void leaveAndReturn() {
        // The frame has to finish before the relaunch, because what happened in it is saved at its
        // end.
        player.frame();
        launchIntoShop(player);
    }
};

TEST_F(StockTest, ABoxThatWasPickedUpComesBackWithWhatIsLeftInIt) {
    struct Moment {
        const char* name;
        int placed;
        bool thrown;
    };
    for (const Moment& moment :
         {Moment{"in the hands", 0, false}, {"on the floor", 0, true}, {"opened and half emptied", 3, false}}) {
        open([] {
            prefs().setInt("Flour", 2);
            saveFile().saveJson("LooseBoxes", Json::array()); // Of the moment before.
        });
        BoxHandler& box = pickUp(Flour);
        if (moment.placed > 0) {
            faceShelf(player, pantryShelf());
            for (int unit = 0; unit < moment.placed; ++unit) {
                player.tap(hud().btn_Place);
                player.wait(0.5f);
            }
        }
        if (moment.thrown) {
            player.tap(hud().btn_Throw);
            player.wait(2);
        }
        // Taken before the relaunch, which replaces the box with a new object.
        const Vec3 lying = box.object().position();
        leaveAndReturn();

        EXPECT_EQ(prefs().getInt("Flour"), 1) << moment.name << ": the counter holds only the parcel never touched";
        // Wherever the units went, the total stays at two boxes' worth: with three placed, those
        // three, the rest of the opened box and the full parcel.
        EXPECT_EQ(unitsWithin(), 2 * tuning::unitsPerBox) << moment.name;
        EXPECT_EQ(unitsInStock(Flour), moment.placed) << moment.name;
        const auto boxes = parcelsOf(Flour);
        ASSERT_EQ(boxes.size(), 2u) << moment.name;
        // A thrown box must come back within 0.3 of where it lay; one that was held has no place
        // of its own and must turn up elsewhere.
        const bool liesWhereItWas = std::ranges::any_of(
            boxes, [&](const BoxHandler* each) { return glm::distance(each->object().position(), lying) < 0.3f; });
        EXPECT_EQ(liesWhereItWas, moment.thrown) << moment.name;

        // It counts as picked up already: taking it again strikes no parcel off.
        BoxHandler& again =
            **std::ranges::min_element(boxes, {}, [](const BoxHandler* each) { return each->unitsLeft(); });
        again.OnPickBox();
        player.wait(0.3f);
        EXPECT_EQ(prefs().getInt("Flour"), 1) << moment.name;
        EXPECT_EQ(again.unitsLeft(), tuning::unitsPerBox - moment.placed) << moment.name;
    }
}

TEST_F(StockTest, AnEmptiedOrBinnedBoxIsGoneForGood) {
    open([] { prefs().setInt("Flour", 1); });
    pickUp(Flour);
    unpackBox(player);
    leaveAndReturn();
    EXPECT_TRUE(parcelsOf().empty());
    EXPECT_EQ(unitsInStock(Flour), tuning::unitsPerBox);
}

TEST_F(StockTest, UnitsAwayFromTheShelvesGoBackOnThemOrComeInBoxes) {
    // The rest must come in boxes, none of them fuller than an ordinary one.
    constexpr int melons = 40; // More than the shelves that take them have room for.
    open([] {
        Json away = Json::array({int(Flour), int(Flour)});
        for (int unit = 0; unit < melons; ++unit)
            away.push_back(int(Melon));
        saveFile().saveJson("UnitsAway", away);
    });
    EXPECT_EQ(unitsInStock(Flour), 2);
    EXPECT_FALSE(parcelsOf(Flour).size());
    const auto boxes = parcelsOf(Melon);
    ASSERT_FALSE(boxes.empty());
    for (const BoxHandler* box : boxes)
        EXPECT_LE(box->unitsLeft(), tuning::unitsPerBox);
    EXPECT_EQ(unitsWithin(), 2 + melons);

    // The first return has turned the record into stock and boxes. Were the record kept, a second
    // return would add the same 42 units again.
    leaveAndReturn();
    EXPECT_EQ(unitsWithin(), 2 + melons) << "put back once";
}

TEST_F(StockTest, DamagedRecordsAreWarnedOfAndCostNothingElse) {
    const LogRecorder warnings(LogLevel::Warning);
    open([] {
        // An intact parcel beside the damaged records, to show that it still arrives.
        prefs().setInt("Cookies", 1);
        // Each record has one fault: too many units, a kind that is not a product, a place far
        // outside the world. The first comes back with a full box's units, the second is dropped,
        // and the third keeps its box but not its place.
        saveFile().saveJson("LooseBoxes",
                            Json::array({{{"product", int(Flour)}, {"units", 99}},
                                         {{"product", int(Shelf)}, {"units", 2}},
                                         {{"product", int(Apple)}, {"units", 2}, {"position", {1e9, 0, 0}}}}));
        // The entry that is no product is warned of and skipped, and the honey after it still
        // reaches its shelf.
        saveFile().saveJson("UnitsAway", Json::array({int(Shelf), int(Honey)}));
    });
    EXPECT_EQ(warnings.count("\"LooseBoxes\""), 3);
    EXPECT_EQ(warnings.count("\"UnitsAway\""), 1);
    EXPECT_EQ(unitsInStock(Honey), 1);
    EXPECT_EQ(parcelsOf(Flour).at(0)->unitsLeft(), tuning::unitsPerBox);
    EXPECT_EQ(parcelsOf(Apple).size(), 1u) << "a box with no believable place comes by truck";
    EXPECT_EQ(parcelsOf(Cookies).size(), 1u);
}

} // namespace
} // namespace pantry
