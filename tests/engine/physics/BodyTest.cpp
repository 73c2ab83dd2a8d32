/*
 * Runs rigid bodies and joints through simulated time and compares the outcome with values worked
 * out by hand. Tests build a scene from crates and blocks, let frames or seconds pass, then read
 * poses, velocities or joint forces. Physics advances in steps of 1/50 second while a frame lasts
 * 1/60, so an expected number depends on which of the two clocks it follows. A rule that must hold
 * against the solver, such as a steady walking speed, is set anew in every step by a small
 * component.
 */
#include "engine/physics/Joint.h"
#include "engine/physics/PhysicsFixture.h"

namespace pantry {
namespace {

// The function is kept as long as the component, so whatever it captures by reference must live as
// long too.
struct EachStep : Component {
    explicit EachStep(std::function<void()> work) : work(std::move(work)) {}
    void onPhysicsStep() override { work(); }
    std::function<void()> work;
};

class Bodies : public PhysicsFixture {
protected:
    // Without gravity and angular drag, a speed or spin given once is still there to be measured
    // some frames later.
    static Body& floating(Vec3 position) {
        Body& body = crate("Floating", position);
        body.useGravity = false;
        body.angularDrag = 0;
        return body;
    }
    // The joint sits on the body that hangs, and heldTo names the one it hangs from.
    static Joint& hang(Body& body, Body& from) {
        Joint& joint = body.object().add<Joint>();
        joint.heldTo = from;
        return joint;
    }
    static Body& hook(Vec3 position) {
        Body& body = crate("Hook", position);
        body.isKinematic = true;
        return body;
    }
};

TEST_F(Bodies, EachKindOfPushHasItsOwnMeasure) {
    // Force and acceleration act for a single step of 0.02 s: 10 / 4 * 0.02 = 0.05 and 10 * 0.02 =
    // 0.2. The other two act at once, as 10 / 4 = 2.5 and plain 10. For spin, a unit cube of mass
    // 4 has an inertia of 4 * 2 / 12 = 0.667, so an impulse gives 10 / 0.667 = 15.
    const std::tuple<Push, float, float> cases[] = {{Push::Force, 0.05f, 0.3f},
                                                    {Push::Acceleration, 0.2f, 0.2f},
                                                    {Push::Impulse, 2.5f, 15.0f},
                                                    {Push::VelocityChange, 10.0f, 10.0f}};
    for (const auto& [kind, speed, spin] : cases) {
        Body& body = floating({0, 5, 0});
        body.mass = 4;
        body.addForce({10, 0, 0}, kind);
        body.addTorque({0, 10, 0}, kind);
        runFrames(6);
        EXPECT_TRUE(near(body.velocity, {speed, 0, 0}, 0.001f));
        EXPECT_TRUE(near(body.angularVelocity, {0, spin, 0}));
        // The next case puts its crate in the same place, where this one would collide with it.
        body.object().hide();
    }
}

TEST_F(Bodies, AStackRestsAndItsTopFallsWhenTheBottomIsCarriedOff) {
    Body& bottom = crate("Bottom", {0, 0.6f, 0});
    Body& top = crate("Top", {0, 1.8f, 0});
    runSeconds(6);
    EXPECT_TRUE(near(top.object().position(), {0, 1.5f, 0}, 0.06f));
    const std::uint32_t version = top.object().poseVersion();
    runSeconds(1);
    EXPECT_EQ(top.object().poseVersion(), version) << "a body at rest costs nothing";

    // With its collider off the bottom crate would drop through the ground, so it is made
    // kinematic to stay put. The top one is at rest by now and has to wake when its support goes.
    bottom.object().get<Collider>().setEnabled(false);
    bottom.isKinematic = true;
    runSeconds(2);
    EXPECT_NEAR(top.object().position().y, 0.5f, 0.02f);
}

TEST_F(Bodies, WhatIsCarriedFollowsAndNeverPushesItsCarrier) {
    Body& carrier = floating({0, 5, 0});
    Body& box = crate("Box", {4, 0.5f, 0});
    runSeconds(0.2f);
    box.isKinematic = true;
    // Half a unit ahead, the box overlaps its carrier, so any contact between the two would show
    // in the carrier's velocity.
    box.object().attachTo(carrier.object().addChild("Hands", {0, 0, 0.5f}));
    carrier.velocity = {2, 0, 0};
    runSeconds(1);
    EXPECT_TRUE(near(carrier.velocity, {2, 0, 0}));
    EXPECT_TRUE(near(box.object().position(), carrier.object().position() + Vec3(0, 0, 0.5f)));

    box.object().setParent(nullptr);
    box.object().setPosition({0, 3, 5});
    // Comes before the push, since forces do not move a kinematic body.
    box.isKinematic = false;
    box.addForce({0, 0, 3}, Push::Impulse);
    runSeconds(3);
    EXPECT_GT(box.object().position().z, 7);
    EXPECT_LT(box.object().position().y, 0.6f);
}

TEST_F(Bodies, MotionLooksEvenWhileARuleTurnsTheBodyInEveryStep) {
    Body& body = floating({0, 5, 0});
    body.velocity = {6, 0, 0};
    body.object().add<EachStep>([&] { body.turnTo(euler(0, 1, 0) * body.rotation()); });
    runFrames(5);
    for (int frame = 0; frame < 20; ++frame) {
        const Pose before = body.object().pose();
        runFrames();
        // At speed 6 a step covers 0.12 and a frame 0.1. Showing bare step poses would give moves
        // of 0.12 and now and then 0, so the pose must be blended between steps, even though
        // turnTo sets the rotation in each of them. The turn of 1 degree per step likewise comes
        // to 50 / 60 per frame.
        EXPECT_NEAR(body.object().position().x - before.position.x, 0.1f, 0.001f);
        EXPECT_NEAR(angleBetween(eulerAngles(before.rotation).y, body.object().angles().y), 50.0f / 60, 0.01f);
    }
}

TEST_F(Bodies, FrictionlessWalkerSlidesAlongAWallAndStaysUpright) {
    block("Wall", {2, 1, 0}, {0.2f, 2, 40});
    Object& walker = stage.add("Walker");
    walker.add<CapsuleCollider>(0.3f, 1.8f, Vec3(0, 0.9f, 0)).material = {0, 0};
    Body& body = walker.add<Body>();
    body.frozen = FrozenAxes::allRotation();
    // Presses into the wall in every step, while keeping the vertical speed leaves falling to
    // gravity.
    walker.add<EachStep>([&] { body.velocity = {5, body.velocity.y, 2}; });
    runSeconds(3);
    // The wall's face is at 1.9 and the capsule's radius is 0.3, which gives 1.6. Sliding at 2 for
    // 3 seconds gives 6.
    EXPECT_TRUE(near(body.position(), {1.6f, 0, 6}, 0.1f));
    EXPECT_TRUE(near(walker.up(), worldUp));
}

TEST_F(Bodies, ABarrierStopsOnlyTheLayersItBlocksAndNoCastSeesIt) {
    const LayerMask riders = layerNamed("Riders");
    for (const bool onABody : {false, true}) {
        SCOPED_TRACE(onABody);
        Object& barrier = stage.add("Barrier", {{0, 1, 3}});
        barrier.add<BoxCollider>(Vec3(40, 2, 0.3f)).blocks = riders;
        if (onABody)
            barrier.add<Body>().isKinematic = true;
        std::vector<Body*> movers;
        for (const LayerMask layer : {defaultLayer, riders}) {
            Body& mover = crate("Mover", {layer == riders ? 2.f : -2.f, 0.5f, 0});
            mover.object().layer = layer;
            // The capture refers to the Body itself, so it outlasts this turn of the loop.
            mover.object().add<EachStep>([&mover] { mover.velocity = {0, mover.velocity.y, 3}; });
            movers.push_back(&mover);
        }
        runSeconds(2);
        EXPECT_GT(movers[0]->position().z, 5);
        // The barrier's near face is at 2.85, so a crate reaching 0.5 ahead of its centre stops at
        // about 2.35. The unblocked one gets to about 6.
        EXPECT_LT(movers[1]->position().z, 2.4f);
        // The ray runs between the movers at x = -2 and 2, which leaves the barrier as the one
        // thing it could hit.
        EXPECT_FALSE(physics().raycast({{0, 1, 0}, worldForward}, 10));
        barrier.destroy();
        for (Body* mover : movers)
            mover->object().destroy();
        runFrames(1);
    }
}

TEST_F(Bodies, TeleportTakesJointedBodiesAlongAtRest) {
    Body& frame = floating({0, 5, 0});
    Body& trailer = floating({0, 5, -2});
    Body& wheel = floating({0, 5, 2});
    // The wheel is both child and jointed, while the trailer has just its joint to bring it along.
    wheel.object().setParent(&frame.object());
    hang(trailer, frame);
    hang(wheel, frame);
    frame.velocity = trailer.velocity = wheel.velocity = {0, 0, 8};
    runFrames(31);

    // A quarter turn swings forward from z to x, so the trailer 2 behind belongs at 48 and the
    // wheel 2 ahead at 52.
    frame.object().setPose(poseAt({50, 5, 0}, 90));
    // The first frame would show a body left behind, and the later look any of the old speed of 8
    // that remained.
    for (int frames : {1, 30}) {
        runFrames(frames);
        EXPECT_TRUE(near(frame.object().position(), {50, 5, 0}));
        EXPECT_TRUE(near(trailer.object().position(), {48, 5, 0}));
        EXPECT_TRUE(near(wheel.object().position(), {52, 5, 0}));
    }
}

TEST_F(Bodies, JointReportsItsLoadAndSagsOnItsSpring) {
    Body& weight = crate("Weight", {0, 3, 0});
    weight.mass = 10;
    Joint& joint = hang(weight, hook({0, 5, 0}));
    runSeconds(0.5f);
    // The joint carries the whole weight, 10 * 9.81.
    EXPECT_TRUE(near(joint.currentForce(), worldUp * 98.1f, 1));

    joint.linear[1] = Freedom::Free;
    // With y free, the spring alone holds the weight, and it sags by 98.1 / 981 = 0.1 from its
    // height of 3.
    joint.yDrive = {.spring = 981, .damper = 150};
    runSeconds(2);
    EXPECT_NEAR(weight.position().y, 2.9f, 0.03f);
}

TEST_F(Bodies, JointTurnsToItsTargetAsFarAsItsLimits) {
    Body& limb = floating({0, 3, 0});
    Joint& joint = hang(limb, hook({0, 5, 0}));
    joint.angular.fill(Freedom::Limited);
    joint.lowAngles = {-10, -40, -40};
    joint.highAngles = {50, 40, 40};
    joint.rotationDrive = {.spring = 20, .damper = 3};
    // The first target lies within the limits and is reached. The others ask for 80 and -60 about
    // x and stop at 50 and -10.
    const std::pair<Quat, Quat> cases[] = {{euler(30, 20, -15), euler(30, 20, -15)},
                                           {euler(80, 0, 0), euler(50, 0, 0)},
                                           {euler(-60, 0, 0), euler(-10, 0, 0)}};
    for (const auto& [target, reached] : cases) {
        joint.targetRotation = target;
        runSeconds(2);
        // Comparing turned vectors avoids the two signs a quaternion can have for the same
        // rotation.
        EXPECT_TRUE(near(limb.rotation() * Vec3(1, 1, 0), reached * Vec3(1, 1, 0), 0.05f));
    }
}

} // namespace
} // namespace pantry
