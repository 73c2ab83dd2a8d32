/*
 * Plays the town through a Player that pushes the stick and holds buttons, and checks that the
 * bicycle can be ridden to the houses, into obstacles and away again. Each run begins with
 * start(), which launches a newly built town with the rider already mounted; after that a test
 * steers by hand, by rideAt(), or by rideTo(), which sets a goal for the route line and follows
 * it. Several tests ride back to where they began, as proof that the bicycle did not end up stuck.
 */
#include "content/scenes/TownPlan.h"
#include "content/town/Town.h"
#include "engine/navigation/RouteLine.h"
#include "engine/render/MeshView.h"
#include "game/bicycle/BicycleFixture.h"
#include "playtest/Riding.h"

namespace pantry::TarvoScripts {
namespace {

/// A rider in the real town, who has only the on-screen controls.
class TownRide : public testing::Test {
protected:
    void start(const townPlan::Spot& from = townPlan::bicycleSpot) {
        // The spot is captured by value, so the scene builder keeps its own copy and does not
        // depend on the argument, which may be a temporary, outliving the call.
        player.launchOptions.scene = [from] {
            world().add("Registry").add<GameReferance>();
            buildTown();
            const Bicycle built = buildBicycle(from.pose());
            mount(built);
            built.controls.show();
            built.frame.get<LineView>().setEnabled(true);
        };
        player.launch();
        player.wait(0.3f);
    }

    /// Returns the seconds it took.
    double rideTo(Vec3 place, float limit = 90, bool sprint = false) {
        // Arrival means within 2 m of the place. Only the bicycle's position is levelled here, so
        // the place itself has to lie on the ground, or its height would count towards the
        // distance.
        const double began = player.secondsPlayed();
        bicycle().get<RouteLine>().destination = world().add("Goal", {place});
        rideAlong(player, {.until = [=] { return glm::distance(level(bicycle().position()), place) < 2; },
                           .sprint = sprint,
                           .limit = limit});
        return player.secondsPlayed() - began;
    }

    void mashTheControls(Random& random, int moves) {
        // A move lasts 0.4 to 2.7 s, so 20 of them take 8 to 54 s, not counting the times the
        // rider gets back on. The stick stays pushed from one move to the next and is let go only
        // at the end.
        for (int move = 0; move < moves; ++move) {
            if (isThrownOff())
                getBackOn(player);
            // Sprint stands in the list twice, to be picked about half the time.
            const char* const buttons[] = {"Sprint", "Sprint", "Hop", "Wheelie"};
            const char* button = random.pick(buttons);
            // A finger of -1 stands for no button held, and is still handed to lift() below.
            const int finger = random.chance(0.7f) && player.canTap(button) ? player.hold(button) : -1;
            // Values in braces are evaluated from left to right, so the sideways push is drawn
            // before the forward one and a seed keeps its meaning.
            player.pushStick({random.between(-0.8f, 0.8f), random.between(-0.3f, 1)});
            player.wait(random.between(0.2f, 2.5f));
            player.lift(finger);
            player.wait(0.2f);
        }
        player.releaseStick();
    }

    // GoogleTest makes a new fixture for each test, so tests share no player, but the loops inside
    // a test launch this same one again.
    Player player;
};

TEST_F(TownRide, EveryHouseIsAShortRideThereAndBackWithoutAFall) {
    for (const townPlan::Home& home : townPlan::homes) {
        SCOPED_TRACE(home.name);
        start();
        // An ASSERT in a lambda leaves only the lambda, so a fall is reported but the ride goes
        // on. The hook is set after start() and cleared at the end of the loop, so it is not in
        // place while the next town is launched.
        player.afterFrame = [] { ASSERT_FALSE(isThrownOff()); };
        // A house with a ride of 48 m allows 48 / 8 + 3 = 9 s to get there at a sprint, and 48 / 6
        // + 8 = 16 s to come back without one.
        EXPECT_LT(rideTo(home.arrival().position, 90, true), home.rideLength / 8 + 3); // Some lie behind it.
        EXPECT_LT(rideTo(townPlan::bicycleSpot.position), home.rideLength / 6 + 8);
        player.afterFrame = {};
    }
}

TEST_F(TownRide, WhateverTheBicycleIsRiddenAtItComesBackOutOf) {
    using namespace townPlan;
    struct Attempt {
        std::string what;
        Spot from;
        Vec3 at;
    };
    std::vector<Attempt> attempts{
        {"the shop door", {{-2, 0, -7}}, {-2, 0, 5}},         {"a shop window", {{3, 0, -7}}, {3, 0, 3}},
        {"a lamp post", {{13.7f, 0, -7}}, {13.7f, 0, -0.6f}}, {"a potted tree", {{6.3f, 0, -7}}, {6.3f, 0, -0.45f}},
        {"a bench", {{-12.6f, 0, -7}}, {-12.6f, 0, -0.65f}},  {"the flower pots", {{-18, 0, -7}}, {-18, 0, -0.55f}},
        {"a cafe table", {{8.9f, 0, -7}}, {8.9f, 0, -0.95f}}, {"an alley", {{-28, 0, -7}}, {-28, 0, 5}},
        {"the warehouse", {{26, 0, -7}, 180}, {26, 0, -24}},  {"the park", {{3, 0, -7}, 180}, {3, 0, -24}},
        {"the south edge", {{0, 0, -7}, 180}, {0, 0, -40}},   {"the east edge", {{50, 0, 20}, 90}, {70, 0, 20}},
        {"the west edge", {{-50, 0, 20}, 270}, {-70, 0, 20}}, {"the north edge", {{0, 0, 52.5f}}, {0, 0, 70}}};
    // The pillar that ends the yard's wall beside the warehouse's corner, between two pallets.
    attempts.push_back({"the yard's pillar", {{33.4f, 0, -12}, 180}, {33.4f, 0, -18}});
    // The heading points the bicycle at its target: 2.6 m along x and -5.9 m along z give about
    // 156 degrees, where 0 faces +z and 90 faces +x.
    attempts.push_back({"the warehouse's corner by the pillar", {{30.5f, 0, -12}, 156}, {33.1f, 0, -17.9f}});
    for (const Home& home : homes)
        for (const float aside : {0.f, 7.f, -7.f})
            attempts.push_back({std::string(home.name), home.arrival(), home.gate.offset({aside, 0, 3}).position});

    for (const Attempt& attempt : attempts) {
        SCOPED_TRACE(attempt.what);
        start(attempt.from);
        rideAt(player, attempt.at, 5);
        const Vec3 reached = bicycle().position();
        EXPECT_FALSE(shopFloor.contains(reached));
        // Seen from each gate, z counts how far the bicycle got past it. Every home is checked,
        // not just the one ridden at, since the bicycle may have slid along to a neighbour.
        for (const Home& home : homes)
            EXPECT_LT((glm::inverse(home.gate.pose().rotation) * (reached - home.gate.position)).z, 0.3f) << home.name;
        EXPECT_NO_THROW(rideTo(attempt.from.position, 40)) << "from " << reached.x << ", " << reached.z;
    }
}

TEST_F(TownRide, StreetFurnitureThatStandsClearOfTheWallsIsGlancedOff) {
    for (const Vec3& furniture : {Vec3(13.7f, 0, -0.6f), {26.2f, 0, -0.6f}, {-27, 0, -13.3f}, {15, 0, -13.3f}}) {
        SCOPED_TRACE(furniture.x);
        // The run starts from z = -7, so furniture at -13.3 is faced with a heading of 180 and
        // furniture at -0.6 with 0.
        start({{furniture.x, 0, -7}, furniture.z < -7 ? 180.f : 0.f});
        rideAt(player, furniture, 2.5f);
        player.pushStick({0.8f, 1});
        player.wait(2);
        EXPECT_GT(glm::distance(bicycle().position(), furniture), 2.5f) << "it got by";
    }
}

TEST_F(TownRide, ALampPostSprintedIntoThrowsTheRiderExactlyWhenTheSprintButtonWarnedOfIt) {
    // However long the sprint, and however square the post is met, the button tells which way it will go.
    const Vec3 post{13.7f, 0, -0.6f};
    int throws = 0, stops = 0;
    for (const float runUp : {5.f, 7.5f, 9.f, 12.f})
        for (const float aside : {0.f, 0.15f, -0.3f, 0.9f}) {
            SCOPED_TRACE(testing::Message() << runUp << " m, " << aside << " m aside");
            start({{post.x + aside, 0, post.z - runUp}});
            const int sprint = player.hold("Stunts/Sprint");
            bool warned = false, hit = false, warnedAsItHit = false;
            for (float speed = 0, time = 0; time < 4 && !hit; time += player.frameSeconds) {
                player.pushStick({0, 1});
                player.frame();
                const float now = bicycle().get<Body>().speed();
                // A hit is a fall, or a loss of more than 1.5 m/s within one frame, which tells a
                // rider who was stopped but stayed on. Speed starts at 0, so the first frame
                // cannot count as a loss.
                hit = isThrownOff() || speed - now > 1.5f;
                // This has to come before the label is read again, because the impact itself
                // changes the speed. It keeps what the button said at the end of the frame before:
                // a warning that first shows in the frame of the hit does not count.
                warnedAsItHit = warned;
                warned = player.reads("Too fast!");
                speed = now;
            }
            player.lift(sprint);
            player.releaseStick();
            ASSERT_TRUE(hit);
            EXPECT_EQ(isThrownOff(), warnedAsItHit);
            ++(isThrownOff() ? throws : stops);
        }
    // Without both outcomes the comparison above could pass with a button that never changes.
    EXPECT_TRUE(throws > 0 && stops > 0) << "a short sprint is too slow to fall";
}

TEST_F(TownRide, AFlatFaceRiddenIntoSquareOnIsSlidOffByTheStickAlone) {
    for (const Vec3& face : {Vec3(3, 0, 0.2f), Vec3(-12.6f, 0, -0.65f)}) // A shop window, the middle of a bench.
        for (const float steer : {0.8f, -0.8f}) {
            SCOPED_TRACE(testing::Message() << face.x << (steer > 0 ? ", steered right" : ", steered left"));
            start({{face.x, 0, -7}});
            rideAt(player, face, 3);
            const Vec3 stopped = bicycle().position();
            player.pushStick({steer, 1});
            player.wait(3);
            EXPECT_GT(glm::distance(bicycle().position(), stopped), 2.5f) << "it got off";
        }
}

TEST_F(TownRide, AFlatFaceRiddenIntoSquareOnWithTheStickHeldStraightIsGlancedOff) {
    struct Face {
        const char* what;
        townPlan::Spot from;
        Vec3 at;
    };
    for (const Face& face :
         {Face{"a shop window", {{3, 0, -7}}, {3, 0, 0.2f}}, Face{"a bench", {{-12.6f, 0, -7}}, {-12.6f, 0, -0.65f}},
          Face{"the warehouse", {{26, 0, -7}, 180}, {26, 0, -24}}}) {
        SCOPED_TRACE(face.what);
        start(face.from);
        player.pushStick({0, 1});
        player.wait(8);
        EXPECT_FALSE(isThrownOff());
        // Turned into the frame of the starting heading, x runs along the face. At the warehouse,
        // faced at 180, a slide of 3 m towards +x reads as -3, hence the absolute value.
        const Vec3 along = glm::inverse(face.from.pose().rotation) * (bicycle().position() - face.at);
        EXPECT_GT(std::abs(along.x), 2.5f) << "it glanced off along the face";
        EXPECT_NO_THROW(rideTo(face.from.position, 40));
    }
}

TEST_F(TownRide, AThumbThatWandersALittleStillRidesStraight) {
    start();
    rideTo({-25, 0, -7.5f});
    player.pushStick({0, 1});
    player.wait(0.4f);
    // The heading is taken after a short straight push, so that a turn left over from the ride
    // here is not put down to the thumb.
    const float heading = bicycle().angles().y;
    player.pushStick({0.27f, 0.8f});
    player.wait(1.5f);
    EXPECT_NEAR(angleBetween(heading, bicycle().angles().y), 0, 2);
}

TEST_F(TownRide, AfterAnyWildRideTheBicycleCanBeRiddenAway) {
    for (int seed = 1; seed <= 6; ++seed) {
        SCOPED_TRACE(seed);
        start();
        Random random(seed);
        mashTheControls(random, 20);
        player.wait(2);
        if (isThrownOff())
            getBackOn(player);
        player.wait(1);
        ASSERT_TRUE(townPlan::bounds.contains(bicycle().position()));

        const Vec3 left = bicycle().position();
        float farthest = 0;
        // Across an alley it takes a three-point turn first.
        for (const Vec2& push : {Vec2(0, 1), {0, -1}, {0.7f, 0.7f}, {-0.7f, -0.7f}, {0.7f, 0.7f}, {0, -1}, {0, 1}}) {
            player.pushStick(push);
            player.wait(2);
            // The pushes go back and forth and may cancel out, so the greatest distance after any
            // of them counts, not the last one.
            farthest = std::max(farthest, glm::distance(left, bicycle().position()));
        }
        EXPECT_GT(farthest, 2) << "at " << left.x << ", " << left.z;
    }
}

} // namespace
} // namespace pantry::TarvoScripts
