/*
 * Follows a delivery from the phone call to the loaded crate: what an order may ask for, what it
 * holds back from shoppers, when the countdown runs, and what a cancel or a relaunch undoes. Tests
 * drive the game through the player's taps, and call deliveries() directly where the rule must
 * hold even without the button. Stock is compared before and after, so that units neither vanish
 * nor double. Many steps depend on order, as a crate must be fetched before lines can be taken and
 * loaded before the countdown resumes.
 */
#include "game/delivery/DeliveryFixture.h"

#include "engine/navigation/Agent.h"
#include "engine/navigation/MakesWay.h"
#include "engine/physics/Body.h"
#include "game/customers/CustomerSpawner.h"
#include "game/shop/ItemSheft.h"
#include "game/shop/OnScreenView.h"
#include "game/state/GameEvents.h"
#include "game/state/GameManager.h"
#include "playtest/Saves.h"
#include "playtest/Walking.h"

namespace pantry {
namespace {

using enum ShopItem;

// Flour is made scarce by removing three units, while the other two kinds keep their full stock.
// Flour may then be asked for one at a time only, the others by one or two.
TEST_F(Delivery, AnOrderHasTwoKindsAndAsksForOneUnitOfWhatIsScarce) {
    launch([] { saveStockedShelf("Shelf_Pantry", {Flour, Cookies, Chips}); });
    for (int i = 0; i < 3; ++i)
        shelfHolding(Flour)->GetSpecificItem(Flour)->destroy();

    // Gathers the different quantities seen for each item. The closing comparison is exact, so a
    // quantity that never came up in forty orders fails the test just as a forbidden one does,
    // such as a 2 for Flour.
    std::map<ShopItem, std::set<int>> counts;
    for (int order = 0; order < 40; ++order) {
        deliveries().OnCallAccept();
        const auto lines = deliveries().activeOrders;
        ASSERT_EQ(lines.size(), 2);
        EXPECT_NE(lines[0].item, lines[1].item);
        for (const ActiveOrders& line : lines)
            counts[line.item].insert(line.OrderQuantity);
        // Gives back the units this order holds, so that the next round draws from the same stock.
        deliveries().DeleteAllOrders();
    }
    EXPECT_EQ(counts, (decltype(counts){{Flour, {1}}, {Cookies, {1, 2}}, {Chips, {1, 2}}}));
}

TEST_F(Delivery, ShoppersLeaveWhatHasBeenOrderedOnTheShelf) {
    launch([] { saveStockedShelf("Shelf_Pantry", {Flour}); });
    deliveries().OnCallAccept();
    ItemSheft& shelf = *shelfHolding(Flour);
    // getItems turns false while the ordered units still stand on the shelf, so the loop ends with
    // just those left: an order for 2 leaves 2 in stock. Cancelling the order must then make the
    // same units available again.
    while (shelf.getItems())
        shelf.GetSpecificItem(Flour)->destroy();
    EXPECT_EQ(unitsInStock(), deliveries().activeOrders.at(0).OrderQuantity);

    deliveries().DeleteAllOrders();
    EXPECT_TRUE(shelf.getItems());
}

TEST_F(Delivery, NoCallComesOrIsTakenForAnOrderOfNothing) {
    launch([] { saveStockedShelf("Shelf_Pantry", {Flour}); });
    // The phone has to ring first, or the silence checked later would prove nothing.
    deliveries().showOrderPanel();
    ASSERT_TRUE(phoneIsRinging());
    ItemSheft& shelf = *shelfHolding(Flour);
    // No order has been accepted yet, so nothing is held back and the loop strips the shelf bare.
    while (shelf.getItems())
        shelf.GetSpecificItem(Flour)->destroy();
    player.frame();
    EXPECT_FALSE(phoneIsRinging()) << "the caller hangs up";

    deliveries().showOrderPanel();
    EXPECT_FALSE(phoneIsRinging());
    // Accepts without a ringing phone, since the accept itself has to refuse an order without
    // lines.
    deliveries().OnCallAccept();
    EXPECT_FALSE(deliveries().isOrderPlaced || player.sees("OrderCard"));
    EXPECT_EQ(reported("beta_Delivery_accepted"), 0);
}

// Only a lesson takes a call off bare shelves, as the caller hangs up on anyone else; so the call is taken here with
// the tutorial flag down for the moment. The order asks for nothing, yet it counts down as any other and is called off.
TEST_F(Delivery, AnOrderOfNothingRunsOutAndIsCalledOffAtTheSecondZero) {
    for (const bool queue : {false, true}) {
        SCOPED_TRACE(queue ? "taken while a shopper queues" : "taken at a free counter");
        launch([queue] {
            // Saved before the shop loads, so that a shopper is already in the queue when the
            // order is taken.
            if (queue)
                prefs().setInt("CounterCustomer", 1);
        });
        ASSERT_EQ(unitsInStock(), 0);
        // The log lives as long as the fixture and spans both launches, so the last check compares
        // with the count taken here and not with 1.
        const int cancels = reported("beta_Delivery_cancel");
        prefs().setInt(CommonValues::Tutorial, 0);
        deliveries().showOrderPanel();
        player.tap("AcceptBtn"); // With no lines there is no list to start from.
        prefs().setInt(CommonValues::Tutorial, 1);
        ASSERT_TRUE(deliveries().isOrderPlaced && deliveries().activeOrders.empty());
        if (queue) {
            ASSERT_FALSE(CustomerSpawner::instance->waitingCustomer.empty());
            // Two seconds would be enough for a running countdown to show a figure. The text stays
            // empty because a queue holds the count back until it is sent away.
            player.wait(2);
            EXPECT_EQ(countdown(), "");
            CustomerSpawner::instance->sendQueueAway();
        }
        // The first zero offers more time and the second calls the order off, so each tap allows a
        // little over one full count of about thirty seconds.
        player.tap("MoreTime", 31);
        player.tap("OrderCancelled/OK", 31);
        EXPECT_FALSE(deliveries().isOrderPlaced || deliveries().DeliveryCallProgress);
        EXPECT_EQ(reported("beta_Delivery_cancel"), cancels + 1);
    }
}

TEST_F(Delivery, ShelvesLeftBareDuringADeliveryAskForNoStock) {
    launch([] { saveStockedShelf("Shelf_Pantry", {Flour}); });
    setShopOpen(player, true);
    takeOrder();
    ItemSheft& shelf = *shelfHolding(Flour);
    // Stops with the ordered units still on the shelf: shoppers find nothing to take, although the
    // stock is not zero.
    while (shelf.getItems())
        shelf.GetSpecificItem(Flour)->destroy();
    // Long enough for the reminder to have come, as the out-of-stock tip in an open, empty shop is
    // expected within six seconds.
    player.wait(6);
    EXPECT_FALSE(player.reads("Fill your shelves") || player.reads("out of stock"));
    EXPECT_TRUE(player.reads("Crate from bicycle"));
}

TEST_F(Delivery, ADeclineRestartsTheCountOfVisitorsAndAnOrderSilencesThePhone) {
    launch();
    // Starts from a value other than zero, so that the reset made by the decline can be seen.
    GameEvents::ItemPick = 7;
    deliveries().showOrderPanel();
    declineCall(player);
    EXPECT_FALSE(phoneIsRinging());
    EXPECT_EQ(*GameEvents::ItemPick, 0);
    EXPECT_EQ(reported("beta_Delivery_ignored"), 1);

    takeOrder();
    EXPECT_TRUE(deliveries().DeliveryCallProgress);
    // With a delivery already under way, a further offer must not ring.
    deliveries().showOrderPanel();
    EXPECT_FALSE(phoneIsRinging());
}

TEST_F(Delivery, TheCountdownIsExtendedOnceAndThenCancelsTheOrderEvenAtTheCounter) {
    launch();
    enterStation(player, counterStation());
    takeOrder();
    EXPECT_TRUE(player.reads("00:29"));
    // The seconds are written without a leading zero, so nine seconds read 00:9.
    player.waitUntil("single figures", [] { return countdown() == "00:9"; }, 21);

    // More time starts a second count. After 28 seconds the order must still stand, and only the
    // notice that follows ends it.
    player.tap("MoreTime", 11);
    player.wait(28);
    EXPECT_TRUE(deliveries().isOrderPlaced);
    player.tap("OrderCancelled/OK");
    EXPECT_FALSE(deliveries().DeliveryCallProgress);
    EXPECT_FALSE(player.sees("OrderWarning"));
    EXPECT_EQ(reported("beta_Delivery_cancel"), 1);
    // The cancel must not bring the character out from behind the counter. Leaving the station
    // does that, and only then is steering given back.
    EXPECT_FALSE(walker().isShown()) << "the player is still behind the counter";

    leaveStation(player);
    EXPECT_TRUE(player.canSteer());
    EXPECT_FALSE(player.sees("OrderCard") || player.sees("CancelOrder"));
}

TEST_F(Delivery, ACallCanBeTakenAndLostInTheGarage) {
    launch();
    player.tap("GarageButton");
    takeOrder();
    // Losing the order closes its own notice and nothing else, so control must not return to the
    // walker while the garage is open. The second call then shows that the first left nothing
    // behind that blocks a new order.
    player.tap("GiveUp", 35);
    EXPECT_FALSE(player.canSteer()) << "the garage is still open";
    takeOrder();

    player.tap("FirstPerson");
    EXPECT_TRUE(player.sees("OrderCard"));
    EXPECT_GT(deliverOrder(player), 0);
}

TEST_F(Delivery, TheCrateIsOfferedAndTakenUpThoughSomebodyStandsBesideItOrBeyondIt) {
    // Such as a shopper whose place in the queue is by where the crate came to rest, who stands there for good.
    const Vec3 lying{-2, 0, 3};
    // The three offsets are taken from the crate's place on the floor. The player comes from the
    // opposite side of worldForward, so the last one puts somebody behind the crate as the player
    // sees it.
    for (const auto& [where, at] : {std::pair{"beside it", worldRight * 0.42f},
                                    {"level with it", Vec3{-0.35f, 0, 0.15f}},
                                    {"beyond it", worldForward * 0.42f}}) {
        SCOPED_TRACE(where);
        launch();
        takeOrder();
        // Places the crate a little above the floor and takes away its speed, so that it drops
        // straight down. The second that follows lets it settle before anybody is put beside it.
        crate().object().setPose(poseAt(lying + worldUp * 0.3f, 0));
        crate().object().get<Body>().stop();
        player.wait(1);
        Object& somebody = world().add("Somebody", poseAt(lying + at, 90));
        Object& figure = somebody.addChild("Figure");
        figure.add<InTheWay>(0.3f);
        somebody.add<MakesWay>(somebody.add<Agent>(), figure);
        walkTo(player, standingPlaceNear(lying - worldForward * 1.3f), {.within = 0.12f});
        turnView(player, yawOf(level(lying - walker().position())), 10);
        player.wait(0.3f);
        // Checks the set-up before the rule. The largest offset is 0.42, which leaves 0.08 for the
        // crate or the figure to have shifted; any further and the offer would no longer be tested
        // against a close bystander.
        ASSERT_LT(glm::distance(level(figure.position()), level(crate().object().position())), 0.5f);
        ASSERT_TRUE(hud().btn_Pick->isShown()) << "it is offered";
        player.tap(hud().btn_Pick);
        player.wait(0.5f);
        EXPECT_TRUE(crate().isPickup) << "and taken up";
    }
}

TEST_F(Delivery, TheCountdownRestsWhileTheCrateIsCarriedAndStartsAfreshOnTheRack) {
    launch();
    takeOrder();
    fetchCrate(player);
    // Kept so that the count can be compared after five seconds of carrying. The figure must not
    // move, and the text is blank meanwhile.
    const int left = deliveries().WarnTime;
    player.wait(5);
    EXPECT_EQ(deliveries().WarnTime, left);
    EXPECT_EQ(countdown(), "");

    loadCrate(player);
    // The rack starts the count from its top and does not resume from the kept figure, so at least
    // 29 seconds must be left.
    EXPECT_GE(deliveries().WarnTime, 29);
    EXPECT_FALSE(bicycleSpot().isArmed() || hud().btn_Enter->isShown()) << "an empty crate earns no ride";
}

TEST_F(Delivery, AnEmptiedQueueStartsTheCountdownThoughTheCrateWasPutDownMeanwhile) {
    launch([] {
        stockTwoShelves();
        prefs().setInt("CounterCustomer", 1);
    });
    ASSERT_FALSE(CustomerSpawner::instance->waitingCustomer.empty());
    takeOrder();
    EXPECT_TRUE(player.canTap("CancelOrder")) << "a queue holds the countdown back, not the cancel";
    fetchCrate(player);
    // Loading the crate would normally start the count again, but the queue still holds it back.
    // Once the queue goes, the count has to begin at its full length without another event from
    // the crate.
    loadCrate(player);
    player.wait(2);
    EXPECT_EQ(countdown(), "");

    CustomerSpawner::instance->sendQueueAway();
    player.wait(0.5f);
    EXPECT_EQ(countdown(), "00:29");
    EXPECT_TRUE(player.canTap("CancelOrder"));
}

TEST_F(Delivery, EachShelfOffersItsOwnLinesAndADoublePressTakesOnce) {
    launch();
    takeOrder();
    fetchCrate(player);
    faceShelf(player, *shelfHolding(Flour));
    EXPECT_EQ(deliveries().txt_getItem[0]->text, "Flour");

    // Without a step in between, which would put the buttons away.
    deliveries().CheckShefItem(*shelfHolding(Drink));
    EXPECT_EQ(deliveries().txt_getItem[0]->text, "Drink");
    EXPECT_FALSE(deliveries().btn_getItem[1]->isShown());
    // The index counts the buttons on offer, not the lines of the order. Button 0 is the Drink
    // line here, although that line is activeOrders[1]. The second press must take nothing more:
    // an order for 2 leaves 4 of the 6 drinks, and the Flour stays at 6.
    deliveries().GetItems(0);
    deliveries().GetItems(0);
    player.wait(0.3f);
    EXPECT_EQ(unitsInStock(Flour), 6);
    EXPECT_EQ(unitsInStock(Drink), 6 - deliveries().activeOrders[1].OrderQuantity);
    // One of the two lines is still missing. The order counts as picked once takeLine has fetched
    // the other.
    EXPECT_FALSE(deliveries().isPickedOrder);

    takeLine(player);
    const int ordered = unitsOrdered();
    EXPECT_EQ(unitsInCrate(), ordered);
    EXPECT_TRUE(deliveries().isPickedOrder && bicycleSpot().Particle->isShown());
    launchIntoShop(player);
    EXPECT_EQ(unitsInStock(), 12) << "an order that was never handed over gives its units back to the shelves";
}

// A shopper at the same shelf may save it in the moment after a line is taken: the units are then in the crate's save.
TEST_F(Delivery, UnitsTakenForTheCrateAreSavedInItAloneWhicheverRecordIsSavedFirst) {
    // In the same frame as the units leave the shelf, a shopper at it may save the shelf, or one who gives up may
    // save what is away from the shelves, the crate with it.
    for (const bool shelfFirst : {true, false}) {
        SCOPED_TRACE(shelfFirst ? "the shelf saved at once" : "the units away saved at once");
        launch();
        takeOrder();
        fetchCrate(player);
        ItemSheft& shelf = *shelfHolding(Flour);
        faceShelf(player, shelf);
        deliveries().GetItems(0);
        // Saves one of the two records before a frame has passed, so the state written is the one
        // straight after the take.
        if (shelfFirst)
            shelf.SaveShelfData();
        else
            GameManager::Instance->unitsAwayChanged();
        player.frame();
        // Makes sure that units really left the shelf, as the total below would otherwise be right
        // without testing anything.
        ASSERT_LT(unitsInStock(Flour), 6);
        launchIntoShop(player);
        // Six of each kind make 12. A unit saved both on the shelf and in the crate would give
        // more, and one saved in neither would give fewer.
        EXPECT_EQ(unitsInStock(), 12);
    }
}

TEST_F(Delivery, ACancelLeavesNothingToTake) {
    launch([] { saveStockedShelf("Shelf_Pantry", {Flour, Cookies}); });
    takeOrder();
    fetchCrate(player);
    takeLine(player);
    ASSERT_TRUE(player.sees("TakeItem0"));
    player.tap("CancelOrder");
    player.wait(0.5f);
    EXPECT_FALSE(player.sees("TakeItem0"));

    // Goes past the hidden buttons. With the order gone, neither looking at a shelf nor a press on
    // a line may move a unit into the crate.
    deliveries().CheckShefItem(*shelfHolding(Cookies));
    deliveries().GetItems(0);
    EXPECT_EQ(unitsInCrate(), 0);
    EXPECT_TRUE(crateIsOnTheRack());
    EXPECT_FALSE(*GameEvents::isHoldingItem);
}

TEST_F(Delivery, ACancelBringsBackACrateThatWasDroppedAndLeavesABoxInTheHands) {
    launch([] {
        stockTwoShelves();
        prefs().setInt("Apple", 1);
    });
    takeOrder();
    fetchCrate(player);
    takeLine(player);
    // The crate is thrown down with one line in it, so it lies loose in the shop and the player's
    // hands are free for the box.
    player.tap(hud().btn_Throw);
    player.wait(1.5f);
    EXPECT_FALSE(player.sees("TakeItem0"));
    const BoxHandler& box = fetchBox(player);

    player.tap("CancelOrder");
    player.wait(2);
    // The two must be told apart: the crate returns to the rack from wherever it lies, while the
    // box stays held and can still be thrown.
    EXPECT_TRUE(crateIsOnTheRack());
    EXPECT_TRUE(box.isPickup && player.canTap(hud().btn_Throw));
}

TEST_F(Delivery, TheDeveloperKeysNeedTheDeveloperOption) {
    for (const bool developer : {false, true}) {
        // Set before the launch, which starts the game with these options. Both values are tried,
        // so that keys which never work would fail as well.
        player.launchOptions.developer = developer;
        launch();
        player.pressKey('b');
        player.pressKey('o');
        EXPECT_EQ(bicycleSpot().onBike, developer);
        EXPECT_EQ(phoneIsRinging(), developer);
    }
}

} // namespace
} // namespace pantry
