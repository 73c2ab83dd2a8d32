/*
 * Drives one bone through animator states, blends, rigs, timelines and a path follower, and reads
 * where it ends up. The clips hold the bone at fixed heights, so the height alone tells which
 * clips are playing and in what proportion. Tests change the shared set of moves or add
 * components, run the world for some frames and compare positions worked out by hand.
 */
#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"
#include "engine/animation/PathFollower.h"
#include "engine/animation/Rig.h"
#include "engine/animation/Timeline.h"
#include "support/WorldTest.h"

namespace pantry {
namespace {

/// Holds the one bone at a height.
Clip heldAt(std::string name, float height, bool loops = true) {
    // The height is added to the posture handed in, so the result is right only if that posture is
    // the rest pose.
    return {
        .name = std::move(name), .loops = loops, .pose = [=](float, Posture bones) { bones[0].position.y += height; }};
}

class AnimationTest : public WorldTest {
protected:
    AnimationTest() {
        // The second name matches no bone under the thing; the animator has to cope with that.
        moves->bones = {"Bone", "Missing"};
        moves->add(heldAt("Low", 0));
        moves->add(heldAt("High", 1));
        moves->add(heldAt("Flick", 5, false));
        moves->addBlend("Mixed", "Level", {{0, heldAt("Bottom", 0)}, {2, heldAt("Top", 4)}});
    }

    // The first frames run here, so transitions must be in the set before this is called if they
    // are to count from the start.
    Animator& animate() {
        auto& animator = thing.add<Animator>(moves);
        runFrames();
        return animator;
    }
    float height() const { return bone.localPosition().y; }

    Animation system;
    std::shared_ptr<AnimationSet> moves = std::make_shared<AnimationSet>();
    Object& thing = stage.add("Thing");
    Object& bone = thing.addChild("Bone");
};

TEST_F(AnimationTest, AFadeThatIsInterruptedNeverJumps) {
    Animator& animator = animate();
    for (const char* state : {"High", "Low", "High"}) {
        animator.play(state, 0.5f);
        // Twelve frames on, the next fade cuts in. Starting it from a clip's full pose instead of
        // the mixed one shown could move the bone by far more than 0.08 in one frame.
        for (int frame = 0; frame < 12; ++frame) {
            const float before = height();
            runFrames();
            EXPECT_NEAR(height(), before, 0.08f);
        }
    }
    runSeconds(0.5f);
    EXPECT_FLOAT_EQ(height(), 1);
    EXPECT_THROW(animator.play("Sideways"), std::invalid_argument);
}

TEST_F(AnimationTest, TransitionsFollowParametersAndTheEndOfAClip) {
    // The second transition has no condition and so waits for the clip to end. Flick does not
    // loop, and the readings at 0.9 and 1.1 seconds place its end at about one second.
    moves->transitions = {{"Low", "Flick", whenBool("Go"), 0}, {.from = "Flick", .to = "High", .fade = 0}};
    Animator& animator = animate();
    animator.setBool("Go", true);
    runSeconds(0.9f);
    EXPECT_EQ(animator.stateName(), "Flick");
    runSeconds(0.2f);
    EXPECT_FLOAT_EQ(height(), 1);

    // Hiding and showing starts the animator over in Low. The bone stood at 1 when hidden, so
    // taking that as its rest pose would leave Low at height 1.
    thing.hide();
    thing.show();
    runFrames(2);
    EXPECT_EQ(animator.stateName(), "Low");
    EXPECT_FLOAT_EQ(height(), 0) << "the rest pose must not be taken from an animated one";
}

TEST_F(AnimationTest, ABlendFollowsItsParameterAndNamesItsStrongestClip) {
    Animator& animator = animate();
    animator.play("Mixed", 0);
    // Levels outside 0 to 2 are held at the nearest end. Within, height is twice the level: 0.5 is
    // a quarter of the way to Top, giving 1, and Bottom still weighs more.
    for (const auto& [level, expected, clip] :
         {std::tuple{-1.f, 0.f, "Bottom"}, {0.5f, 1, "Bottom"}, {1.5f, 3, "Top"}, {9, 4, "Top"}}) {
        animator.setFloat("Level", level);
        runFrames();
        EXPECT_FLOAT_EQ(height(), expected);
        EXPECT_EQ(animator.clipName(), clip);
    }
}

TEST_F(AnimationTest, ARigBendsALimbToItsTargetAndLetsGoAgain) {
    animate();
    auto& rig = thing.addChild("Rig").add<Rig>();
    auto& limb = rig.object().add<TwoBoneConstraint>();
    limb.root = bone;
    limb.middle = bone.addChild("Elbow", {0, -1, 0});
    limb.tip = limb.middle->addChild("Hand", {0, -1, 0});
    limb.target = stage.add("Target", {{0, 0, 1.2f}});
    limb.hint = stage.add("Hint", {{5, 0, 0}});
    // With the elbow among the animated bones, its pose is written anew by the animation, and the
    // rig's bend does not linger. The avatar is set again because the list of bones has grown.
    moves->bones.push_back("Elbow");
    thing.get<Animator>().setAvatar({thing});
    // The rig was added before its limb was filled in; this enables it again with everything in
    // place.
    rig.hide();
    rig.show();

    runFrames();
    EXPECT_LT(glm::distance(limb.tip->position(), limb.target->position()), 1e-3f);
    // Both halves of the limb are 1 long and the target is 1.2 away. Half of that is 0.6, so the
    // elbow stands out by the root of 1 - 0.36, which is 0.8, towards the hint.
    EXPECT_NEAR(limb.middle->position().x, 0.8f, 1e-3f);

    limb.target->setPosition({0, 0, 9});
    runFrames();
    // The target is beyond reach, so the limb stretches straight to its full length of 2.
    EXPECT_NEAR(limb.tip->position().z, 2, 1e-3f);

    // A weight below zero is held at zero, and the hand hangs at its rest height again.
    rig.setWeight(-0.05f);
    runFrames();
    EXPECT_EQ(rig.weight(), 0);
    EXPECT_NEAR(limb.tip->position().y, -2, 1e-3f);
}

TEST_F(AnimationTest, ConstraintsCarryAndAimABone) {
    animate();
    Object& holder = thing.addChild("Rig");
    auto& carry = holder.add<MultiParentConstraint>();
    carry.bone = bone;
    carry.sources = {{stage.add("Near", {{0, 0, 0}}), 0.25f}, {stage.add("Far", {{0, 4, 0}}), 0.75f}};
    auto& aim = holder.add<MultiAimConstraint>();
    aim.bone = bone;
    aim.sources = {{stage.add("Sight", {{5, 3, 0}})}};
    aim.maxAngle = 40;
    holder.add<Rig>();

    runFrames(3);
    // The weights give 0.25 * 0 + 0.75 * 4 = 3. That puts the bone level with the sight, which
    // lies 90 degrees to the side, and the aim stops at its limit of 40.
    EXPECT_NEAR(height(), 3, 1e-4f);
    EXPECT_NEAR(bone.angles().y, 40, 0.01f);
}

TEST_F(AnimationTest, ATimelinePlaysPausesSeeksAndEnds) {
    Object& lamp = stage.add("Lamp");
    int cues = 0;
    auto& timeline = thing.add<Timeline>();
    timeline.duration = 4;
    // Eight up in four seconds is 2 a second, so the bone is at 2 after the first second, and the
    // paused one must add nothing.
    timeline.move(bone, {{0, {}}, {4, {{0, 8, 0}}}});
    timeline.showBetween(lamp, 0.5f, 2);
    for (float time : {0.0f, 2.0f, 4.0f})
        timeline.addCue(time, {thing, [&] { ++cues; }});

    timeline.play();
    EXPECT_FALSE(lamp.isShown());
    runSeconds(1);
    timeline.pause();
    runSeconds(1);
    EXPECT_NEAR(height(), 2, 0.05f);
    EXPECT_TRUE(lamp.isShown());

    timeline.play();
    timeline.seek(3.5f);
    runSeconds(0.6f);
    EXPECT_FALSE(timeline.isPlaying());
    EXPECT_FLOAT_EQ(height(), 8);
    EXPECT_EQ(cues, 2) << "the seek jumps over the middle one";

    timeline.play();
    // Playing again after the end starts from the beginning and poses the bone at once, before any
    // frame has run.
    EXPECT_FLOAT_EQ(height(), 0);
}

TEST_F(AnimationTest, AFollowerKeepsItsSpeedAndStopsAtTheEnd) {
    auto& follower = thing.add<PathFollower>();
    follower.path =
        stage.add("Way", {{10, 0, 0}}).add<SplinePath>(std::vector<Vec3>{{0, 0, 0}, {0, 0, 1}, {0, 0, 6}, {5, 0, 6}});
    // The path's points are relative to its object at x = 10, so the end lies at x = 15. Two
    // seconds at this speed cover 4 along z, however unevenly the points are spaced.
    follower.speed = 2;
    runSeconds(2);
    EXPECT_NEAR(thing.position().z, 4, 0.1f);
    runSeconds(5);
    EXPECT_TRUE(follower.hasArrived());
    EXPECT_LT(glm::distance(thing.position(), {15, 0, 6}), 1e-3f);
    EXPECT_NEAR(thing.angles().y, 90, 15);
}

} // namespace
} // namespace pantry
