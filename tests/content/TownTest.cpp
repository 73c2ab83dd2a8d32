#include "content/town/Town.h"
#include "content/town/Loop.h"
#include "engine/Engine.h"

#include <gtest/gtest.h>

#include <set>

namespace pantry {
namespace {

using namespace townPlan;

class TownTest : public testing::Test {
protected:
    TownTest() {
        world().build([] { buildTown(); });
    }

    /// The name of what stops a ball rolled between two points at waist height; empty if nothing does.
    static std::string obstacle(Vec3 from, Vec3 to, float radius) {
        const auto hit = physics().sphereCast({level(from) + worldUp, glm::normalize(level(to - from))}, radius,
                                              glm::length(level(to - from)));
        return hit ? hit->object().name : "";
    }

    Engine engine;
};

TEST_F(TownTest, TheRoadIsClearAndLeadsToEveryHome) {
    for (const town::Stretch& stretch : town::stretches)
        for (float lane = -5; lane <= 5; ++lane)
            for (float step = 0; step < 8; ++step)
                EXPECT_EQ(obstacle(stretch.point(step / 8, lane), stretch.point((step + 1) / 8, lane), 0.2f), "");

    for (const Home& home : homes) {
        const auto ride = navigation().findPath(bicycleSpot.position, home.arrival().position, Travel::ByRoad);
        EXPECT_TRUE(ride.complete) << home.name;
        EXPECT_NEAR(ride.length(), home.rideLength, 10) << home.name;
        EXPECT_EQ(obstacle(home.arrival().position, home.doorstep().position, 0.4f), "") << home.name;
        EXPECT_TRUE(navigation().findPath(home.doorstep().position, home.arrival().position, Travel::Anywhere).complete)
            << "through " << home.name << "'s gate";
    }
}

TEST_F(TownTest, TheWayBackToTheRoadGoesRoundWalls) {
    for (const Vec3& stray : {Vec3(5, 0, 9), Vec3(31, 0, -26)}) {
        Route route = navigation().findPath(stray, homes[0].arrival().position, Travel::ByRoad);
        navigation().skirtScenery(route);
        for (std::size_t i = 1; i < route.corners.size(); ++i)
            EXPECT_EQ(obstacle(route.corners[i - 1], route.corners[i], 0.1f), "") << stray.x << ", leg " << i;
    }
}

TEST_F(TownTest, TheShopIsReachedOnFootFromTheAlleysAndTheWarehouse) {
    for (const Vec3& start : {shopperSpawns[0].position, shopperSpawns[1].position, shopperExits[0], shopperExits[1],
                              warehouseComputer.position})
        EXPECT_TRUE(navigation().findPath(start, shopFloor.center()).complete);
    EXPECT_EQ(obstacle({alleys[0].low.x, 0, footwayZ}, {alleys[1].high.x, 0, footwayZ}, 0.6f), "");
    for (const Spot& spawn : shopperSpawns)
        EXPECT_NE(obstacle(playerStart.position, spawn.position, 0.01f), "");
}

// Where the lens or a body would come up against them, things are as solid as drawn: thin rays sent level at each
// meet it where its drawn face is. The yard's wall ends beside the warehouse's corner in a pillar 0.56 m square under
// a cap 0.7 m square, at (33.5, -18); the shop's back corners hold potted plants whose lowest leaves spread 0.55 m.
TEST_F(TownTest, PillarsPiersAndPottedPlantsAreAsSolidAsDrawn) {
    struct Face {
        const char* what;
        Vec3 from;
        Vec3 direction;
        float drawnAt;
    };
    const Face faces[] = {
        {"the foot of the pillar's front", {33.35f, 0.3f, -16.5f}, -worldForward, 1.22f},
        {"the pillar's front at a rider's shoulders", {33.35f, 1.5f, -16.5f}, -worldForward, 1.22f},
        {"the pillar's side, in the corner with the warehouse", {32.5f, 1, -17.76f}, worldRight, 0.72f},
        {"the pillar's cap", {33.35f, 2.15f, -16.5f}, -worldForward, 1.15f},
        {"a potted plant's lowest leaves", {4.4f, 0.9f, 10.1f}, worldRight, 0.95f},
        {"the pier west of the shop's door, outside", {-3.4f, 2, -1}, worldForward, 0.96f},
        {"the same pier inside the shop", {-3.4f, 2, 1}, -worldForward, 0.78f},
    };
    for (const Face& face : faces) {
        const auto hit =
            physics().raycast({face.from, face.direction}, 3, {.layers = defaultLayer, .hitBodies = false});
        ASSERT_TRUE(hit) << face.what;
        EXPECT_NEAR(hit->distance, face.drawnAt, 0.01f) << face.what << ": " << hit->object().name;
    }
}

// Between the chalkboard and the potted tree west of the shop's door, against the shop front, there is a corner that
// the player's character fits into, not one to be wedged in.
TEST_F(TownTest, ThePlayerFitsBetweenTheChalkboardAndThePottedTreeByTheDoor) {
    constexpr float character = 0.3f;
    EXPECT_EQ(obstacle({-4.6f, 0, -1.8f}, {-4.6f, 0, -0.4f}, character), "");
}

TEST_F(TownTest, VisibleBarriersStopAWalkerBeforeTheEdgeOfTheTown) {
    constexpr float stride = 0.5f, shoulders = 0.25f;
    std::vector<Vec3> frontier{playerStart.position};
    std::set<std::pair<float, float>> reached;
    while (!frontier.empty()) {
        const Vec3 here = frontier.back();
        frontier.pop_back();
        ASSERT_FALSE((Area{{-20, 12}, {20, 30}}.contains(here))) << "got in behind the shop";
        for (const Vec3& direction : {worldRight, -worldRight, worldForward, -worldForward}) {
            const Vec3 next = here + direction * stride;
            if (reached.contains({next.x, next.z}))
                continue;
            // It looks a little further than it steps, so that no cast starts in touch with a wall.
            const std::string met = obstacle(here, next + direction * 0.05f, shoulders);
            ASSERT_NE(met, "Bounds") << "at " << here.x << ", " << here.z;
            if (met.empty()) {
                reached.insert({next.x, next.z});
                frontier.push_back(next);
            }
        }
    }
    EXPECT_TRUE(reached.contains({warehouseComputer.position.x, warehouseComputer.position.z}));
}

} // namespace
} // namespace pantry
