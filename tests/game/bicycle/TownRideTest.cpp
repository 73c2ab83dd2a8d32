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
    void start() {
        player.launchOptions.scene = [] {
            world().add("Registry").add<GameReferance>();
            buildTown();
            const Bicycle built = buildBicycle(townPlan::bicycleSpot.pose());
            mount(built);
            built.controls.show();
            built.frame.get<LineView>().setEnabled(true);
        };
        player.launch();
        player.wait(0.3f);
    }

    /// Returns the seconds it took.
    double rideTo(Vec3 place, bool sprint = false) {
        const double began = player.secondsPlayed();
        bicycle().get<RouteLine>().destination = world().add("Goal", {place});
        rideAlong(player,
                  {.until = [=] { return glm::distance(level(bicycle().position()), place) < 2; }, .sprint = sprint});
        return player.secondsPlayed() - began;
    }

    void mashTheControls(Random& random, int moves) {
        for (int move = 0; move < moves; ++move) {
            if (isThrownOff())
                getBackOn(player);
            const char* const buttons[] = {"Sprint", "Sprint", "Hop", "Wheelie"};
            const char* button = random.pick(buttons);
            const int finger = random.chance(0.7f) && player.canTap(button) ? player.hold(button) : -1;
            player.pushStick({random.between(-0.8f, 0.8f), random.between(-0.3f, 1)});
            player.wait(random.between(0.2f, 2.5f));
            player.lift(finger);
            player.wait(0.2f);
        }
        player.releaseStick();
    }

    Player player;
};

TEST_F(TownRide, EveryHouseIsAShortRideThereAndBackWithoutAFall) {
    for (const townPlan::Home& home : townPlan::homes) {
        SCOPED_TRACE(home.name);
        start();
        player.afterFrame = [] { ASSERT_FALSE(isThrownOff()); };
        EXPECT_LT(rideTo(home.arrival().position, true), home.rideLength / 8 + 3); // Some lie behind it.
        EXPECT_LT(rideTo(townPlan::bicycleSpot.position), home.rideLength / 6 + 8);
        player.afterFrame = {};
    }
}

TEST_F(TownRide, AThumbThatWandersALittleStillRidesStraight) {
    start();
    rideTo({-25, 0, -7.5f});
    player.pushStick({0, 1});
    player.wait(0.4f);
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
            farthest = std::max(farthest, glm::distance(left, bicycle().position()));
        }
        EXPECT_GT(farthest, 2) << "at " << left.x << ", " << left.z;
    }
}

} // namespace
} // namespace pantry::TarvoScripts
