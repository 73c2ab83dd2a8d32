/*
 * Walks an agent about a small walled room, and asks planned routes whether they reach their ends.
 * Most tests set a destination and hand control to walkPast, which runs frames until the agent
 * arrives and returns its closest approach to a box. Obstacles are plain colliders put in the
 * stage, some of them after a route was planned, and no test tells the navigation about them. The
 * last test turns to roads and reads the drawn line instead.
 */
#include "engine/navigation/Agent.h"
#include "engine/navigation/RouteLine.h"
#include "engine/physics/PhysicsFixture.h"
#include "engine/render/MeshView.h"

namespace pantry {
namespace {

/// A room cut in two by a thin wall, with a doorway at its east end.
class Navigating : public PhysicsFixture {
protected:
    Navigating() {
        ways.setArea(Travel::OnFoot, {{{{-6, -6}, {6, 6}}}});
        walker.add<CapsuleCollider>(0.25f, 1.8f, Vec3(0, 0.9f, 0));
        walker.add<Body>().isKinematic = true;
    }

    /// Returns the least distance there was to a collider.
    float walkPast(const Collider& obstacle) {
        float least = unlimited;
        // The cap of 1200 frames makes a stuck agent fail its test instead of hanging it. With
        // nothing left to walk, no frame runs and the result stays unlimited.
        for (int frame = 0; frame < 1200 && agent.remainingDistance() > 0; ++frame) {
            runFrames();
            // Half a unit up lies within the height of the blocks, so the clamped point differs
            // from the waist only sideways. Inside a block the distance is 0.
            const Vec3 waist = walker.position() + worldUp * 0.5f;
            least =
                std::min(least, glm::distance(waist, glm::clamp(waist, obstacle.bounds().low, obstacle.bounds().high)));
        }
        return least;
    }

    Navigation ways;
    // Spans x from -6 to 4 in an area that ends at 6, which leaves a gap 2 wide.
    BoxCollider& wall = block("Wall", {-1, 1, 0}, {10, 2, 0.04f});
    Object& walker = stage.add("Walker", {{-3, 0, -3}});
    Agent& agent = walker.add<Agent>();
};

TEST_F(Navigating, AgentGoesThroughTheDoorwayAndEndsOnItsPointFacingItsWay) {
    block("Trigger", {5, 1, 0}, Vec3(3)).isTrigger = true;
    agent.setDestination({-3, 0, 0.2f});
    // The goal is 3.2 away in a straight line, but about 7.6 + 7 round the wall's end at x = 4.
    EXPECT_LT(agent.remainingDistance(), 17);
    // The goal itself lies 0.18 from the wall's face, at 0.2 - 0.02, so a larger bound could not
    // hold.
    EXPECT_GT(walkPast(wall), 0.15f);
    EXPECT_TRUE(near(walker.position(), {-3, 0, 0.2f}, 0.001f)) << "even closer to a wall than paths go";
    EXPECT_LT(walker.forward().x, -0.3f);
}

TEST_F(Navigating, FurnitureThatAppearsOnTheWayIsWalkedRound) {
    agent.setDestination({5, 0, -3});
    runSeconds(1);
    // Covers z from -4 to -2, across the straight way along z = -3 that was planned before it
    // stood there. Keeping to that way would give a distance of 0.
    const BoxCollider& shelf = block("Shelf", {2, 1, -3}, {1, 2, 2});
    EXPECT_GT(walkPast(shelf), 0.2f);
    EXPECT_TRUE(near(walker.position(), {5, 0, -3}));
}

TEST_F(Navigating, StoppedAgentKeepsThePoseItIsGivenAndGoesOnFromThere) {
    agent.setDestination({-3, 0, -5});
    runSeconds(0.5f);
    agent.speed = 1e-7f;
    // This is beyond the wall from the goal, so the old path is of no use from here.
    walker.setPose(poseAt({-3, 0, 3}, 30));
    runSeconds(1);
    EXPECT_TRUE(near(walker.position(), {-3, 0, 3}));
    EXPECT_NEAR(walker.angles().y, 30, 0.01f);

    agent.speed = 2;
    runFrames();
    EXPECT_GT(walkPast(wall), 0.2f);
    EXPECT_TRUE(near(walker.position(), {-3, 0, -5}));
}

TEST_F(Navigating, AgentComesByEachPointOfItsWayInTurnThoughItIsMovedOnTheWay) {
    // Through the doorway to the far half, back again, and on to its point beside where it began.
    const std::vector<Vec3> via{{-4, 0, 3}, {0, 0, -4}};
    const Vec3 goal{-4, 0, -1};
    agent.setDestination(goal, via);
    EXPECT_EQ(agent.viaLeft(), 2u);
    // The goal is little more than 2 away, so a length like this shows that the detours count.
    EXPECT_GT(agent.remainingDistance(), 25);
    std::vector<int> cameBy(via.size(), -1);
    bool moved = false;
    for (int frame = 0; frame < 30 * 60 && agent.remainingDistance() > 0; ++frame) {
        runFrames();
        for (std::size_t i = 0; i < via.size(); ++i)
            if (cameBy[i] < 0 && glm::distance(level(walker.position()), via[i]) < 0.01f)
                cameBy[i] = frame;
        // Checked after the recording above, because the shove moves the walker 0.5, far outside
        // the 0.01 that counts as coming by.
        if (!moved && agent.viaLeft() == 1) {
            // Shoved aside, it plans its way afresh from there.
            walker.setPosition(walker.position() + Vec3(0.4f, 0, -0.3f));
            moved = true;
        }
    }
    EXPECT_TRUE(moved);
    // Needed for the next check, which a first point never reached, still at -1, would let pass.
    EXPECT_GE(cameBy[0], 0);
    EXPECT_GT(cameBy[1], cameBy[0]);
    EXPECT_EQ(agent.viaLeft(), 0u);
    EXPECT_TRUE(near(walker.position(), goal));
}

TEST_F(Navigating, RouteSaysWhenThereIsNoWayThrough) {
    EXPECT_TRUE(ways.findPath({0, 0, -3}, {0, 0, 3}).complete);
    block("Door", {5, 1, 0}, {2, 2, 0.1f});
    EXPECT_FALSE(ways.findPath({0, 0, -3}, {0, 0, 3}).complete);
}

TEST_F(Navigating, RouteLineKeepsToTheMiddleOfTheRoadsWhileItsViewIsOn) {
    ways.setArea(Travel::ByRoad, {{{{0, 20}, {100, 27}}, {{93, 20}, {100, 120}}}, 0.5f, 2.5f});
    Object& rider = stage.add("Rider", {{5, 0.4f, 18}});
    LineView& view = rider.add<LineView>();
    RouteLine& line = rider.add<RouteLine>();
    line.travel = Travel::ByRoad;
    line.destination = stage.add("House", {{96.5f, 0, 110}});
    runFrames();

    ASSERT_GT(view.points.size(), 3u);
    EXPECT_TRUE(near(view.points.front(), {5, 0, 18}));
    EXPECT_TRUE(near(view.points.back(), {96.5f, 0, 110}));
    // The first point is the rider's own place, off the road. The others must lie near one of the
    // two centre lines, z = 23.5 or x = 96.5.
    for (const Vec3& point : std::span(view.points).subspan(1))
        EXPECT_LT(std::min(std::abs(point.z - 23.5f), std::abs(point.x - 96.5f)), 2);

    view.setEnabled(false);
    runFrames();
    EXPECT_TRUE(line.points().empty());
}

} // namespace
} // namespace pantry
