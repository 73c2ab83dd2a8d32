/*
 * Checks how shoppers come along the street, pick from shelves, queue, pay and leave, and how they
 * keep clear of each other, the player and things in their way. Some tests let the spawner send
 * people and catch one with awaitNewcomer(); others spawn a Customer from a template and direct it
 * by hand, or fill the queue with queueShopper(). Time passes through the player's frames and
 * waits, so a state is awaited, or sampled frame by frame for its worst value. The spawner's
 * CanShop is the gate, which shuts behind a newcomer and opens again when one gives up.
 */
#include "game/trade/TradeTest.h"

#include "content/scenes/ShopPlan.h"
#include "content/scenes/TownPlan.h"
#include "engine/navigation/MakesWay.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshView.h"
#include "game/customers/CustomerPickProduct.h"
#include "game/delivery/DliveryController.h"
#include "game/shop/ItemSheft.h"
#include "game/shop/ShopOpenClose.h"
#include "game/state/GameEvents.h"
#include "playtest/DrawnBodies.h"
#include "playtest/Overlaps.h"
#include "playtest/Shopkeeping.h"
#include "playtest/Walking.h"

#include <nlohmann/json.hpp>

namespace pantry {
namespace {

using enum ShopItem;

/// How far a shopper's capsule reaches from their feet.
constexpr float shopperReach = 0.25f;

/// Along the floor, from a point to a trigger; 0 inside it.
float gap(Vec3 point, const Collider& trigger) {
    // Clamping finds the point of the box nearest to the given one, and level() then drops the
    // difference in height: a point 1 to the side of the trigger and 2 below it has a gap of 1.
    const Extent box = trigger.bounds();
    return glm::length(level(point - glm::clamp(point, box.low, box.high)));
}

/// The least gap between a trigger and a path from one point to another, which must be found whole.
float gapAlongWay(Vec3 from, Vec3 to, const Collider& trigger) {
    const Route way = navigation().findPath(from, to);
    EXPECT_TRUE(way.complete);
    float least = gap(from, trigger);
    // Each leg is sampled at 50 places. On a leg 5 long they lie 0.1 apart, so the least gap found
    // is at most 0.05 larger than the true one.
    for (std::size_t leg = 1; leg < way.corners.size(); ++leg)
        for (int step = 1; step <= 50; ++step)
            least = std::min(least, gap(blend(way.corners[leg - 1], way.corners[leg], float(step) / 50), trigger));
    return least;
}

class Shoppers : public TradeTest {
protected:
    // isSpaceAvailable() takes a unit in as well as answering, so it is called once per unit:
    // after 3 calls and one pick, 2 are left. The shop opens last, so that nobody comes in before
    // the shelf is stocked.
    ItemSheft& openWithFlour(int units) {
        player.wait(3.5f);
        ItemSheft& shelf = *ShopController::Instace->Shelfs.front();
        for (int i = 0; i < units; ++i)
            shelf.isSpaceAvailable(manager().marketItems->entry(Flour));
        shelf.ShelfItemPlace();
        ShopOpenClose::isOpen = true;
        return shelf;
    }

    Ref<Customer> awaitNewcomer() {
        // Those queued or leaving cannot be served, so this finds someone who has come in and is
        // still free to pick.
        const auto isNewcomer = [](const Customer* each) { return each->EnterAtShop && each->canBeServed(); };
        player.waitUntil(
            "a newcomer", [&] { return std::ranges::any_of(world().findAll<Customer>(), isNewcomer); }, 40);
        // The list is stored in a member because find_if returns an iterator into it; over a
        // temporary list the iterator would dangle.
        return *std::ranges::find_if(everyone = world().findAll<Customer>(), isNewcomer);
    }

    void queueUp(const std::vector<std::vector<ShopItem>>& baskets) {
        for (const auto& basket : baskets) {
            queueShopper(basket);
            // The pause between arrivals keeps the queue in the order of the baskets, and the
            // longer one at the end lets the last of them walk to their place.
            player.wait(1);
        }
        player.wait(5);
    }

    std::vector<Customer*> everyone;
};

TEST_F(Shoppers, TheyComeFromBothSidesInTurnAndNobodyIsLeftInTheStreet) {
    begin();
    player.waitUntil("two shoppers", [] { return spawner().TotalCustomerCounter == 2; });
    const std::vector<Customer*> pair = world().findAll<Customer>();
    EXPECT_EQ(pair[0]->object().name, spawner().Customers[1].name);
    EXPECT_EQ(pair[1]->object().name, spawner().Customers[2].name);
    // A negative product means that the two stand on opposite sides of x = 0.
    EXPECT_LT(pair[0]->object().position().x * pair[1]->object().position().x, 0);

    // The shop is not opened in this test, so nobody may pick an item however long the street is
    // watched.
    player.wait(150);
    EXPECT_LE(spawner().SpawnCounter, 10);
    EXPECT_EQ(*GameEvents::ItemPick, 0);
}

TEST_F(Shoppers, NobodyComesOutWhereSomebodyStands) {
    begin();
    // Somebody who stands on the spot where the first shopper of the day would come out.
    const Vec3 spot = spawner().SpawnPostion.front()->position();
    Customer& standing = spawner().Customers[0].spawn(poseAt(spot, 0)).get<Customer>();
    // Sent to the spot where they already are, they stay there.
    standing.SetDestination(world().add("Goal", poseAt(spot)));
    const Object& body = standing.object().child("Figure");

    // Where each shopper was first seen. Later frames must not overwrite it, as by then the
    // shopper has walked on.
    std::map<const Customer*, Vec3> cameOutAt;
    player.waitUntil("two more shoppers", [&] {
        for (const Customer* each : world().findAll<Customer>())
            if (each != &standing && !cameOutAt.contains(each))
                cameOutAt[each] = level(each->object().position());
        return cameOutAt.size() >= 2;
    });
    for (const auto& [shopper, at] : cameOutAt)
        EXPECT_GT(glm::distance(at, level(body.position())), 0.6f) << shopper->object().name;
}

TEST_F(Shoppers, NobodyIsSeenInTwoPlacesAtOnce) {
    begin();
    queueUp({{Flour}, {Flour}, {Flour}}); // Made from the first template each time, and kept waiting at the counter.
    std::size_t most = 0;
    for (int second = 0; second < 120; ++second) {
        player.wait(1);
        // Two shoppers with the same mesh count once here, which makes the set smaller than the
        // crowd.
        std::set<const Mesh*> faces;
        const std::vector<Customer*> about = world().findAll<Customer>();
        for (const Customer* shopper : about)
            faces.insert(shopper->object().child("Figure").get<SkinnedMeshView>().mesh.get());
        most = std::max(most, about.size());
        ASSERT_EQ(faces.size(), about.size()) << "after " << second << " s";
    }
    // Three are kept in the queue, so more than five means that others were about as well and the
    // faces were put to the test.
    EXPECT_GT(most, 5u);
}

TEST_F(Shoppers, EachReasonToTurnThemAwayKeepsThemOut) {
    begin();
    openWithFlour(6);
    // Each flag is paired with the value that bars the way. isOpen wraps its bool, and &* gives
    // the address of the bool inside.
    const std::pair<bool*, bool> reasons[] = {{&*ShopOpenClose::isOpen, false},
                                              {&spawner().CanShop, false},
                                              {&manager().StopCustomer, true},
                                              {&DliveryController::Instance->OrderDelivering, true},
                                              {&DliveryController::Instance->DeliveryCallProgress, true}};
    // No frame runs between lifting one bar and setting the next, so nobody can slip in from one
    // round to the other.
    for (const auto& [flag, barring] : reasons) {
        *flag = barring;
        player.wait(22);
        EXPECT_EQ(*GameEvents::ItemPick, 0);
        *flag = !barring;
    }
    // With the last bar lifted somebody does come in, which shows that the flags had kept them out
    // and not a lack of shoppers or goods.
    EXPECT_TRUE(awaitNewcomer()->Basket->isShown());
    EXPECT_FALSE(spawner().CanShop);
}

TEST_F(Shoppers, DuringALessonTheyTakeOneTwoAndThreeUnitsAndAFullQueueShutsTheGate) {
    begin();
    openWithFlour(12);
    prefs().remove("Tutorial");
    player.wait(120);
    // The three take 1 + 2 + 3 = 6 of the 12 units, so it is the full queue that stops a fourth,
    // not an empty shelf.
    ASSERT_EQ(spawner().waitingCustomer.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        const Customer& shopper = *spawner().waitingCustomer[i];
        EXPECT_EQ(shopper.CarryItems.size(), i + 1);
        EXPECT_TRUE(shopper.hasArrived()) << i;
        EXPECT_LT(glm::distance(shopper.object().position(), spawner().cashCounterLane[i].position->position()), 0.1f);
        EXPECT_FALSE(shopper.canBeServed());
    }
    EXPECT_FALSE(spawner().CanShop);
}

TEST_F(Shoppers, OneWhoFindsTheShelfBareOrBusyLeavesAndOpensTheGate) {
    begin();
    ItemSheft& shelf = openWithFlour(1);
    // The first visit finds the shelf stocked but busy, the second finds it free but bare. The
    // flag is cleared only after the first shopper has given up, so that they are not served after
    // all.
    shelf.isPick = true;
    for (int visit = 0; visit < 2; ++visit) {
        const Ref<Customer> shopper = awaitNewcomer();
        if (visit == 1)
            shelf.ClearShelf();
        player.waitUntil("them to give up", [&] { return shopper->isLeaving(); });
        shelf.isPick = false;
        player.waitUntil("the gate", [] { return spawner().CanShop; });
    }
    EXPECT_TRUE(spawner().waitingCustomer.empty());
}

TEST_F(Shoppers, OneWhoGivesUpPutsBackWhatTheyHaveNotPaidFor) {
    begin();
    openWithFlour(3);
    // With each lane marked as taken the shopper can pick but not queue, and so has to give up
    // with the goods in hand.
    for (auto& lane : spawner().cashCounterLane)
        lane.isEmpty = false; // Nobody can join the queue.
    const Ref<Customer> shopper = awaitNewcomer();
    player.waitUntil("a unit in the basket", [&] { return !shopper->CarryItems.empty(); }, 40);
    // Counted while a unit is in the basket. That unit belongs to the total, so handing it back
    // must not change the sum.
    const int owned = unitsWithin();
    int shelvedMeanwhile = 0;
    // returnToShelves() puts one unit back and tells whether there was room, so the loop ends when
    // the shelves are full and the count holds what it added.
    while (returnToShelves(Flour)) // The player has filled every shelf that takes flour.
        ++shelvedMeanwhile;
    player.waitUntil("them to give up", [&] { return shopper->isLeaving(); }, 60);
    EXPECT_TRUE(shopper->CarryItems.empty());
    EXPECT_EQ(unitsWithin(), owned + shelvedMeanwhile);
    EXPECT_FALSE(parcelsOf(Flour).empty()) << "what found no room came back in a box";
    player.frame();
    player.relaunch();
    player.wait(3);
    EXPECT_EQ(unitsWithin(), owned + shelvedMeanwhile) << "and nothing is put back twice";
}

TEST_F(Shoppers, AShelfServesNobodyWhoIsQueuedLeavingLadenOrBusyElsewhere) {
    begin();
    ItemSheft& shelf = openWithFlour(6);
    // In order: queued, on the way out, hands full, and being served by another shelf. The member
    // functions fit in the same list because std::function calls them on the customer it is given.
    const std::function<void(Customer&)> reasons[] = {
        &Customer::GetNextPoint,
        &Customer::FinalDestination,
        [](Customer& shopper) { shopper.CarryItems.resize(shopper.placePosition.size()); },
        [](Customer& shopper) { ShopController::Instace->Shelfs.back()->onPick(shopper); },
    };
    for (const auto& giveReason : reasons) {
        auto& shopper = spawner().Customers[0].spawn(spawner().CounterSpawnPos->pose()).get<Customer>();
        // Set before the reason is applied, since one of the reasons sends the shopper to this
        // destination.
        shopper.Finaldestination = spawner().FinalDestination;
        giveReason(shopper);
        // The trigger is entered by a direct call, so nobody has to walk there. isPick staying
        // false means that the shelf has taken nobody on.
        shelf.onTriggerEnter(shopper.object().get<Collider>());
        EXPECT_FALSE(shelf.isPick);
    }
}

TEST_F(Shoppers, DeliveryCallsWaitForTheLevelFiveVisitsAndTheEndOfAnyLesson) {
    begin();
    openWithFlour(6);
    // Shut, so that no shopper adds to ItemPick, which each case sets for itself.
    ShopOpenClose::isOpen = false;
    struct Case {
        int level, visits, tutorial;
        bool rings;
    };
    // The first three cases fall short in one respect each: level 9 instead of 10, 4 visits
    // instead of 5, the tutorial not done. The one that rings comes last, so that its call is not
    // still open while the others are tried.
    for (const Case& each : {Case{9, 5, 1, false}, {10, 4, 1, false}, {10, 5, 0, false}, {10, 5, 1, true}}) {
        prefs().setInt("shopLevel", each.level);
        prefs().setInt("Tutorial", each.tutorial);
        GameEvents::ItemPick = each.visits;
        player.wait(30);
        EXPECT_EQ(player.sees("AcceptBtn"), each.rings);
    }
}

TEST_F(Shoppers, APickPointHandsOverOneUnit) {
    begin();
    ItemSheft& shelf = openWithFlour(3);
    // The point has a trigger of its own and takes its goods from the shelf set in itemSheft,
    // which is swapped for a bare one halfway through.
    Object& point = world().add("PickPoint", poseAt({-2, 0.5f, 3}));
    point.add<BoxCollider>(Vec3(4, 1, 0.5f)).isTrigger = true;
    point.add<CustomerPickProduct>().itemSheft = shelf;

    const Ref<Customer> shopper = awaitNewcomer();
    player.waitUntil("the queue", [&] { return shopper->isQueued(); });
    EXPECT_EQ(shopper->CarryItems.size(), 1u);
    EXPECT_EQ(ShopController::Instace->availableItems.at(0).quantity, 2);

    // At a bare shelf it sends the next one on to the queue empty-handed, and serves nobody after.
    point.get<CustomerPickProduct>().itemSheft = ShopController::Instace->Shelfs.back();
    const Ref<Customer> next = awaitNewcomer();
    player.waitUntil("the queue", [&] { return next->isQueued(); });
    EXPECT_TRUE(next->CarryItems.empty());
    EXPECT_TRUE(point.get<CustomerPickProduct>().isPick);
}

// A shopper who brushed a shelf from the queue would leave it, and one who stood outside every shelf would shut the
// gate for good.
TEST_F(Shoppers, TheQueueAndTheWaysInAndOutKeepClearOfEachOthersTriggers) {
    // With these two keys set there are 8 shelves, so the paths are measured against the fullest
    // layout the test knows.
    begin([] {
        prefs().setInt("Shelf", 1);
        prefs().setInt("Shelf Rack", 1);
    });
    player.wait(1.5f);
    const CustomerSpawner& flow = spawner();
    std::vector<const Collider*> shelves;
    for (const Ref<ItemSheft>& shelf : ShopController::Instace->Shelfs)
        shelves.push_back(&shelf->object().get<BoxCollider>());
    ASSERT_EQ(shelves.size(), 8u);
    const Collider& shopFront = world().findTagged("CanShop")->get<BoxCollider>();
    const Collider& headOfQueue = checkout().object().get<BoxCollider>();
    const Vec3 restored = flow.CounterSpawnPos->position();

    EXPECT_TRUE(flow.CanShop);
    // The subtraction is unsigned: with no CashCountPoints it would wrap to a huge number and the
    // check would fail.
    EXPECT_GT(flow.cashCounterLane.size(), flow.CashCountPoints.size() - 1);
    // With more templates than lanes, a full queue cannot use up every face.
    EXPECT_GT(flow.Customers.size(), flow.cashCounterLane.size());
    // The point is raised by 0.1 so that it lies within a box that starts at the floor and not on
    // its lower face.
    EXPECT_TRUE(std::ranges::any_of(shelves, [&](const Collider* shelf) {
        return shelf->contains(ShopController::Instace->CheckingPos.at(0).pos->position() + worldUp * 0.1f);
    }));
    EXPECT_TRUE(townPlan::shopFloor.contains(restored));
    EXPECT_GT(gap(restored, shopFront), shopperReach);

    for (std::size_t i = 0; i < flow.cashCounterLane.size(); ++i) {
        const Vec3 lane = flow.cashCounterLane[i].position->position();
        // The first lane must touch the checkout's trigger and no other may, or two shoppers could
        // be at the till at once.
        EXPECT_EQ(i == 0, gap(lane, headOfQueue) < shopperReach) << "lane " << i;
        // A shopper who moves up walks to the lane ahead. Lane 0 has none, so it is measured
        // against itself.
        const Vec3 ahead = flow.cashCounterLane[i == 0 ? 0 : i - 1].position->position();
        for (const Collider* shelf : shelves) {
            EXPECT_GT(gapAlongWay(restored, lane, *shelf), shopperReach)
                << "lane " << i << ", " << shelf->object().name;
            EXPECT_GT(gapAlongWay(lane, ahead, *shelf), shopperReach) << "lane " << i << ", " << shelf->object().name;
        }
    }
    const Vec3 counter = flow.cashCounterLane[0].position->position();
    for (const Ref<Object>& exit : {flow.FinalDestination, flow.CustomerDesPointRight})
        for (const Collider* shelf : shelves)
            EXPECT_GT(gapAlongWay(counter, exit->position(), *shelf), shopperReach) << shelf->object().name;

    // Nor does anyone still shopping count in the queue, or save a basket there.
    const Collider& queue = flow.checkCustomer->object().get<BoxCollider>();
    const Vec3 entrance = world().findNamed("Enterance")->position();
    // Someone still shopping walks from the entrance to a shelf or from one shelf to another, so
    // each such pair is measured against the queue's trigger.
    for (const Ref<ItemSheft>& shelf : ShopController::Instace->Shelfs) {
        const Vec3 spot = shelf->customerDesPoint->position();
        EXPECT_GT(gapAlongWay(entrance, spot, queue), shopperReach) << shelf->ID;
        for (const Ref<ItemSheft>& other : ShopController::Instace->Shelfs)
            EXPECT_GT(gapAlongWay(spot, other->customerDesPoint->position(), queue), shopperReach)
                << shelf->ID << " to " << other->ID;
    }
}

// Two who meet face to face, or one whose way is barred by someone who then vanishes, walk on to their points.
TEST_F(Shoppers, NobodyIsHeldForGoodByTheOneAhead) {
    begin();
    // The yaw turns them the way they will walk: 90 faces east, 270 west.
    const auto place = [](Vec3 at, float yaw) -> Customer& {
        Customer& shopper = spawner().Customers[1].spawn(poseAt(at, yaw)).get<Customer>();
        shopper.Finaldestination = spawner().FinalDestination;
        return shopper;
    };
    Object& east = world().add("East", poseAt({20, 0, townPlan::footwayZ}));
    Object& west = world().add("West", poseAt({12, 0, townPlan::footwayZ}));
    const Ref<Customer> one = place(west.position(), 90);
    const Ref<Customer> other = place(east.position(), 270);
    one->SetDestination(east);
    other->SetDestination(west);
    player.wait(10);
    EXPECT_TRUE(one->hasArrived() && other->hasArrived());
    other->object().destroy(); // Nobody walks on to a spot where somebody stands.

    const Ref<Customer> blocker = place({16, 0, townPlan::footwayZ}, 0);
    one->SetDestination(west);
    // The shopper has arrived once already, so the walk has to be started again along with the new
    // destination.
    one->OnAnimationStates("Walking");
    // Standing could also be true before the first step. The distance from the starting point
    // shows that they had set out and were then stopped.
    player.waitUntil("them to stop behind the other",
                     [&] { return one->isStanding() && glm::distance(one->object().position(), east.position()) > 2; });
    blocker->object().destroy();
    player.wait(8);
    EXPECT_TRUE(one->hasArrived());
}

TEST_F(Shoppers, ThoseHeldUpInTheStreetTurnBackRatherThanPileUpBehindWhatBarsTheirWay) {
    // The shop is shut, so that everybody walks from one end of the street to the other, and something that walkers
    // wait for, as for a bicycle left standing, bars the whole pavement east of the shop.
    begin();
    // Seven bars from z = -0.2 to -4.4. Each reaches 0.38, more than half the spacing of 0.7, so
    // neighbours leave no gap.
    for (float z = -0.2f; z > -4.6f; z -= 0.7f)
        world().add("Bar", {{8, 0, z}}).add<InTheWay>(0.38f).isWaitedOut = true;
    // The point from which a shopper has not got away, and the time spent near it.
    struct Held {
        Vec3 from;
        float seconds = 0;
    };
    std::map<const Customer*, Held> held;
    float longest = 0;
    std::size_t most = 0;
    for (float played = 0; played < 240; played += player.frameSeconds) {
        player.frame();
        const std::vector<Customer*> about = world().findAll<Customer>();
        most = std::max(most, about.size());
        std::map<const Customer*, Held> still;
        for (const Customer* shopper : about) {
            const Vec3 at = level(shopper->object().position());
            // The time runs until the shopper is more than 0.5 from the remembered point, so
            // shuffling about on the spot still counts as being held. Getting farther sets a new
            // point and starts again from 0.
            Held was = held.contains(shopper) ? held[shopper] : Held{at};
            if (glm::distance(at, was.from) > 0.5f)
                was = {at};
            was.seconds += player.frameSeconds;
            longest = std::max(longest, was.seconds);
            still[shopper] = was;
        }
        // The map is built afresh each frame, so shoppers who have left the street drop out of it.
        held = std::move(still);
    }
    // One who has turned back may be held until those who came up behind it have turned back in their turn.
    EXPECT_LT(longest, 3 * Customer::longestHoldUp) << "nobody stands held up for good";
    EXPECT_LE(most, CustomerSpawner::mostInTheStreet) << "the street does not fill behind it";
}

TEST_F(Shoppers, NobodyWalksThroughThePlayerNorThePlayerThroughThem) {
    struct Meeting {
        const char* what;
        float shopperFrom, shopperTo; ///< Along the footway; level means standing.
        float playerFrom;
        bool sprints;
    };
    const Meeting meetings[] = {{"run into one who stands", 16, 16, 10, true},
                                {"run into one who comes", 20, 8, 12, true},
                                {"catch up with one who walks", 13, 24, 9, true},
                                {"stand in the way of one who comes", 20, 8, 14, false}};
    for (const Meeting& meeting : meetings) {
        SCOPED_TRACE(meeting.what);
        begin();
        // Positions in the table are distances along x on the footway: a shopper from 20 to 8
        // walks west, towards a player who starts at 12 or stands at 14.
        const Vec3 along = worldRight, start{0, 0, townPlan::footwayZ};
        walkTo(player, start + along * meeting.playerFrom);
        Customer& shopper =
            spawner().Customers[1].spawn(poseAt(start + along * meeting.shopperFrom, 270)).get<Customer>();
        shopper.Finaldestination = spawner().FinalDestination;
        Object& goal = world().add("Goal", poseAt(start + along * meeting.shopperTo));
        shopper.SetDestination(goal);
        if (meeting.shopperTo != meeting.shopperFrom)
            shopper.OnAnimationStates("Walking");
        const Ref<Object> figure = shopper.object().child("Figure");

        const int finger = meeting.sprints ? player.hold("Sprint") : -1;
        // Starts above the distance between the two in each case, so the first frame replaces it.
        // The limit checked below is 2 * 0.25 - 0.05 = 0.45.
        float nearest = 10;
        // The reference to the figure turns false when the shopper is destroyed, which ends the
        // loop. It is tested again after the frame, because that frame may have destroyed them.
        for (float time = 0; time < 8 && figure; time += player.frameSeconds) {
            // Steered anew each frame to where the figure is now, so that the player keeps
            // pressing against a shopper who moves.
            if (meeting.sprints)
                steer(player, normalizedOrZero(level(figure->position() - walker().position())));
            player.frame();
            if (figure)
                nearest = std::min(nearest, glm::length(level(figure->position() - walker().position())));
        }
        player.lift(finger);
        player.releaseStick();
        // Closer than this, one would be inside the other by more than a brush of sleeves.
        EXPECT_GT(nearest, 2 * shopperReach - 0.05f);
    }
}

/// How far the player's character and a shopper, with what each holds, go into each other as drawn.
float drawnDepth(const Customer& shopper) {
    // Measured between the drawn bodies and not the capsules, since a basket can go into the
    // player while the capsules are still apart.
    return deepestTouch(*grocerAsDrawn(), drawnBody(shopper.object().child("Figure"))).depth;
}

TEST_F(Shoppers, ThePlayerWalksIntoAShoppersBasketNotThroughIt) {
    // One stands on the footway facing west, the basket in the left hand, on the road's side: the player comes at it
    // from the road square on and glancing, and along the footway from either way.
    struct Approach {
        const char* what;
        Vec2 from; ///< From the basket, along the street and toward the shops.
    };
    const Approach approaches[] = {{"from the road", {0, -1.2f}},
                                   {"glancing from the east", {1, -1}},
                                   {"glancing from the west", {-1, -1}},
                                   {"from ahead", {-2, 0}},
                                   {"from behind", {2, 0}}};
    for (const Approach& approach : approaches) {
        SCOPED_TRACE(approach.what);
        begin();
        Customer& shopper = spawner().Customers[1].spawn(poseAt({16, 0, townPlan::footwayZ}, 270)).get<Customer>();
        shopper.Finaldestination = spawner().FinalDestination;
        shopper.Basket->show();
        player.wait(0.5f);
        // Taken before the player comes near and kept as the aim, so that the player goes on
        // pushing towards the same spot even if the shopper gives way.
        const Vec3 basket = level(shopper.Basket->position());
        // The second number of the approach is an offset along z: {0, -1.2} starts 1.2 from the
        // basket, on the road's side.
        walkTo(player, basket + Vec3(approach.from.x, 0, approach.from.y), {.within = 0.3f});
        float deepest = -1;
        for (float time = 0; time < 3; time += player.frameSeconds) {
            steer(player, normalizedOrZero(level(basket - walker().position())));
            player.frame();
            deepest = std::max(deepest, drawnDepth(shopper));
        }
        player.releaseStick();
        // The measuring goes on for a second after the stick is released, in case the two are
        // still moving against each other.
        for (float time = 0; time < 1; time += player.frameSeconds) {
            player.frame();
            deepest = std::max(deepest, drawnDepth(shopper));
        }
        EXPECT_LT(deepest, brush);
    }
}

TEST_F(Shoppers, APlayerWhoStandsInTheQueuesPlaceIsNeitherPushedIntoTheCounterNorKeptThere) {
    begin();
    const Vec3 lane = shopPlan::lanes[0].position;
    // The player takes the first place before the shopper exists, so the shopper has to come up to
    // a place that is occupied.
    walkTo(player, lane);
    const Ref<Customer> shopper = queueShopper();
    float nearest = 10, deepest = -1;
    for (float time = 0; time < 12; time += player.frameSeconds) {
        player.frame();
        const Vec3 feet = walker().position();
        nearest = std::min(nearest, glm::length(level(shopper->object().child("Figure").position() - feet)));
        deepest = std::max(deepest, drawnDepth(*shopper));
        // Both corners of the extent are the same point, half a unit above the player's feet. If a
        // collider contained that point, the player would have been pushed into the scenery.
        for (const Collider* scenery : physics().sceneryIn({feet + worldUp * 0.5f, feet + worldUp * 0.5f}))
            ASSERT_FALSE(scenery->contains(feet + worldUp * 0.5f)) << scenery->object().name;
    }
    EXPECT_GT(nearest, 0.35f);
    EXPECT_LT(deepest, brush) << "as drawn, with the basket";
    // With the player out of the way, the shopper has 8 s to take the place that was barred.
    walkTo(player, {0, 0, 3});
    player.wait(8);
    EXPECT_TRUE(shopper->hasArrived());
    EXPECT_LT(glm::distance(shopper->object().position(), lane), 0.1f);
}

TEST_F(Shoppers, AParcelLeftAtTheTillKeepsNobodyFromTheirPlaceInTheQueue) {
    // The one at the till stands aside from a parcel at their feet, towards the place of the next: baskets in hand,
    // their figures cannot stand a queue's spacing apart then, but the next still comes to their place.
    const Vec3 till = shopPlan::lanes[0].position, next = shopPlan::lanes[1].position;
    // Points from the second place to the first and on past it. A parcel on that side leaves the
    // one at the till to step aside towards the second place.
    const Vec3 away = normalizedOrZero(level(till - next));
    for (const Vec3& parcel : {till + away * 0.15f, till + away * 0.1f + Vec3{-0.06f, 0, 0}}) {
        SCOPED_TRACE(parcel.x);
        // Empties the saved queue, so that the second round does not start with the shoppers of
        // the first.
        begin([] { prefs().setInt("CounterCustomer", 0); });
        world().add("Parcel", {parcel + worldUp * 0.18f}).add<InTheWay>(0.32f).isSteppedOver = true;
        std::vector<Ref<Customer>> queue;
        for (int i = 0; i < 3; ++i) {
            queue.push_back(queueShopper());
            queue.back()->Basket->show();
            player.wait(i == 0 ? 8 : 1.5f);
        }
        // The drawn figure may step aside while the shopper's object keeps to its lane. The figure
        // is measured here and for the spacing, the object when the places are checked at the end.
        ASSERT_LT(glm::distance(level(queue[0]->object().child("Figure").position()), next), 0.8f)
            << "the one at the till stands aside towards the next place";
        float nearest = 10;
        for (float time = 0; time < 15; time += player.frameSeconds) {
            player.frame();
            // Takes each pair once: 1 with 0, then 2 with 0 and 2 with 1.
            for (std::size_t i = 0; i < queue.size(); ++i)
                for (std::size_t j = 0; j < i; ++j)
                    nearest = std::min(nearest, glm::length(level(queue[i]->object().child("Figure").position() -
                                                                  queue[j]->object().child("Figure").position())));
        }
        for (std::size_t i = 0; i < queue.size(); ++i) {
            EXPECT_TRUE(queue[i]->hasArrived()) << "shopper " << i;
            EXPECT_LT(glm::distance(queue[i]->object().position(), shopPlan::lanes[i].position), 0.1f)
                << "shopper " << i;
        }
        EXPECT_TRUE(queue[0]->isAtTill);
        EXPECT_GT(nearest, 0.9f) << "with their baskets clear of each other";
    }
}

TEST_F(Shoppers, OneWhoWalksInToTheQueueComesUpTheLineFromItsTailNotPastThoseWhoStandInIt) {
    // Baskets in hand, one who walked in beside those in the line would have its basket against theirs: it comes
    // within reach of them only from behind.
    struct Case {
        const char* from;
        Vec3 at;
        std::size_t standing; ///< Those already in the line.
    };
    const Case cases[] = {{"from the shelves, behind the one at the till", shopPlan::pantryShelf.inFront(1.2f), 1},
                          {"from the shelves, behind two", shopPlan::pantryShelf.inFront(1.2f), 2},
                          {"from the middle of the floor, behind two", shopPlan::restoredShoppers.position, 2}};
    for (const Case& each : cases) {
        SCOPED_TRACE(each.from);
        begin();
        std::vector<Ref<Customer>> line;
        for (std::size_t i = 0; i < each.standing; ++i) {
            line.push_back(queueShopper());
            line.back()->Basket->show();
        }
        player.waitUntil("the line to stand in its places",
                         [&] { return std::ranges::all_of(line, &Customer::hasArrived); });
        // Built by hand with a unit in the basket and marked as having entered, then sent to the
        // queue by GetNextPoint(), so that each case can choose where the walk begins.
        Customer& newcomer = spawner().Customers[4].spawn(poseAt(each.at, 90)).get<Customer>();
        newcomer.CarryItems.emplace_back(Flour, nullptr, 0);
        newcomer.EnterAtShop = true;
        newcomer.Finaldestination = spawner().FinalDestination;
        newcomer.GetNextPoint();
        newcomer.Basket->show();
        const Object& figure = newcomer.object().child("Figure");

        float nearestBeside = 10; // Of the newcomer to anyone in the line, anywhere but behind them.
        player.waitUntil("the newcomer to stand in its place", [&] {
            for (const Ref<Customer>& ahead : line) {
                const Vec3 from = level(figure.position() - ahead->object().child("Figure").position());
                // Leaves out whatever lies within 60 degrees of straight behind. Directly behind,
                // the product is 1 and the distance is not counted; right beside, it is 0, below
                // the limit of 0.5, and it is.
                if (glm::dot(normalizedOrZero(from), -level(ahead->object().forward())) < cosDegrees(60))
                    nearestBeside = std::min(nearestBeside, glm::length(from));
            }
            return newcomer.hasArrived();
        });
        EXPECT_LT(glm::distance(level(newcomer.object().position()), level(shopPlan::lanes[each.standing].position)),
                  0.1f);
        EXPECT_GT(nearestBeside, 1.3f);
        spawner().sendQueueAway(); // Or the next launch would bring it back.
    }
}

TEST_F(Shoppers, TheQueueSurvivesARestartWithoutTheOneWhoHasJustPaid) {
    begin();
    // The baskets differ so that the shoppers can be told apart after the relaunch: the one with
    // flour has paid, so Cookies and Drink must be at the head.
    queueUp({{Flour}, {Cookies, Drink}, {Drink}});
    standAtCounter();
    chargeNext();
    player.frame();
    player.relaunch();
    player.wait(9);

    const auto& queue = spawner().waitingCustomer;
    ASSERT_EQ(queue.size(), 2u);
    ASSERT_EQ(queue[0]->CarryItems.size(), 2u);
    EXPECT_EQ(queue[0]->CarryItems[0].product, Cookies);
    EXPECT_EQ(queue[1]->CarryItems.at(0).product, Drink);
    EXPECT_EQ(queue[0]->object().name, spawner().Customers[2].name);
    EXPECT_EQ(queue[1]->object().name, spawner().Customers[1].name);
    // The checkout has to know the restored head of the queue too, not just the spawner's list.
    EXPECT_EQ(checkout().customer, queue[0]);
}

TEST_F(Shoppers, LeavingTheQueueTriggerRemovesTheOneWhoLeft) {
    begin();
    queueUp({{Flour}, {Cookies}});
    // A copy, because the spawner's list changes when the second shopper leaves.
    const auto queue = spawner().waitingCustomer;
    queue[1]->FinalDestination();
    player.wait(6);
    // The trigger's own list and the saved count must both drop the one who left, or a relaunch
    // would bring back somebody who is gone.
    EXPECT_EQ(CheckCustomer::instance->customers, std::vector{queue[0]});
    EXPECT_EQ(prefs().getInt("CounterCustomer"), 1);
}

TEST_F(Shoppers, ASavedQueueIsCutToWhatFits) {
    // Created before begin(), so that it is already listening when the launch reads the planted
    // save.
    LogRecorder warnings(LogLevel::Warning);
    begin([] {
        prefs().setInt("CounterCustomer", 40);
        // Seven entries: product 99, a Shelf and 5 of flour. The first two are refused and 3 of
        // flour are kept, which leaves 4 entries dropped with a warning each. The count of 40
        // gives a single warning and is cut to the number of lanes.
        Json basket = Json::array({{{"product", 99}}, {{"product", int(Shelf)}}});
        for (int i = 0; i < 5; ++i)
            basket.push_back({{"product", int(Flour)}});
        saveFile("CarryItemsData").saveJson("Customer_0_CarryItems", basket);
    });
    player.wait(20);
    ASSERT_EQ(spawner().waitingCustomer.size(), spawner().cashCounterLane.size());
    EXPECT_EQ(spawner().waitingCustomer[0]->CarryItems.size(), 3u);
    EXPECT_EQ(warnings.count("CounterCustomer"), 1);
    EXPECT_EQ(warnings.count("Customer_0_CarryItems"), 4);

    standAtCounter();
    prefs().remove("Tutorial");
    // The queue that was cut must also work: those restored are served until nobody is waiting.
    player.waitUntil("all to be served", [] { return spawner().waitingCustomer.empty(); }, 120);
}

} // namespace
} // namespace pantry
