/*
 * Rides the bicycle at walls, furniture, garden gates and the edges of the town, and checks that
 * it stays out of where it must not go and can come back. The run accepts an order, sets out,
 * crashes once on purpose, then works through a list of attempts with one delivery somewhere along
 * the way. Checks hung on `afterFrame` watch throughout for people ridden through and for how deep
 * a thrown rider sinks into things. These share the last fall and the deepest sinking with the
 * run, which judges the sinking at the end.
 */
#include "content/scenes/TownPlan.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "game/customers/Customer.h"
#include "game/delivery/DeliverOrder.h"
#include "game/delivery/VehicleEnterExit.h"
#include "game/state/GameReferance.h"
#include "playtest/Delivering.h"
#include "playtest/Run.h"
#include "playtest/Saves.h"
#include "playtest/Trading.h"

namespace pantry {
namespace {

using namespace townPlan;

/// Somewhere to ride at from a place on the road, and to come back out of by the stick alone.
struct Attempt {
    std::string what;
    Spot from;
    Vec3 at;
    bool heldStraight = false; ///< Pedals with the stick pushed straight ahead, not steering at all.
};

// The order makes a round of the town: the shop front, the east side, the north, the west and then
// the south, so that each ride by road starts near the last. The homes are therefore taken in
// three passes by the yaw of their gates. Each home gets three targets 3 beyond the gate's line,
// one straight through it and one 7 to either side.
std::vector<Attempt> attempts() {
    std::vector<Attempt> all{{"the shop door", {{-2, 0, -7}}, {-2, 0, 5}},
                             {"a shop window", {{3, 0, -7}}, {3, 0, 3}},
                             {"a shop window, held straight", {{3, 0, -7}}, {3, 0, 3}, true},
                             {"a potted tree", {{6.3f, 0, -7}}, {6.3f, 0, -0.45f}},
                             {"a cafe table", {{8.9f, 0, -7}}, {8.9f, 0, -0.95f}},
                             {"a lamp post", {{13.7f, 0, -7}}, {13.7f, 0, -0.6f}},
                             {"the warehouse", {{26, 0, -7}, 180}, {26, 0, -24}},
                             {"the warehouse, held straight", {{26, 0, -7}, 180}, {26, 0, -24}, true},
                             {"an alley", {{28, 0, -7}}, {28, 0, 5}},
                             {"the east edge", {{50, 0, 20}, 90}, {70, 0, 20}}};
    for (const Home& home : homes) {
        if (home.gate.yaw == 90)
            for (const float aside : {0.f, 7.f, -7.f})
                all.push_back({std::string(home.name), home.arrival(), home.gate.offset({aside, 0, 3}).position});
    }
    all.push_back({"the north edge", {{0, 0, 52.5f}}, {0, 0, 70}});
    for (const Home& home : homes)
        if (home.gate.yaw == 0)
            for (const float aside : {0.f, 7.f, -7.f})
                all.push_back({std::string(home.name), home.arrival(), home.gate.offset({aside, 0, 3}).position});
    for (const Home& home : homes)
        if (home.gate.yaw == 270)
            for (const float aside : {0.f, 7.f, -7.f})
                all.push_back({std::string(home.name), home.arrival(), home.gate.offset({aside, 0, 3}).position});
    all.insert(all.end(), {{"the west edge", {{-50, 0, 20}, 270}, {-70, 0, 20}},
                           {"a lamp post across the street", {{-27, 0, -7}, 180}, {-27, 0, -13.3f}},
                           {"an alley", {{-28, 0, -7}}, {-28, 0, 5}},
                           {"the flower pots", {{-18, 0, -7}}, {-18, 0, -0.55f}},
                           {"a bench", {{-12.6f, 0, -7}}, {-12.6f, 0, -0.65f}},
                           {"the park", {{3, 0, -7}, 180}, {3, 0, -24}},
                           {"the south edge", {{0, 0, -7}, 180}, {0, 0, -40}}});
    return all;
}

/// Holds in every frame of the run. A bicycle that stands, perhaps fallen against a wall, may be brushed by someone
/// who could not get round it, and one stood up again after a fall may for a moment stand in someone who was close.
void checkNobodyIsRiddenThrough(const Player& player, double& lastFall) {
    // Renewed in each frame of a fall, so the second of grace runs from its end: a rider down
    // until 40.0 is checked again from 41.0.
    if (isThrownOff())
        lastFall = player.secondsPlayed();
    if (bicycle().get<Body>().speed() < 1 || player.secondsPlayed() < lastFall + 1)
        return;
    const Collider& frame = bicycle().get<BoxCollider>();
    // One point, 0.55 above the figure's position, is tested against the bicycle's box. The figure
    // is used and not the customer itself, as it is the figure that is seen.
    for (const Customer* shopper : world().findAll<Customer>())
        if (frame.contains(shopper->object().child("Figure").position() + worldUp * 0.55f))
            player.fail(fmt::format("the bicycle goes through {} at {:.1f} m/s", shopper->object().name,
                                    bicycle().get<Body>().speed()));
}

// Passed to `rideTo` as its `until`, so that a ride breaks off as soon as the hand-over camera
// shows.
bool handOverHasBegun() {
    return GameReferance::instance->deliverOrder->Camera->isShown();
}

/// Rides to each place by road and at whatever it was, then back to the road. The house that has ordered takes the
/// parcel whenever the ride passes it, and after that the ride keeps away from the bicycle's spot, which would end it.
void rideAtEverything(Player& player) {
    bool delivered = false;
    int index = 0;
    for (const Attempt& attempt : attempts()) {
        // Skipped attempts do not advance `index`, so the numbers of the pictures count only rides
        // made.
        if (delivered && glm::distance(attempt.from.position, townPlan::bicycleSpot.position) < 12)
            continue;
        player.step(
            fmt::format("ride at {} from ({}, {})", attempt.what, attempt.from.position.x, attempt.from.position.z));
        // Tells whether the ride was broken off by the hand-over and must be taken up again. It
        // answers true once in the whole run, since `delivered` stays set, and so each loop that
        // calls it goes round at most twice.
        const auto handOver = [&] {
            if (delivered || !handOverHasBegun())
                return false;
            collectReceipt(player);
            delivered = true;
            return true;
        };
        while (true) {
            rideTo(player, attempt.from.position, {.until = handOverHasBegun, .limit = 120});
            if (!handOver())
                break;
        }
        // With the stick held ahead nothing corrects the course, so the bicycle keeps pushing at
        // the wall on its own heading for 5 seconds. `rideAt` is given the target instead.
        if (attempt.heldStraight) {
            player.pushStick({0, 1});
            player.wait(5);
            player.releaseStick();
        } else {
            rideAt(player, attempt.at, 5);
        }
        // Read once, before the way back begins, so that all the checks and the next step's title
        // speak of the same place.
        const Vec3 reached = bicycle().position();
        player.expect(!shopFloor.contains(reached), "the bicycle stays out of the shop");
        player.expect(!warehouseFloor.contains(reached), "the bicycle stays out of the warehouse");
        // Turning the offset by the inverse of the gate's rotation gives a distance along the
        // gate's own z, whichever way it faces. For a gate of yaw 0 at z 50, a bicycle at 50.2
        // passes and one at 50.5 fails. The targets lie at 3, so a gate that let the bicycle
        // through would be noticed.
        for (const Home& home : homes)
            player.expect((glm::inverse(home.gate.pose().rotation) * (reached - home.gate.position)).z < 0.3f,
                          "the bicycle stays out of " + std::string(home.name) + "'s garden");
        // Takes a picture of every fourth ride. The index has already gone up when the name is
        // made, so they are called at-1, at-5, at-9 and so on.
        if (index++ % 4 == 0)
            player.shot(fmt::format("at-{}", index));

        player.step(fmt::format("come back out from ({:.1f}, {:.1f})", reached.x, reached.z));
        while (true) {
            // The way back can pass the house that ordered just as the way out can, so it needs
            // the same loop.
            rideTo(player, attempt.from.position, {.until = handOverHasBegun, .limit = 45});
            if (!handOver())
                break;
        }
    }
    // The rides may have missed the house that ordered, and the parcel has to be handed over
    // before going home.
    if (!delivered) {
        player.step("deliver");
        rideToHouse(player);
        collectReceipt(player);
    }
    player.step("ride home");
    rideHome(player);
}

const Run rides{"rides", "At every garden gate, the shop door, the street furniture and each edge of the town, and out",
                [](Player& player) {
                    // The save has to be in place before the launch that reads it.
                    player.prepareSave([] {
                        saveTutorialDone();
                        saveLevel(10);
                        saveStockedShelf("Shelf_Pantry", {ShopItem::Flour, ShopItem::Flour, ShopItem::Flour});
                    });
                    player.launchOptions.developer = true; // For the key that rings a call.
                    launchIntoShop(player);
                    claimLevelsAsTheyCome(player);
                    player.step("take an order");
                    player.pressKey('o');
                    acceptCall(player);
                    setOut(player);
                    // Keeps the worst moment of the whole run, from the first crash to the last
                    // ride, and what the rider was in.
                    Sunk deepest;
                    const auto watchThrownRider = [&] {
                        if (const Sunk now = thrownRiderSunk(); now.depth > deepest.depth)
                            deepest = now;
                    };
                    // Set before the crash, so that the first fall is measured from its first
                    // frame.
                    player.afterFrame = watchThrownRider;
                    player.step("crash into a wall");
                    crashInto(player, {-32, 0, -20});
                    // Leaves the rider lying for a while, so that the fall is watched to its end
                    // before getting back on.
                    player.wait(1.5f);
                    getBackOn(player);
                    // At -1 the second of grace is already over at time 0, so the check holds from
                    // the start.
                    double lastFall = -1;
                    player.afterFrame = [&] {
                        checkNobodyIsRiddenThrough(player, lastFall);
                        watchThrownRider();
                    };
                    rideAtEverything(player);
                    // The callback refers to `lastFall` and `deepest`, which end with this
                    // function, so it must not outlive them.
                    player.afterFrame = {};
                    player.note("thrown_rider_sunk", deepest.depth);
                    player.expect(deepest.depth <= thrownRiderSinks,
                                  fmt::format("a thrown rider lies against what they hit, not {:.2f} m inside {}",
                                              deepest.depth, deepest.into));
                    player.expect(walker().isShown(), "the rider is back on foot at the shop");
                }};

} // namespace
} // namespace pantry
