/*
 * Runs a walking agent along a narrow footway and checks that its animation keeps up with how it
 * really moves. The agent's speed is lowered, or its way blocked and cleared again, and the
 * animator's state and progress are read after some simulated time.
 */
#include "content/animations/KeepsPace.h"
#include "engine/Engine.h"
#include "engine/navigation/MakesWay.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/Collider.h"

#include <gtest/gtest.h>

namespace pantry {
namespace {

constexpr float frame = 1.0f / 60;

/// A shopper's animation on a walker that makes way, along a footway just wide enough for one.
class KeepsPaceTest : public testing::Test {
protected:
    KeepsPaceTest() {
        // Walls centred 0.9 out and 0.6 thick leave the strip from -0.6 to 0.6 free, the same as
        // the walkable patch below.
        for (const float z : {-0.9f, 0.9f})
            world().add("Wall", {{0, 1, z}}).add<BoxCollider>(Vec3(16, 2, 0.6f));
        navigation().setArea(Travel::OnFoot, {.patches = {{{-8, -0.6f}, {8, 0.6f}}}});
        Object& walker = world().add("Walker", poseAt({-3, 0, 0}, 90));
        Object& figure = walker.addChild("Figure");
        figure.add<InTheWay>(0.3f);
        agent = walker.add<Agent>();
        walker.add<MakesWay>(*agent, figure);
        animator = walker.add<Animator>(animations::shopper());
        walker.add<KeepsPace>(*animator, *agent);
        animator->play("Walking");
        agent->setDestination({6, 0, 0});
    }

    /// Cycles of the walk that it goes through in a second, as it goes now.
    float stepsPerSecond() {
        // Measured over a single frame, so it is the rate of the moment. It also moves the world
        // on by that frame.
        const float before = animator->progress();
        world().runFrame(frame);
        return (animator->progress() - before) / frame;
    }

    void run(float seconds) {
        for (float time = 0; time < seconds; time += frame)
            world().runFrame(frame);
    }

    Engine engine;
    Ref<Agent> agent;
    Ref<Animator> animator;
};

TEST_F(KeepsPaceTest, AWalkerSlowedDownTakesSlowerSteps) {
    run(1);
    ASSERT_EQ(animator->stateName(), "Walking");
    const float brisk = stepsPerSecond();
    agent->speed = 0.6f;
    run(1);
    EXPECT_EQ(animator->stateName(), "Walking");
    // At a speed of 0.6 against 1.8, steps should come at a third of the first rate.
    EXPECT_NEAR(stepsPerSecond() / brisk, 0.6f / 1.8f, 0.05f);
}

TEST_F(KeepsPaceTest, AWalkerHeldUpStandsAndWalksOnOnceTheWayIsClear) {
    // At 0.05 off the middle and reaching 0.38, it leaves at most 0.27 of the strip beside it, too
    // little for the walker to pass.
    Object& standing = world().add("Standing", {{0, 0, 0.05f}});
    standing.add<InTheWay>(0.38f);
    run(3);
    // Asserted first, because the animation checks below mean nothing if the walker got past.
    ASSERT_LT(glm::length(agent->velocity()), 0.05f) << "it is held up";
    EXPECT_EQ(animator->stateName(), "Waiting");
    EXPECT_EQ(animator->clipName(), "Waiting");

    standing.hide();
    run(0.5f);
    EXPECT_GT(glm::length(agent->velocity()), 1) << "it walks on";
    EXPECT_EQ(animator->stateName(), "Walking");
}

} // namespace
} // namespace pantry
