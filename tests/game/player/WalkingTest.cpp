/*
 * Drives a player character through simulated frames and measures how far it moves, where the
 * camera sits and what the hints show. The fixture builds ground, hero, camera and animator, and
 * lets them settle before a test body begins. A test then sets an axis, button, key or look value,
 * advances time with run or travelIn, and compares positions or component state. Inputs stay as
 * set until changed, so a later step in a test often relies on a stick or button that is still
 * held. The world and the input are reached through global functions shared by the helpers.
 */
#include "content/animations/PersonAnimations.h"
#include "content/models/Person.h"
#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Text.h"
#include "game/player/AimBehaviourBasic.h"
#include "game/player/BasicBehaviour.h"
#include "game/player/CameraScript.h"
#include "game/player/ControlsTutorial.h"
#include "game/player/FlyBehaviour.h"
#include "game/player/HintManagement.h"
#include "game/player/MoveBehaviour.h"
#include "game/player/ThirdPersonOrbitCamBasic.h"

#include <gtest/gtest.h>

namespace pantry {
namespace {

/// A character with every behaviour, on open ground.
class WalkingTest : public testing::Test {
protected:
    WalkingTest() {
        world().build([&] {
            // The slab is 2 m thick with its centre at y = -1, so its top is at y = 0 and a height
            // read from the hero is its height above ground.
            world().add("Ground").add<BoxCollider>(Vec3(400, 2, 400), Vec3(0, -1, 0));
            hero = world().add("Hero");
            hero->tag = "Player";
            buildSkeleton(*hero);
            // A capsule 1.8 m tall centred at 0.9 m has its lowest point at the object's origin,
            // so position().y is the height of the feet.
            hero->add<CapsuleCollider>(0.3f, 1.8f, Vec3(0, 0.9f, 0));
            // Physics may push the body but not tip it over; turning is left to the behaviours.
            hero->add<Body>().frozen = FrozenAxes::allRotation();

            lens = world().add("Camera").add<Camera>();
            orbit = lens->object().add<ThirdPersonOrbitCamBasic>();
            orbit->player = hero;
            hero->add<BasicBehaviour>().playerCamera = lens->object();
            hero->add<MoveBehaviour>();
            hero->add<FlyBehaviour>();
            hero->add<AimBehaviourBasic>();
            animator = hero->add<Animator>(animations::walker());
            animator->rootMotion = true;
        });
        // About twelve frames pass here, so that tests start from a character at rest.
        run(0.2f);
    }

    // Advances in whole frames of 1/60 s and rounds up: 0.01 gives one frame, 0.02 gives two and
    // 0.04 gives three.
    static void run(float duration) {
        for (float time = 0; time < duration; time += 1.0f / 60)
            world().runFrame(1.0f / 60);
    }
    // Holds the button for exactly one frame. The release is set afterwards without a frame of its
    // own, so the game first sees it in the next run.
    static void press(std::string_view button) {
        input().setButton(button, true);
        run(0.01f);
        input().setButton(button, false);
    }
    // Advances the game itself and returns the displacement from start to end, not the length of
    // the path.
    Vec3 travelIn(float duration) {
        const Vec3 from = hero->position();
        run(duration);
        return hero->position() - from;
    }

    // Declared first, so it exists before the constructor body uses the world, and is destroyed
    // after the references below.
    Engine engine;
    Ref<Object> hero;
    Ref<Camera> lens;
    Ref<ThirdPersonOrbitCamBasic> orbit;
    Ref<Animator> animator;
};

TEST_F(WalkingTest, RunsWhereTheCameraLooksAndSprintsWithAWiderView) {
    // At a yaw of 90 degrees forward is +x, so a pushed stick should carry the hero along x and
    // leave z alone.
    orbit->angleH = 90;
    input().setAxis("Vertical", 1);
    // Two seconds of running come first, so that the measured second holds no acceleration.
    run(2);
    EXPECT_LT(glm::distance(travelIn(1), {4, 0, 0}), 0.25f);

    input().setButton("Sprint", true);
    run(1);
    EXPECT_NEAR(travelIn(1).x, 6.5f, 0.3f);
    EXPECT_GT(lens->fieldOfView, 90);

    // Sprint is still held here: letting go of the stick alone must stop the hero and bring the
    // view back to about 60 degrees.
    input().setAxis("Vertical", 0);
    run(5);
    EXPECT_LT(glm::length(travelIn(1)), 0.01f);
    EXPECT_NEAR(lens->fieldOfView, 60, 1);
}

TEST_F(WalkingTest, APlantedFootStaysWhereItIs) {
    const Object& foot = boneOf(*hero, skeleton::LeftFoot);
    for (float push : {0.125f, 0.3f, 0.475f, 0.75f, 1.0f}) {
        input().setAxis("Vertical", push);
        // Gives the gait time to settle at this push. The loop below then stops with the fraction
        // of progress between 0.95 and 0.98, just before a new cycle.
        run(1.5f);
        // It stands under the body as each cycle begins.
        while (glm::fract(animator->progress() + 0.05f) > 0.03f)
            run(0.01f);
        // The foot is compared over three frames, a short stretch in which it should bear the
        // weight.
        const Vec3 planted = foot.position();
        const float travelled = travelIn(0.04f).z;
        // The foot may slip by a fifth of the body's travel plus 5 mm. If the body moves 0.2 m,
        // the foot may move less than 0.045 m.
        EXPECT_LT(std::abs(foot.position().z - planted.z), travelled * 0.2f + 0.005f) << "with the stick at " << push;
    }
}

TEST_F(WalkingTest, BothJumpsLeaveTheGroundAndEndWithoutRunningAway) {
    // A push of 0 tries the jump from standing, and 1 the jump from a run.
    for (float push : {0.0f, 1.0f}) {
        input().setAxis("Vertical", push);
        run(1);
        press("Jump");
        const Vec3 flight = travelIn(0.3f);
        EXPECT_GT(flight.y, 0.4f);
        // The limit is 1.3 m when standing and 2.6 m when running. A push applied anew in each
        // physics step would soon exceed it.
        EXPECT_LT(flight.z, push * 1.3f + 1.3f) << "the forward push must not add up from step to step";
        // Together with the flight above this gives 1.5 s, enough to land and for the jump to hand
        // control back.
        run(1.2f);
        EXPECT_EQ(animator->stateName(), "Locomotion");
        EXPECT_FALSE(hero->get<BasicBehaviour>().GetTempLockStatus());
    }
}

TEST_F(WalkingTest, AShoveThatWouldThrowThePersonUpwardLiftsThemNoHigherThanAJump) {
    for (const bool midJump : {false, true}) {
        SCOPED_TRACE(midJump ? "in mid-jump" : "standing");
        input().setAxis("Vertical", 1);
        run(1.5f);
        if (midJump) {
            press("Jump");
            run(0.1f);
        }
        // Left unchecked, 30 m/s upward under ordinary gravity would lift a body some 46 m.
        hero->get<Body>().velocity.y = 30; // As a squeeze against scenery leaves it.
        float highest = 0;
        // The height is sampled in each of the 90 frames, because the peak lies between start and
        // end and a single reading could miss it.
        for (int step = 0; step < 90; ++step) {
            run(1.0f / 60);
            highest = std::max(highest, hero->position().y);
        }
        EXPECT_LT(highest, 2) << "an ordinary jump here rises about 1.5 m";
        EXPECT_LT(hero->position().y, 0.05f);
    }
}

TEST_F(WalkingTest, ACharacterHiddenInMidJumpDoesNotJumpAgainOnItsReturn) {
    press("Jump");
    run(0.1f);
    hero->hide();
    // The hero is put down on the ground while hidden. A jump state kept from before would lift it
    // again, by more than 0.4 m in the time measured below.
    hero->setPosition({5, 0, 0});
    hero->show();
    EXPECT_NEAR(travelIn(0.3f).y, 0, 0.05f);
}

TEST_F(WalkingTest, FliesAlongTheViewAndFallsWhenSwitchedOff) {
    // A positive vertical angle looks upward, so flying forward must also gain height.
    orbit->angleV = 30;
    press("Fly");
    input().setAxis("Vertical", 1);
    EXPECT_GT(travelIn(0.3f).y, 1);
    EXPECT_EQ(hero->get<CapsuleCollider>().direction, 2);

    input().setAxis("Vertical", 0);
    // The same button toggles flight, so the second press ends it and the hero drops from wherever
    // it has climbed to.
    press("Fly");
    run(4);
    EXPECT_NEAR(hero->position().y, 0, 0.05f);
    EXPECT_FALSE(animator->getBool("Fly"));
}

TEST_F(WalkingTest, AimingOverridesWalkingAndJumpingUntilItIsReleased) {
    orbit->angleH = 90;
    input().setAxis("Aim", 1);
    run(1);
    // While aiming, the body turns to the camera's yaw even though the stick is at rest.
    EXPECT_NEAR(hero->angles().y, 90, 1);
    // Facing +x, the right-hand side is -z, so the camera is half a metre to the right. Swapping
    // shoulders below moves it to +0.5.
    EXPECT_NEAR(lens->object().position().z, -0.5f, 0.05f);
    press("Aim Shoulder");
    press("Jump");
    input().setAxis("Vertical", 1);
    // The length includes height, so this rules out the jump as well as the walk.
    EXPECT_LT(glm::length(travelIn(1)), 0.01f);
    EXPECT_NEAR(lens->object().position().z, 0.5f, 0.05f);

    // The stick has stayed pushed throughout, so releasing the aim is enough to set the hero
    // walking.
    input().setAxis("Aim", 0);
    EXPECT_GT(travelIn(1).x, 1);
}

TEST_F(WalkingTest, TheOrbitCameraIsNeverBehindAWallEvenInAQuickTurn) {
    // The wall is 1 m thick around x = 1.5, so its near face is at x = 1. The limit of 0.85 below
    // keeps the camera 0.15 m clear of it.
    world().add("Wall", {{1.5f, 0, 0}}).add<BoxCollider>(Vec3(1, 10, 20));
    for (int frame = 0; frame < 60; ++frame) {
        // Each pass is one frame, so the view turns 30 degrees per frame and 1800 degrees in all.
        orbit->angleH += 30;
        run(0.01f);
        ASSERT_LT(lens->object().position().x, 0.85f);
    }
    run(1);
    // Five full turns end where they began, with the camera straight behind the hero and clear of
    // the wall.
    EXPECT_NEAR(lens->object().position().z, -3, 0.05f);

    input().addLook({0, -3});
    run(1);
    // An exact comparison works because the angle is clamped to the limit.
    EXPECT_EQ(orbit->angleV, -60);
}

TEST_F(WalkingTest, TheOrbitCameraKeepsItsLimitsItsSpeedsAndFallsBackToThePivotAgainstAWall) {
    EXPECT_EQ(prefs().getFloat("TPS_Cam_Speed"), 10) << "the first run writes the speed";
    EXPECT_EQ(orbit->horizontalAimingSpeed, 6) << "and orbits at the scene's until enabled again";
    // Enabling the component again makes it read the stored speed in place of the 6 it started
    // with.
    orbit->setEnabled(false);
    orbit->setEnabled(true);
    EXPECT_EQ(orbit->horizontalAimingSpeed, 10);
    EXPECT_EQ(orbit->verticalAimingSpeed, 10);

    // Starting just short of a full turn lets a small look to the right cross 360.
    orbit->angleH = 350;
    input().addLook({0.5f, 3});
    run(1);
    EXPECT_EQ(orbit->angleV, 30);
    EXPECT_GT(orbit->angleH, 360) << "yaw is never wrapped";
    orbit->angleH = 0;
    orbit->angleV = 0;

    // Straight behind the back, no step of the pull-in clears the wall: the camera comes in to the pivot.
    Object& wall = world().add("Wall", {{0, 0, -0.45f}});
    // The near face is at z = -0.4, close behind the hero's back.
    wall.add<BoxCollider>(Vec3(20, 10, 0.1f));
    run(1);
    EXPECT_LT(glm::distance(lens->object().position(), hero->position() + orbit->pivotOffset), 0.02f);

    // A custom offset that the wall blocks gives way to the usual pivot, and comes back once the wall has gone.
    orbit->SetTargetOffsets({0.5f, 1.2f, 0}, {0, 0, -2});
    run(1);
    EXPECT_LT(glm::distance(lens->object().position(), hero->position() + orbit->pivotOffset), 0.02f);
    wall.hide();
    run(1);
    // The hero faces +z again, so the pivot and camera offsets simply add up: (0.5, 1.2, 0) and
    // (0, 0, -2) give (0.5, 1.2, -2).
    EXPECT_LT(glm::distance(lens->object().position(), hero->position() + Vec3(0.5f, 1.2f, -2)), 0.02f);
    orbit->ResetTargetOffsets();
    run(1);
    EXPECT_LT(glm::distance(lens->object().position(), hero->position() + orbit->pivotOffset + orbit->camOffset),
              0.02f);
}

TEST_F(WalkingTest, TheFirstPersonViewKeepsItsLimitsAndItsSavedSpeed) {
    auto& eyes = world().add("Eyes", {{}, euler(-5, 0, 0)}).add<CameraScript>();
    run(0.1f);
    // The pitch is taken over from the object's own rotation when the script starts, so the view
    // does not jump.
    EXPECT_NEAR(eyes.v, -5, 0.01f);
    EXPECT_EQ(eyes.horizontalRotationSpeed, 250);
    // Hiding and showing makes the script take up the saved speed of 150 in place of 250.
    eyes.hide();
    eyes.show();
    EXPECT_EQ(eyes.horizontalRotationSpeed, 150);

    eyes.fCamShakeImpulse = 1;
    input().addLook({3.5f, 2});
    run(2);
    // The look adds more than a full turn, and the yaw is wrapped back by 360.
    EXPECT_NEAR(eyes.h, 3.5f * Input::lookSpeedPerScreen * 150 - 360, 0.1f);
    // An angle of 300 is the same as -60, the upward limit.
    EXPECT_NEAR(eyes.object().angles().x, 300, 0.1f);
    EXPECT_EQ(eyes.fCamShakeImpulse, 0);
}

TEST_F(WalkingTest, AHintShowsWhileThePlayerIsInItsTriggerAndOnlyOnce) {
    Object& controller = world().add("Hints");
    controller.tag = "GameController";
    // The right-hand side is evaluated first, so the text exists before the tutorial that refers
    // to it is added.
    const Ref<Text> label = controller.add<ControlsTutorial>().label = controller.add<Text>();
    Object& zone = world().add("Zone");
    // The zone is a 2 m cube around the origin, where the hero already stands, so the hint starts
    // without a step.
    zone.add<BoxCollider>(Vec3(2)).isTrigger = true;
    const Ref<HintManagement> hint = zone.add<HintManagement>();
    hint->message = "Push the stick";
    hint->secondMessage = "Well done";
    hint->changeKey = 'w';

    run(1);
    EXPECT_EQ(label->text, "Push the stick");
    // After one second the text is only half opaque, which shows that it fades in.
    EXPECT_NEAR(label->color.a, 0.5f, 0.05f);
    input().keyDown('w');
    input().setAxis("Vertical", 1);
    // Three seconds of running take the hero far beyond the zone's edge 1 m away, and leave time
    // for the second message to fade out.
    run(3);
    EXPECT_EQ(label->text, "Well done");
    EXPECT_EQ(label->color.a, 0);
    // The reference tests false once the hint has been destroyed, and so it cannot show again.
    EXPECT_FALSE(hint);
}

TEST_F(WalkingTest, TheHintsShowAChartWhileItsKeyIsHeldAndAClickTakesThePointer) {
    auto& hints = world().add("Hints").add<ControlsTutorial>();
    hints.label = hints.object().add<Text>();
    Object& keyboard = hints.object().addChild("ScreenHUD").addChild("Keyboard");
    Object& gamepad = hints.object().child("ScreenHUD").addChild("Gamepad");

    input().keyDown(keys::f2);
    run(0.1f);
    EXPECT_TRUE(keyboard.isShown() && !gamepad.isShown());
    // Each key is released before the next is pressed, so that just one chart is asked for at a
    // time.
    input().keyUp(keys::f2);
    input().keyDown(keys::gamepadButton7);
    run(0.1f);
    EXPECT_TRUE(!keyboard.isShown() && gamepad.isShown());
    input().keyUp(keys::gamepadButton7);

    input().pointerDown(Input::lookMouse, {10, 10});
    run(0.02f);
    input().pointerUp(Input::lookMouse, {10, 10});
    // The pointer stays locked after the button is released; Escape below gives it back.
    EXPECT_TRUE(input().pointerLocked && !input().pointerVisible);
    input().keyDown(keys::escape);
    run(0.02f);
    EXPECT_TRUE(!input().pointerLocked && input().pointerVisible);
}

} // namespace
} // namespace pantry
