/*
 * Covers the ride and everything around it: mounting, the hand-over at the house, the way back
 * into the bay, and the ways a trip can break off. Most tests take an order and call setOut, then
 * ride to the house, where the receipt stops the clock until it is collected. Pay, points and
 * units are checked together, as each must survive a relaunch or be undone with the others. The
 * bay's rule for who counts as home is also tested by itself, on plain vectors and without a
 * scene.
 */
#include "game/delivery/DeliveryFixture.h"

#include "content/scenes/TownPlan.h"
#include "engine/core/NumberText.h"
#include "engine/ui/Button.h"
#include "game/bicycle/BicycleStatus.h"
#include "game/delivery/DeliverOrder.h"
#include "game/state/GameReferance.h"
#include "game/state/MarketProducts.h"
#include "playtest/DrawnBodies.h"
#include "playtest/Overlaps.h"
#include "playtest/Riding.h"
#include "playtest/Saves.h"
#include "playtest/Walking.h"

namespace pantry {
namespace {

// Looked up on each call and not kept, because tests launch the shop more than once.
DeliverOrder& house() {
    return *GameReferance::instance->deliverOrder;
}

TEST_F(Delivery, TheHandOverBillsTheOrderWaitsForTheReceiptAndPaysOnce) {
    launch([] { saveStockedShelf("Shelf_Pantry", {ShopItem::Flour}); });
    // Set before the order is taken and not a whole amount, so that a bill which dropped the cents
    // would show. An order for 2 comes to 3.00 in goods.
    deliveries().marketProducts->entry(ShopItem::Flour).Price = 1.5f;
    takeOrder();
    const float goods = 1.5f * float(unitsOrdered());
    setOut(player);
    EXPECT_FALSE(player.sees("ViewButton") || player.sees("MovementRegion"));
    rideToHouse(player);
    EXPECT_FALSE(player.sees("CancelOrder"));

    player.waitFor("Receipt");
    const float total = goods + house().deliveryCharges;
    // Adds the two parts as cents, so the amount can be compared exactly, without a tolerance for
    // sums of floats.
    const Cents bill = Cents::of(goods) + Cents::of(house().deliveryCharges);
    EXPECT_EQ(house().TotalCollect, bill);
    EXPECT_EQ(house().txt_ProductPrice[0]->text, "1.50");
    EXPECT_EQ(house().txt_ProductTotalPrice[0]->text, toFixed(goods));
    EXPECT_EQ(house().txt_TotalPrice->text, toFixed(total));
    // Only one kind was ordered, so the receipt's second row has nothing to show.
    EXPECT_FALSE(house().TotalProducts[1]->isShown());
    EXPECT_LT(gameClock().scale, 0.001f);
    EXPECT_EQ(unitsInCrate(), 0);

    // Collecting with true doubles the pay, both in the amount owed and on the receipt, and sets
    // the clock running again.
    collectReceipt(player, true);
    EXPECT_EQ(house().TotalCollect, bill * 2);
    EXPECT_EQ(house().txt_TotalPrice->text, toFixed(2 * total));
    EXPECT_EQ(gameClock().scale, 1);
    EXPECT_TRUE(*DeliverOrder::isOrderDeliver);
    EXPECT_EQ(deliveries().Direction, house().ShopPoint);

    rideHome(player);
    player.wait(1.5f);
    // The doubled bill reaches the cash a single time. Paying at the house and again on the return
    // would add four times the bill.
    EXPECT_EQ(SaveSystem::cents(), Cents::of(SaveSystem::startingCash) + bill * 2);
    EXPECT_NEAR(prefs().getFloat("CurrentLevelPoint"), 3, 0.06f);
    EXPECT_EQ(reported("beta_Delivery_Completed"), 1);
    EXPECT_TRUE(walker().isShown() && player.sees("MovementRegion"));
    EXPECT_FALSE(deliveries().isOrderPlaced || deliveries().DeliveryCallProgress || bicycleSpot().isArmed());
    EXPECT_FALSE(house().isShown() || house().Customer || house().ShopPoint->isShown());
}

TEST_F(Delivery, LeavingAtAnyMomentOfTheHandOverGivesItsPayPointsAndUnitsTogether) {
    launch([] { saveStockedShelf("Shelf_Pantry", {ShopItem::Flour}); });
    const int stocked = unitsInStock();
    takeOrder();
    setOut(player);
    rideToHouse(player);
    player.waitFor("Receipt");
    // The crate has been emptied but nothing collected when the game is left, so the whole
    // delivery has to be undone: units back, no cash and no points.
    player.frame();
    launchIntoShop(player);
    EXPECT_EQ(unitsInStock(), stocked) << "an order that was not paid for gives its units back";
    EXPECT_EQ(SaveSystem::Cash(), SaveSystem::startingCash);
    EXPECT_EQ(prefs().getFloat("CurrentLevelPoint"), 0);

    takeOrder();
    const int ordered = unitsOrdered();
    setOut(player);
    rideToHouse(player);
    player.waitFor("Receipt");
    player.tap("Collect");
    // Read before the relaunch, while the house still holds the figure of this trip.
    const float paid = house().TotalCollect.dollars();
    // One frame after the tap is all the game gets to record the sale. The ride home never
    // happens, yet cash, points and the count of deliveries must be there after the next start.
    player.frame();
    launchIntoShop(player);
    EXPECT_EQ(unitsInStock(), stocked - ordered) << "what was paid for stays sold";
    EXPECT_FLOAT_EQ(SaveSystem::Cash(), SaveSystem::startingCash + paid);
    EXPECT_NEAR(prefs().getFloat("CurrentLevelPoint"), 3, 0.06f) << "the points were owed, and have been added";
    EXPECT_EQ(prefs().getInt("Delivery"), 1);
}

TEST_F(Delivery, AfterTheHandOverTheOrdersButtonAsksAndThenEndsTheTripAndCancelsNothing) {
    launch();
    takeOrder();
    setOut(player);
    rideToHouse(player);
    const float paid = collectReceipt(player);
    player.wait(1);
    ASSERT_TRUE(player.reads("End trip"));

    // After the hand-over this button opens a question and no longer cancels. Both answers are
    // tried, as keeping on must leave the ride untouched and confirming must end it.
    player.tap("CancelOrder");
    player.wait(1.5f);
    EXPECT_TRUE(bicycleSpot().onBike) << "a stray tap only asks";
    player.tap("EndTrip/KeepRiding");
    player.wait(0.5f);
    EXPECT_TRUE(bicycleSpot().onBike && player.sees("RidingStick") && !player.sees("EndTrip"));

    player.tap("CancelOrder");
    player.tap("ConfirmEndTrip");
    player.wait(1.5f);
    EXPECT_TRUE(walker().isShown() && player.sees("MovementRegion"));
    EXPECT_FALSE(bicycleSpot().onBike || deliveries().isOrderPlaced || player.sees("OrderCard"));
    // The order was paid for, so ending the trip early is reported as a completed delivery and not
    // as a cancelled one.
    EXPECT_EQ(reported("beta_Delivery_cancel"), 0);
    EXPECT_EQ(reported("beta_Delivery_Completed"), 1);
    EXPECT_FLOAT_EQ(SaveSystem::Cash(), SaveSystem::startingCash + paid);
}

/// Rides back from the house to the near lane east of the bay, by the east, as one who comes along the road.
void comeAlongTheNearLane(Player& player) {
    setOut(player);
    rideToHouse(player);
    collectReceipt(player);
    // Each leg stops as soon as the bicycle is parked, as there would be no ride left to steer.
    // The assertion below then fails the test; in a helper it returns only from the helper.
    for (const Vec3& corner : {Vec3(40, 0, 52.5f), Vec3(10, 0, -6.2f)})
        rideTo(player, corner, {.until = [] { return !bicycleSpot().onBike; }});
    ASSERT_TRUE(bicycleSpot().onBike);
}

TEST_F(Delivery, ARiderWhoSprintsPastTheBayRidesOnAndIsParkedOnComingBackIntoIt) {
    launch();
    takeOrder();
    comeAlongTheNearLane(player);
    // The near lane passes beside the bay, within its reach but not through its trigger.
    rideTo(player, {-24, 0, -6.2f}, {.until = [] { return !bicycleSpot().onBike; }, .sprint = true});
    ASSERT_TRUE(bicycleSpot().onBike) << "parked at " << bicycle().position().x;
    // The target is at x -24 and the start near x 10, so a position beyond -20 shows that the
    // rider got past the bay and did not merely stop before it.
    EXPECT_LT(bicycle().position().x, -20);

    rideHome(player, true);
    EXPECT_FALSE(bicycleSpot().onBike);
    EXPECT_LT(glm::distance(bicycle().position(), bicycleSpot().BikePlacePos->position()), 0.1f);
}

TEST_F(Delivery, ARiderWhoSprintsIntoTheBayFromTheRoadIsParked) {
    launch();
    takeOrder();
    comeAlongTheNearLane(player);
    // First stops short on the lane, still riding, so that the sprint that follows turns in from
    // the road.
    rideTo(player, {-3, 0, -6.2f}, {.until = [] { return !bicycleSpot().onBike; }});
    ASSERT_TRUE(bicycleSpot().onBike);
    rideTo(player, townPlan::bicycleSpot.position, {.until = [] { return !bicycleSpot().onBike; }, .sprint = true});
    EXPECT_FALSE(bicycleSpot().onBike) << "it rode on to " << bicycle().position().x;
    EXPECT_LT(glm::distance(bicycle().position(), bicycleSpot().BikePlacePos->position()), 0.1f);
}

// Walked at from every way round that can be stood in, sliding round it and standing against it, the parked bicycle
// keeps the character out of all it draws: its handlebar and the crate on its rack are wider than its frame.
TEST_F(Delivery, ThePlayerWalksIntoTheParkedBicycleNotThroughIt) {
    launch();
    const Vec3 middle = level(bicycle().position());
    Touching deepest;
    player.afterFrame = [&] {
        // Measures after each frame and keeps the deepest overlap, so a brief one in mid-slide
        // counts as much as one at rest.
        if (const Touching touch = grocerInThings(); touch.depth > deepest.depth)
            deepest = touch;
    };
    for (int way = 0; way < 12; ++way) {
        // Twelve starting points lie 30 degrees apart on a circle of radius 1.5 around the
        // bicycle; way 3, for example, is at 90 degrees.
        const Vec3 from = middle + euler(0, 30.0f * float(way), 0) * worldForward * 1.5f;
        if (glm::distance(level(standingPlaceNear(from)), from) > 0.3f)
            continue; // In the road.
        walkTo(player, from, {.within = 0.3f, .lookAhead = false});
        for (float time = 0; time < 3; time += player.frameSeconds) {
            // Aims at the middle anew in each frame, so a character that slides along the bicycle
            // keeps pressing against it for the full three seconds.
            steer(player, level(middle - walker().position()));
            player.frame();
        }
        player.releaseStick();
        player.wait(1);
    }
    // The hook refers to locals of this test, while the player belongs to the fixture and outlives
    // them.
    player.afterFrame = {};
    EXPECT_LT(deepest.depth, brush) << deepest.parts;
}

// toBay points from the rider to the bay, and the reach is 4. At {1, 0, 3} the distance is about
// 3.16 and the path misses the middle by 1, which counts as heading in. At {2.8, 0, 2.5} it is
// about 3.75, also within reach, but the path misses by 2.8 and the rider goes on. Beside the bay
// at 3, speed decides: 8 passes by, 1 is stopping.
TEST(BicycleBay, ARiderWithinReachIsHomeWhenHeadingIntoItOrSlowingThere) {
    struct Case {
        const char* what;
        Vec3 toBay;
        Vec3 velocity;
        bool home;
    } const cases[] = {
        {"heading at it from out of reach", {0, 0, 4.5f}, {0, 0, 8}, false},
        {"heading at it within reach", {0, 0, 3}, {0, 0, 8}, true},
        {"heading a little beside it", {1, 0, 3}, {0, 0, 8}, true},
        {"heading at it from above the ground", {0, 2, 3}, {0, -1, 8}, true},
        {"coming within reach on the lane beside it", {2.8f, 0, 2.5f}, {0, 0, 8}, false},
        {"passing beside it", {3, 0, 0}, {0, 0, 8}, false},
        {"riding away from it", {0, 0, -2}, {0, 0, 8}, false},
        {"stopping beside it", {3, 0, 0}, {0, 0, 1}, true},
        {"standing on it", {}, {}, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(VehicleEnterExit::comesToBay(c.toBay, c.velocity, 4), c.home) << c.what;
}

TEST_F(Delivery, ABoxInTheHandsOnlyPutsTheRideOff) {
    launch([] {
        stockTwoShelves();
        prefs().setInt("Apple", 1);
    });
    takeOrder();
    fetchCrate(player);
    fillCrate(player);
    loadCrate(player);

    fetchBox(player);
    faceBicycle(player);
    EXPECT_FALSE(hud().btn_Enter->isShown());
    // Asks for the ride without the button, since hiding it is not enough: the mount itself has to
    // refuse while the hands are full. After the throw the same loaded bicycle can be mounted.
    bicycleSpot().OnVehicle(true);
    EXPECT_FALSE(bicycleSpot().onBike);

    turnView(player, 0);
    player.tap(hud().btn_Throw);
    mountBicycle(player);
}

TEST_F(Delivery, TheRideIsOfferedOnceWhileTheBicycleStaysInView) {
    launch();
    takeOrder();
    fetchCrate(player);
    fillCrate(player);
    loadCrate(player);
    faceBicycle(player);

    Button& enter = *hud().btn_Enter;
    ASSERT_TRUE(enter.isShown());
    int heard = 0;
    // Added from outside after the offer was made. If the offer were renewed in any frame of the
    // half second, this listener would be lost and the tap would not be heard.
    enter.onClick.listen(hud(), [&] { ++heard; }); // As another rule might, once the offer stands.
    player.wait(0.5f);
    player.tap(enter);
    EXPECT_EQ(heard, 1) << "the button was cleared and bound again while it was in view";
    EXPECT_TRUE(bicycleSpot().onBike);
}

TEST_F(Delivery, TheLoadButtonForgetsAnEarlierOrder) {
    launch();
    takeOrder();
    setOut(player);
    // Cancelled with a filled crate on the rack. The next order loads an empty one, which must not
    // inherit the readiness to ride; only filling and loading it again arms the bicycle.
    player.tap("CancelOrder");
    player.wait(1.5f);

    takeOrder();
    fetchCrate(player);
    loadCrate(player);
    EXPECT_FALSE(bicycleSpot().isSit);

    fetchCrate(player);
    fillCrate(player);
    loadCrate(player);
    EXPECT_TRUE(bicycleSpot().isSit && bicycleSpot().isArmed());
}

TEST_F(Delivery, ACancelPicksUpARiderWhoWasThrownOff) {
    launch();
    takeOrder();
    setOut(player);
    auto& status = bicycle().get<TarvoScripts::BicycleStatus>();
    player.pushStick({0, 1});
    player.wait(1.5f);
    // Brings about the fall directly while the bicycle is moving, with no need for a crash.
    status.dislodged = true;
    player.releaseStick();
    player.wait(1);
    // A Ref turns false once its object is destroyed, which is how the check after the cancel
    // knows that the ragdoll is gone.
    const Ref<Object> ragdoll = status.instantiatedRagdoll;
    ASSERT_TRUE(ragdoll);

    player.tap("CancelOrder");
    player.wait(1.5f);
    EXPECT_FALSE(ragdoll);
    EXPECT_TRUE(walker().isShown());
    takeOrder();
    EXPECT_GT(deliverOrder(player), 0);
}

TEST_F(Delivery, AVisitToTheMenuInMidRideLosesOnlyTheOrder) {
    launch();
    takeOrder();
    setOut(player);
    player.pushStick({0, 1});
    player.wait(2);
    // The ride is left with the stick still pushed, the least tidy moment for it. Back in the
    // shop, a complete delivery shows that neither the ride nor the order left anything behind.
    player.tap("SettingsButton");
    player.releaseStick();
    player.tap("Home");
    player.waitFor("Menu/Play");
    player.goToShop();
    player.wait(4);

    EXPECT_FALSE(bicycleSpot().onBike || deliveries().DeliveryCallProgress);
    takeOrder();
    EXPECT_GT(deliverOrder(player), 0);
}

} // namespace
} // namespace pantry
