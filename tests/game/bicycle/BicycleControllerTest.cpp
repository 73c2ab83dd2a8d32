/*
 * Rides a bicycle through a simulated world at 60 frames a second and checks speed, lean, hops,
 * recording and suspension. The fixture builds a fresh bicycle for each test and holds the axes or
 * a key while frames run, and the tests then compare positions, angles and controller state. A key
 * is let go after the last frame of a press, so what its release sets off happens in the next
 * ride. Most expectations are ranges, because the motion comes from physics.
 */
#include "engine/navigation/Agent.h"
#include "engine/navigation/MakesWay.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/Joint.h"
#include "game/bicycle/BicycleFixture.h"
#include "game/bicycle/SuspensionManager.h"

namespace pantry::TarvoScripts {
namespace {

using Cycling = BicycleFixture;
using enum WayPointSystem::RecordingState;

TEST_F(Cycling, CruisesSprintsBrakesAndReversesInAStraightLine) {
    ride(pedal, 6);
    EXPECT_NEAR(controller.forwardSpeed(), 6.8f, 0.2f);
    press(rideKeys::sprint, pedal, 4);
    EXPECT_NEAR(controller.forwardSpeed(), 10, 0.3f);

    const float brakedAt = frame.position().z;
    // Braking on past a standstill turns into reversing, so the same input first stops the bicycle
    // and then drives it backwards at about 2.
    ride(brake, 1.3f);
    EXPECT_TRUE(controller.isReversing);
    EXPECT_LT(frame.position().z - brakedAt, 7);
    ride(brake, 3);
    EXPECT_NEAR(controller.forwardSpeed(), -2, 0.2f);
    EXPECT_NEAR(frame.position().x, 0, 1);
}

TEST_F(Cycling, LeansIntoATurnAndComesOutOfItStraight) {
    ride(pedal, 3);
    ride({1, 1}, 1.5f);
    EXPECT_NEAR(frame.angles().y, 85, 15);
    EXPECT_LT(roll(), -10);
    const Object& frontWheel = controller.cycleGeometry.fWheelVisual->child(0);
    // A dot product of 0.995 allows the wheel's axis to stray about 5.7 degrees from the fork's.
    EXPECT_GT(glm::dot(frontWheel.right(), controller.cycleGeometry.lowerFork->right()), 0.995f)
        << "it stays in its fork";

    // The half second lets the bicycle straighten up before its heading is noted. After that the
    // heading may not drift.
    ride(pedal, 0.5f);
    const float heading = frame.angles().y;
    ride(pedal, 2);
    EXPECT_NEAR(frame.angles().y, heading, 2);
    EXPECT_NEAR(roll(), 0, 1);
}

TEST_F(Cycling, GlancesOffAPostThatItMeetsAtCruisingSpeed) {
    for (const float aside : {0.15f, -0.25f, 0.35f}) {
        SCOPED_TRACE(aside);
        // The post is placed 12 ahead of wherever the last round ended. At 3 tall and centred at
        // 1.5 it stands on the ground, whose top is at 0.
        Object& post = world().add("Post", {{aside, 1.5f, frame.position().z + 12}});
        post.add<CapsuleCollider>(0.14f, 3.0f);
        ride(pedal, 4);
        EXPECT_GT(frame.position().z, post.position().z + 1) << "it got by";
        EXPECT_FALSE(status.dislodged);
        post.destroy();
        // Slows the bicycle down, so that each round meets its post after a run-up of its own.
        ride(brake, 2);
    }
}

TEST_F(Cycling, AWalkerWhomItBarsTheWayWaitsForItToBeRiddenOffAndNeverEdgesThroughIt) {
    // A footway just wide enough for one, with the bicycle standing in it: a walker edges past a box left there once
    // it has waited long enough, but not past a bicycle, however long it stands.
    for (const float x : {-0.9f, 0.9f})
        world().add("Wall", {{x, 1, 12}}).add<BoxCollider>(Vec3(0.6f, 2, 40));
    // The walls' inner faces are at x = -0.6 and 0.6, and the walkable patch is exactly that wide.
    navigation().setArea(Travel::OnFoot, {.patches = {{{-0.6f, -6}, {0.6f, 30}}}});
    Object& walker = world().add("Walker", {{0, 0, -4}});
    Object& figure = walker.addChild("Figure");
    figure.add<InTheWay>(0.3f);
    auto& agent = walker.add<Agent>();
    walker.add<MakesWay>(agent, figure);
    const Vec3 goal{0, 0, 8};
    agent.setDestination(goal);

    // Keeps the closest the figure came to two points half a unit before and behind the frame's
    // middle, sampled after every frame, so a brief pass through the bicycle would show.
    float nearest = 8;
    const auto watch = [&] {
        for (const float z : {-0.5f, 0.5f})
            nearest = std::min(nearest, glm::distance(level(figure.position()), level(frame.toWorld({0, 0, z}))));
    };
    ride({}, 4 * MakesWay::patience, watch);
    EXPECT_GT(nearest, 0.45f) << "it held back";
    EXPECT_LT(figure.position().z, frame.position().z) << "it still waits";
    ride(pedal, 4, watch);
    ride({}, 6);
    EXPECT_GT(nearest, 0.45f);
    EXPECT_LT(glm::distance(level(walker.position()), goal), 0.05f) << "it went on once the bicycle had gone";
}

TEST_F(Cycling, InputFiltersRunOnRealTime) {
    ride({}, 0.5f);
    gameClock().scale = 0;
    ride({-1, 0.5f}, 0.1f);
    // The steering moves 0.5 in 0.1 seconds though game time stands still. At that rate it is back
    // at 0 within the 0.15 seconds that follow.
    EXPECT_NEAR(controller.customSteerAxis, -0.5f, 0.001f);
    EXPECT_NEAR(controller.customLeanAxis, -0.1f, 0.001f);
    EXPECT_NEAR(controller.customAccelerationAxis, 0.05f, 0.001f);
    EXPECT_EQ(controller.rawCustomAccelerationAxis, 0.5f);
    ride({}, 0.15f);
    EXPECT_EQ(controller.customSteerAxis, 0);
}

TEST_F(Cycling, HopsHigherForALongerChargeAndNeverFromTheAir) {
    ride({}, 0.5f);
    // The charge ends when the key is released, after this press has run its frames, so the height
    // of the hop is what the next ride returns.
    press(rideKeys::hop, {}, 0.05f);
    const float tap = ride({}, 1.5f);
    press(rideKeys::hop, {}, 0.5f);
    const float charged = ride({}, 1.5f);
    EXPECT_GT(tap, 0.4f);
    EXPECT_GT(charged, tap + 0.4f);

    frame.setPosition({0, 9, 0});
    press(rideKeys::hop, {}, 0.4f);
    ride({}, 0.05f);
    // Falling for 0.45 seconds under ordinary gravity gives about -4.4. A hop from the air would
    // have pushed the speed up.
    EXPECT_LT(controller.rb->velocity.y, -3);
}

TEST_F(Cycling, PedalsStillWorkAfterBeingSwitchedOffHalfWayThroughAHop) {
    ride({}, 0.5f);
    press(rideKeys::hop, {}, 0.2f);
    // The key has just been released and no frame has run since, so the controller is switched off
    // before it can carry out the hop.
    controller.setEnabled(false);
    ride({}, 0.2f);
    controller.setEnabled(true);
    ride(pedal, 2);
    EXPECT_GT(controller.forwardSpeed(), 6);
}

TEST_F(Cycling, HoldsAWheelieOnlyIfItIsAllowed) {
    press(rideKeys::wheelie, pedal, 4);
    EXPECT_NEAR(pitch(), -33, 8);
    controller.wheelieToggle = false;
    press(rideKeys::wheelie, pedal, 3);
    EXPECT_NEAR(pitch(), 0, 1);
}

TEST_F(Cycling, FreestyleSpinsHighUpAndLandsOnItsWheels) {
    controller.airTimeSettings.freestyle = true;
    ride({}, 0.5f);
    frame.setPosition({0, 8, 0});
    ride({1, 0}, 0.8f);
    EXPECT_TRUE(controller.stuntMode);
    // While stunting the bicycle turns about the middle of its box. The usual centre of mass must
    // be back after landing.
    EXPECT_EQ(controller.rb->centerOfMass, frame.get<BoxCollider>().center);
    EXPECT_GT(angleBetween(0, frame.angles().y), 15);

    ride({}, 3);
    EXPECT_FALSE(controller.stuntMode || controller.isAirborne || status.dislodged);
    EXPECT_EQ(controller.rb->centerOfMass, controller.centerOfMassOffset);
    EXPECT_GT(frame.up().y, 0.99f);
}

TEST_F(Cycling, RecordsEveryNthFrameAndOnlyFullDeflections) {
    WayPointSystem& tape = controller.wayPointSystem;
    // The entry already on the tape must be gone afterwards, as recording starts from an empty
    // one.
    tape = {.recordingState = Record, .frameIncrement = 5, .movementInstructionSet = {{1, 1}}};
    frame.setPosition({0.125f, 0.35f, 0.375f});
    controller.rb->isKinematic = true;
    press(rideKeys::sprint, {-0.5f, 1}, 0.5f);

    // Half a second is 30 frames, and every fifth makes 6 entries. A half deflection of -0.5 is
    // stored as 0, and positions are rounded to hundredths, 0.125 to 0.12 and 0.375 to 0.38.
    EXPECT_EQ(tape.movementInstructionSet, std::vector(6, glm::ivec2(0, 1)));
    EXPECT_EQ(tape.bicyclePositionTransform, std::vector(6, Vec3(0.12f, 0.35f, 0.38f)));
    EXPECT_EQ(tape.sprintInstructionSet, std::vector(6, true));
}

TEST_F(Cycling, PlaysARecordedRideBackWhateverTheStickSays) {
    controller.wayPointSystem = {.recordingState = Record, .frameIncrement = 2};
    ride(pedal, 2);
    ride({1, 1}, 1);
    ride(pedal, 1);
    const Vec3 end = frame.position();
    WayPointSystem tape = controller.wayPointSystem;
    tape.recordingState = Playback;

    // The first bicycle is destroyed here, so the fixture's references to it must not be used any
    // more. The tape and the end position were copied beforehand.
    world().clear();
    // Starts the frame count over, so that playback reads its entries in step with a fresh
    // recording.
    gameClock().frameCount = 0;
    const Bicycle second = build();
    second.frame.get<BicycleController>().wayPointSystem = tape;
    input().setAxis("Vertical", -1);
    // Runs the same 240 frames as the 4 recorded seconds. The loop stands in for ride(), which
    // would read the frame that is gone.
    for (int i = 0; i < 240; ++i)
        world().runFrame(1.0f / 60);
    EXPECT_LT(glm::distance(second.frame.position(), end), 0.6f);
}

/// The same bicycle with its rear wheel on a swinging arm.
class Suspension : public BicycleFixture {
protected:
    Suspension() {
        world().build([&] {
            Object& arm = frame.addChild("SwingArm");
            arm.add<Body>().mass = 5;
            arm.add<Joint>().heldTo = frame.get<Body>();
            // The rear wheel is hung on the arm instead of the frame. Its joint is off while what
            // it holds to changes and takes hold again when switched on.
            Joint& axle = controller.rPhysicsWheel->get<Joint>();
            axle.setEnabled(false);
            axle.heldTo = arm.get<Body>();
            axle.setEnabled(true);
            springs.rSuspension = arm;
        });
        springs.spring = frame.addChild("Spring");
        springs.chain = frame.addChild("Chain");
        springs.frontSpring = 3000;
        springs.frontDamper = 300;
        springs.rearSpring = 1500;
        springs.rearDamper = 100;
    }
    float forkTravel() const { return controller.fPhysicsWheel->localPosition().y; }

    // Set up before the constructor's body runs, which is why the body can already use it.
    SuspensionManager& springs = frame.get<SuspensionManager>();
};

TEST_F(Suspension, IsRigidWhenOff) {
    ride({}, 2);
    EXPECT_NEAR(forkTravel(), 0, 0.003f);
    EXPECT_NEAR(pitch(), 0, 0.5f);
    EXPECT_EQ(springs.spring->localScale(), Vec3(1));
}

TEST_F(Suspension, SagsUnderTheRiderAndMovesItsParts) {
    springs.enable = true;
    ride({}, 3);
    EXPECT_GT(forkTravel(), 0.01f);
    EXPECT_LT(forkTravel(), 0.08f);
    EXPECT_LT(glm::distance(controller.cycleGeometry.fWheelVisual->position(), controller.fPhysicsWheel->position()),
              0.001f);
    const float swing = springs.rSuspension->angles().x;
    EXPECT_GT(swing, 1);
    EXPECT_NEAR(springs.chain->angles().x, swing, 0.01f);
    // The spring is squeezed by a twentieth for each degree of swing, so 4 degrees leave it at 0.8
    // of its length.
    EXPECT_NEAR(springs.spring->localScale().y, 1 - swing / 20, 0.01f);

    ride(pedal, 3);
    EXPECT_GT(controller.forwardSpeed(), 6);
}

} // namespace
} // namespace pantry::TarvoScripts
