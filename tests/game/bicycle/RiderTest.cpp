#include "content/models/Person.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Rig.h"
#include "engine/audio/AudioSource.h"
#include "engine/navigation/Agent.h"
#include "engine/navigation/MakesWay.h"
#include "engine/navigation/Navigation.h"
#include "engine/render/MeshView.h"
#include "game/bicycle/BicycleCamera.h"
#include "game/bicycle/BicycleFixture.h"
#include "game/bicycle/BicycleSounds.h"
#include "game/bicycle/ProceduralIKHandler.h"
#include "game/bicycle/TPSCamSwitch.h"

namespace pantry::TarvoScripts {
namespace {

using namespace skeleton;

class Rider : public BicycleFixture {
protected:
    Vec3 placeOf(Bone bone) const { return boneOf(bicycle.rider, bone).position(); }
    Vec3 cameraOffset() const { return frame.toLocal(bicycle.camera.position()); }
    Vec3 headOfRider() const { return boneOf(bicycle.rider, Bone::Head).toWorld({0, 0.2f, 0}); }
    /// The skin of the character chosen, which is the one drawn.
    const SkinnedMeshView* riderSkin() const {
        for (const Object* part : rider.cyclist->subtree())
            if (const auto* skin = part->find<SkinnedMeshView>(); skin && skin->isRunning())
                return skin;
        return nullptr;
    }

    void sprintIntoAWall() {
        wallAt(40);
        input().setKey(rideKeys::sprint, true);
        for (int i = 0; i < 600 && !status.dislodged; ++i)
            ride(pedal, 0);
        input().setKey(rideKeys::sprint, false);
        ASSERT_TRUE(status.dislodged);
    }

    CyclistAnimController& rider = bicycle.rider.get<CyclistAnimController>();
    Animator& animator = bicycle.rider.get<Animator>();
    BicycleCamera& chase = bicycle.camera.get<BicycleCamera>();
    const CycleGeometry& parts = controller.cycleGeometry;
};

TEST_F(Rider, KeepsHandsOnTheBarAndFeetOnThePedalsAndPutsAFootDownToWait) {
    ride({}, 1);
    EXPECT_LT(placeOf(LeftFoot).y, 0.2f);

    float widestGap = 0;
    const auto holdsOn = [&] {
        widestGap = std::max({widestGap, glm::distance(placeOf(LeftFoot), parts.lPedal->child(0).position()),
                              glm::distance(placeOf(RightFoot), parts.rPedal->child(0).position()),
                              glm::distance(placeOf(LeftHand), parts.handles->child(0).position()),
                              glm::distance(placeOf(RightHand), parts.handles->child(1).position())});
    };
    ride(pedal, 2);
    ride({1, 1}, 1, holdsOn);
    ride({-1, 0}, 3, holdsOn);
    EXPECT_LT(widestGap, 0.04f);

    ride(brake, 2);
    EXPECT_EQ(animator.clipName(), "Reverse");
    ride({}, 9);
    EXPECT_LT(placeOf(LeftFoot).y, 0.2f);
    EXPECT_EQ(rider.leftFootIdleIK->get<Constraint>().weight(), 1);
}

TEST_F(Rider, StaysOnWhenMeetingAWallAtCruisingSpeedAndGlancesOffItHeldStraight) {
    wallAt(40);
    float nearest = 0;
    ride(pedal, 12, [&] { nearest = std::max(nearest, frame.position().z); });
    EXPECT_FALSE(status.dislodged);
    EXPECT_LT(nearest, 39.2f);
    EXPECT_GT(std::abs(frame.position().x), 6) << "it rode on along the wall";
    const Vec3 along = frame.position();
    ride(brake, 2);
    EXPECT_GT(glm::distance(frame.position(), along), 1.5f) << "and backs away from it";
}

TEST_F(Rider, IsThrownByASprintIntoAWallAndRidesOnAfterGettingBackOn) {
    sprintIntoAWall();
    ride({}, 4);
    const Ref<Object> ragdoll = status.instantiatedRagdoll;
    const Object& hips = boneOf(*ragdoll, Hips);
    EXPECT_FALSE(rider.cyclist->isShown() || controller.isEnabled());
    EXPECT_EQ(chase.target, &hips);
    EXPECT_LT(boneOf(*ragdoll, Head).position().y, 0.9f) << "it has fallen over";
    EXPECT_LT(glm::distance(hips.position(), frame.position()), 6);
    for (const Bone end : {Head, LeftHand, RightFoot})
        EXPECT_LT(glm::distance(boneOf(*ragdoll, end).position(), hips.position()), 1) << "it is in one piece";

    press(rideKeys::getBackOn);
    ride({}, 0.5f);
    EXPECT_FALSE(ragdoll);
    EXPECT_TRUE(rider.cyclist->isShown());
    EXPECT_EQ(chase.target, &frame);
    ride(frame.forward().z > 0 ? brake : pedal, 2);
    EXPECT_GT(controller.rb->speed(), 1.5f);
}

TEST_F(Rider, ThrownOffIsWaitedForByAWalkerWhoseWayEndsWhereTheyLie) {
    sprintIntoAWall();
    ride({}, 1);
    const Vec3 lying = level(boneOf(*status.instantiatedRagdoll, Hips).position());
    navigation().setArea(Travel::OnFoot, {.patches = {{{lying.x - 6, lying.z - 4}, {lying.x + 6, 39.4f}}}});
    Object& walker = world().add("Walker", {lying - Vec3(4, 0, 0)});
    Object& figure = walker.addChild("Figure");
    auto& agent = walker.add<Agent>();
    walker.add<MakesWay>(agent, figure);
    agent.setDestination(lying);
    float nearest = 8;
    ride({}, 4 * MakesWay::patience,
         [&] { nearest = std::min(nearest, glm::distance(level(figure.position()), lying)); });
    EXPECT_GT(nearest, 0.7f) << "it stopped short of them, and still waits";
}

// Among passers-by the fallen bicycle may still be shoved about, and a knock that came after the tap, before the
// rider was seated, once threw them off again at once: the tap was lost and the button stayed.
TEST_F(Rider, IsSeatedInTheFrameOfTheTapSoThatNoLaterKnockTakesItBack) {
    sprintIntoAWall();
    ride({}, 1);
    input().setKey(rideKeys::getBackOn, true);
    world().runFrame(1.0f / 60);
    input().setKey(rideKeys::getBackOn, false);
    EXPECT_FALSE(status.instantiatedRagdoll);
    EXPECT_TRUE(controller.isEnabled() && rider.cyclist->isShown());
    EXPECT_LT(glm::length(controller.rb->velocity), 0.01f);

    ride({}, 1);
    EXPECT_FALSE(status.dislodged);
    EXPECT_TRUE(controller.isEnabled());
}

TEST_F(Rider, PutBackByADismountIsWholeOnTheNextRide) {
    sprintIntoAWall();
    ride({}, 1);
    status.putRiderBack();
    controller.rb->isKinematic = true;
    frame.setPose(bicyclePose(poseAt({5, 0, 0}, 180)));
    bicycle.rider.hide();
    ride({}, 1);
    EXPECT_FALSE(status.instantiatedRagdoll);

    mount(bicycle);
    ride(pedal, 2);
    EXPECT_TRUE(rider.cyclist->isActive());
    EXPECT_GT(controller.forwardSpeed(), 6);
    EXPECT_NEAR(frame.position().x, 5, 0.5f);
}

// Met at a slant, a wall is reached by the side of the front tyre before the frame, and the tyre is a body of its own.
TEST_F(Rider, IsThrownByASprintIntoAWallMetAtASlant) {
    world().add("Wall", poseAt({0, 3, 40}, 60)).add<BoxCollider>(Vec3(80, 6, 1));
    input().setKey(rideKeys::sprint, true);
    for (int i = 0; i < 600 && !status.dislodged; ++i)
        ride(pedal, 0);
    EXPECT_TRUE(status.dislodged);
    EXPECT_LT(frame.position().z, 40) << "at the wall, not along it";
}

TEST_F(Rider, IsThrownByWhatAWheelMeetsOnlyWhereAFaceStands) {
    auto& knocks = controller.fPhysicsWheel->get<WheelKnocks>();
    controller.rb->velocity = frame.forward() * (status.impactThreshold + 1);
    status.onPhysicsStep();
    const auto knock = [&](Vec3 normal) {
        knocks.onCollisionEnter({.other = frame.get<Collider>(),
                                 .normal = normal,
                                 .relativeVelocity = Vec3(0, 0, -1) * (status.impactThreshold + 1)});
        return std::exchange(status.dislodged, false);
    };
    EXPECT_TRUE(knock({0, 0, -1})) << "a wall";
    EXPECT_FALSE(knock(worldUp)) << "the ground, landing at speed";
    EXPECT_FALSE(knock(glm::normalize(Vec3(0, 0.66f, -0.75f)))) << "the edge of a kerb";
}

TEST_F(Rider, IsThrownOnlyAboveTheThresholdAndOnlyWithARagdoll) {
    const auto going = [&](float speed) {
        controller.rb->velocity = frame.forward() * speed;
        status.onPhysicsStep();
    };
    const auto hit = [&](float speed) {
        status.onCollisionEnter({.other = frame.get<Collider>(), .relativeVelocity = worldUp * speed});
        return std::exchange(status.dislodged, false);
    };
    going(status.impactThreshold + 0.01f);
    EXPECT_FALSE(hit(status.impactThreshold));
    EXPECT_TRUE(hit(status.impactThreshold + 0.01f));
    going(status.impactThreshold);
    EXPECT_FALSE(hit(100)) << "stood or slow, stepped into by a passer-by";
    going(status.impactThreshold + 0.01f);
    // Nobody sits on it while they walk beside it or lie where they were thrown.
    status.onBike = false;
    EXPECT_FALSE(hit(100)) << "off the bicycle";
    status.onBike = true;
    status.dislodged = true;
    ride({}, 0.1f);
    status.dislodged = false;
    EXPECT_FALSE(hit(100)) << "thrown, and not yet seated again";
    status.putRiderBack();
    going(status.impactThreshold + 0.01f);
    EXPECT_TRUE(hit(100)) << "seated again";
    status.ragdollTemplate = {};
    EXPECT_FALSE(hit(100));
}

TEST_F(Rider, GetsOffAndOnAgainOnlyAtAStandstillAndNotTwiceRunning) {
    Object& bystander = frame.addChild("Bystander");
    rider.externalCharacter = bicycle.camera.get<TPSCamSwitch>().externalCharacter = bystander;
    ride(pedal, 1);
    press(rideKeys::getOnOrOff);
    EXPECT_TRUE(status.onBike);

    ride({}, 12);
    press(rideKeys::getOnOrOff);
    EXPECT_EQ(animator.stateName(), "OffBike");
    ride({}, 1);
    press(rideKeys::getOnOrOff);
    ride({}, 1);
    EXPECT_FALSE(status.onBike || rider.cyclist->isShown() || controller.isEnabled());
    EXPECT_EQ(chase.target, &bystander);
    EXPECT_NEAR(roll(), 5, 0.5f);
    EXPECT_EQ(controller.rb->frozen, FrozenAxes::all());

    press(rideKeys::getOnOrOff);
    EXPECT_EQ(animator.stateName(), "OnBike");
    ride(pedal, 2.5f);
    EXPECT_TRUE(rider.cyclist->isShown() && !bystander.isShown());
    EXPECT_GT(controller.forwardSpeed(), 5);
}

TEST_F(Rider, ProceduralPoseCountersTheLeanCrouchesForAHopAndOtherwiseStaysPut) {
    auto& pose = bicycle.rider.get<ProceduralIKHandler>();
    pose.centered = 0.5f;
    pose.noiseProperties = {true, 0.01f, 2};
    pose.bodyDampingProperties = {.useBodyDamping = true, .hipDampAmount = 1, .hipDampTime = 5, .impactDamping = 0.2f};
    const Object& hip = *rider.hipIK->get<MultiParentConstraint>().sources[0].object;
    const Object& gaze = *rider.headIK->get<MultiAimConstraint>().sources[0].object;
    const Vec3 rest = hip.localPosition();
    ride({1, 1}, 3);
    EXPECT_EQ(hip.localPosition(), rest) << "nothing drives it by itself";

    const auto drive = [&] { pose.sUpdate(); };
    ride({1, 1}, 2, drive);
    EXPECT_NEAR(hip.localPosition().x, std::tan(glm::radians(roll())) * 1.2f * 0.5f, 0.005f);
    EXPECT_NEAR(gaze.localPosition().x, 1.5f, 0.02f);
    EXPECT_NEAR(angleBetween(hip.angles().z, controller.turnLeanAmount), 0, 0.1f);

    input().setKey(rideKeys::hop, true);
    ride(pedal, 1, drive);
    EXPECT_NEAR(hip.localPosition().y - rest.y, -0.1f * (1 - 8.0f / 60), 0.003f);
    input().setKey(rideKeys::hop, false);
    ride(pedal, 0.2f, drive);
    EXPECT_GT(hip.localPosition().y - rest.y, 0.1f);
}

TEST_F(Rider, CameraIsDraggedRoundSwingsBackAndStaysOutOfWalls) {
    ride({}, 1);
    const Vec3 behind = cameraOffset();
    EXPECT_LT(glm::distance(behind, {0, chase.height, -chase.distance}), 0.05f);

    ride({}, 0.5f, [] { input().addLook({0.02f, 0}); });
    EXPECT_LT(cameraOffset().x, -3.5f);
    ride({}, 2);
    EXPECT_LT(glm::distance(cameraOffset(), behind), 0.1f);

    world().add("Post", {{0, 2, -1.5f}}).add<CapsuleCollider>(0.1f, 4.0f);
    wallAt(-3.5f);
    ride({}, 0.2f);
    EXPECT_NEAR(cameraOffset().z, -2.65f, 0.05f);
}

TEST_F(Rider, CameraNeverStandsInAPostOrBehindAWallThatTheBicycleLeansOn) {
    world().add("Post", {{0, 2, -chase.distance}}).add<CapsuleCollider>(0.1f, 4.0f);
    ride({}, 1);
    EXPECT_GT(cameraOffset().z, -chase.distance + 0.4f);

    // A shop window close beside the rider, and the view dragged round towards it.
    world().add("Window", {{-0.8f, 3, 0}}).add<BoxCollider>(Vec3(1, 6, 40));
    float farthestIn = 0;
    ride({}, 0.5f, [&] {
        input().addLook({0.02f, 0});
        farthestIn = std::min(farthestIn, bicycle.camera.position().x);
    });
    EXPECT_GT(farthestIn, -0.3f);

    world().add("Awning", {{0, 2.2f, 0}}).add<BoxCollider>(Vec3(40, 0.2f, 40));
    ride({}, 1);
    EXPECT_LT(bicycle.camera.position().y, 2.1f);
}

// Backed up to a long wall, the camera finds room along it, looking round a few ways in each frame.
TEST_F(Rider, CameraLooksRoundForRoomFromAWallCloseBehindAFewWaysAFrame) {
    ride({}, 1);
    wallAt(-1.5f);
    int most = 0;
    ride({}, 2, [&] {
        most = std::max(most, chase.lookedForRoom());
        EXPECT_GT(bicycle.camera.position().z, -1);
    });
    EXPECT_LE(most, 5);
    const Vec3 offset = cameraOffset();
    EXPECT_GT(std::abs(offset.x), 3) << "it swung round to a side";
    EXPECT_GT(glm::length(Vec2(offset.x, offset.z)), 3) << "well back from the rider";
}

// A yard walled in close round the rider, with no heading that has room: wherever the lens is drawn in to, it comes
// lower, to look past their head rather than down on it.
TEST_F(Rider, CameraDrawnInByAWallBehindLooksPastTheRidersHeadRatherThanDownOnIt) {
    ride({}, 1);
    for (const float side : {-1.f, 1.f})
        world().add("Wall", {{side * 1.8f, 3, 0}}).add<BoxCollider>(Vec3(1, 6, 40));
    wallAt(2);
    Object& back = world().add("Wall");
    back.add<BoxCollider>(Vec3(40, 6, 1));
    for (const float gap : {1.0f, 1.5f, 2.0f}) {
        back.setPosition({0, 3, -gap - 0.5f});
        ride({}, 0.5f);
        const Vec3 toHead = boneOf(bicycle.rider, Bone::Head).toWorld({0, 0.2f, 0}) - bicycle.camera.position();
        EXPECT_GT(cameraOffset().z, -gap) << gap;
        EXPECT_LT(glm::degrees(std::atan2(-toHead.y, glm::length(level(toHead)))), 22) << gap;
    }
    back.setPosition({0, 3, -20});
    ride({}, 2);
    EXPECT_LT(glm::distance(cameraOffset(), {0, chase.height, -chase.distance}), 0.1f) << "back up with room again";
}

// Someone walking into the lens, and someone a little farther off who would still fill much of the picture, with
// their heads at its height, as where it comes down under an awning; and someone just below the lens, whose head
// would fill the corner of the picture as soon as it turned.
TEST_F(Rider, CameraFadesOutWhoeverComesToItsLensAndBringsThemBack) {
    ride({}, 1);
    for (const Vec3& offset : {Vec3(0.3f, -1.6f, 0.3f), Vec3(0.9f, -1.6f, 1.1f), Vec3(0.3f, -2.4f, 0)}) {
        SCOPED_TRACE(offset.z);
        const Vec3 lens = bicycle.camera.position();
        Object& passerBy = world().add("PasserBy", {lens + offset});
        const auto& figure = passerBy.add<SkinnedMeshView>();
        const auto& shadow = passerBy.add<BlobShadow>();
        ride({}, 0.2f);
        EXPECT_EQ(figure.tint.a, 0);
        EXPECT_EQ(shadow.strength, 0) << "no shadow walks on with nobody";
        const SkinnedMeshView* skin = riderSkin();
        ASSERT_TRUE(skin);
        EXPECT_EQ(skin->tint.a, 1) << "the rider is not faded with them";

        passerBy.setPosition({lens.x + 4, 0, lens.z});
        ride({}, 0.5f);
        EXPECT_EQ(figure.tint, colors::white);
        EXPECT_EQ(shadow.strength, BlobShadow().strength);
        passerBy.destroy();
        ride({}, 0.1f);
    }
}

// Ridden past, a passer-by's head comes from just over a metre off to well inside one in a few frames, sooner than a
// fade would take them out: from a little over a metre they go in the frame they come, even where the lens has them
// just behind it, a turn of the view away.
TEST_F(Rider, CameraLeavesOutAtOnceWhoeverComesJustOverAMetreFromItsLens) {
    ride({}, 1);
    const Vec3 lens = bicycle.camera.position();
    const Vec3 behind = glm::normalize(Vec3(frame.forward().x, 0, frame.forward().z));
    Object& passerBy = world().add("PasserBy", {lens - worldUp * 1.55f - behind * 1.05f});
    const auto& figure = passerBy.add<SkinnedMeshView>();
    ride({}, 0);
    EXPECT_EQ(figure.tint.a, 0) << "gone in the frame they come, not fading over the next few";
}

// Drawn in by a wall that closes in behind, the lens comes against the rider's head: the rider fades out, and back in
// once there is room again, with no blink; a wall there all at once takes the rider out in the same frame, before
// the head fills the picture.
TEST_F(Rider, CameraFadesOutTheRiderWhileItsLensIsAgainstTheirHead) {
    ride({}, 1);
    const SkinnedMeshView* skin = riderSkin();
    ASSERT_TRUE(skin) << "the chosen rider is drawn";
    EXPECT_EQ(skin->tint.a, 1);
    for (const float side : {-1.f, 1.f})
        world().add("Wall", {{side * 1.8f, 3, 0}}).add<BoxCollider>(Vec3(1, 6, 40));
    wallAt(2);
    Object& back = world().add("Wall", {{0, 3, -5}});
    back.add<BoxCollider>(Vec3(40, 6, 1));
    const auto apart = [&] { return glm::distance(headOfRider(), bicycle.camera.position()); };
    float last = 1, largestStep = 0;
    const auto each = [&] {
        largestStep = std::max(largestStep, std::abs(skin->tint.a - last));
        last = skin->tint.a;
    };
    for (float z = -5; z < -1.1f; z += 0.02f) {
        back.setPosition({0, 3, z});
        ride({}, 1.0f / 60, each);
    }
    ride({}, 0.5f, each);
    EXPECT_LT(apart(), 1.4f);
    EXPECT_EQ(skin->tint.a, 0);
    back.setPosition({0, 3, -20});
    ride({}, 2, each);
    EXPECT_EQ(skin->tint, colors::white);
    EXPECT_LT(largestStep, 0.25f) << "it fades, not blinks";

    back.setPosition({0, 3, -1.1f});
    ride({}, 1.0f / 60);
    ASSERT_LT(apart(), 1.4f);
    EXPECT_EQ(skin->tint.a, 0);
}

TEST_F(Rider, SoundsFollowThePedalsAndKnockOnlyOnALanding) {
    const auto& mix = bicycle.rider.get<BicycleSounds>();
    ride({}, 1);
    EXPECT_LT(mix.pedallingAudioSource->volume() + mix.freeWheelAudioSource->volume(), 0.01f);
    ride(pedal, 3);
    ride({1, 1}, 2);
    EXPECT_EQ(mix.pedallingAudioSource->volume(), 1);
    EXPECT_EQ(mix.freeWheelAudioSource->volume(), 0);
    ride({}, 1);
    EXPECT_EQ(mix.pedallingAudioSource->volume(), 0.2f);
    EXPECT_EQ(mix.freeWheelAudioSource->volume(), 1);
    EXPECT_EQ(mix.tyreHitFAudioSource->volume(), 0);

    press(rideKeys::hop, {}, 0.4f);
    ride({}, 0.4f);
    EXPECT_EQ(mix.tyreHitFAudioSource->volume(), 0) << "taking off is silent";
    ride({}, 1);
    EXPECT_GT(mix.tyreHitFAudioSource->volume(), 0.1f);
}

} // namespace
} // namespace pantry::TarvoScripts
