/*
 * Casts rays and spheres into small scenes and checks what they meet, how far off, and with which
 * normal. Each test adds its own objects to the fixture's world. All but one share a ray that
 * starts at height 1 and runs forward, so distances can be read straight off z. Hits are mostly
 * compared by name through nameOf, which gives a miss a word of its own.
 */
#include "engine/physics/PhysicsFixture.h"

namespace pantry {
namespace {

using Casts = PhysicsFixture;

constexpr Ray ahead{{0, 1, 0}, worldForward};

std::string nameOf(const std::optional<RayHit>& hit) {
    return hit ? hit->object().name : "nothing";
}

TEST_F(Casts, MeetEachShapeAtItsScaledAndTurnedSurface) {
    Object& target = stage.add("Target", poseAt({0, 1, 5}, 45));
    target.setLocalScale(2);
    // The target's scale of 2 applies to each shape. The unit box becomes 2 wide and, turned by 45
    // degrees, points an edge at the ray: 5 - sqrt(2) is about 3.59. The sphere's radius becomes
    // 0.5 and the capsule's 0.4, giving 4.5 and 4.6.
    const std::pair<Collider*, float> cases[] = {{&target.add<BoxCollider>(), 5 - std::sqrt(2.0f)},
                                                 {&target.add<SphereCollider>(0.25f), 4.5f},
                                                 {&target.add<CapsuleCollider>(0.2f, 2.0f, Vec3(0, 0.7f, 0)), 4.6f}};
    for (const auto& [collider, distance] : cases) {
        for (const auto& other : cases)
            other.first->setEnabled(other.first == collider);
        EXPECT_NEAR(physics().raycast(ahead).value().distance, distance, 0.002f);
        EXPECT_FALSE(physics().raycast(ahead, distance - 0.01f));

        const RayHit hit = physics().sphereCast(ahead, 0.3f, 10).value();
        EXPECT_NEAR(hit.distance, distance - 0.3f, 0.002f);
        EXPECT_TRUE(near(hit.point, {0, 1, distance}));
        EXPECT_TRUE(near(hit.normal, -worldForward));
    }
}

TEST_F(Casts, SphereClipsACornerThatARayPasses) {
    // The post's near side is at x = 0.65 - 0.5 = 0.15, so a radius of 0.14 slips by and 0.16
    // touches.
    block("Post", {0.65f, 1, 5});
    EXPECT_EQ(nameOf(physics().raycast(ahead)), "nothing");
    EXPECT_EQ(nameOf(physics().sphereCast(ahead, 0.14f, 10)), "nothing");
    EXPECT_EQ(nameOf(physics().sphereCast(ahead, 0.16f, 10)), "Post");
}

TEST_F(Casts, PassWhatTheyStartInsideAndWhatTheFilterLeavesOut) {
    block("Around", {0, 1, 0});
    Object& caster = stage.add("Caster");
    // The caster has no collider of its own, so passing this child shows that ignore takes in
    // children.
    caster.addChild("Carried", {0, 1, 2}).add<BoxCollider>();
    block("Trigger", {0, 1, 4}).isTrigger = true;
    block("Glass", {0, 1, 6}).object().layer = layerNamed("Glass");
    block("Wall", {0, 1, 8});

    EXPECT_EQ(nameOf(physics().raycast(ahead)), "Carried");
    EXPECT_EQ(nameOf(physics().raycast(ahead, 20, {.hitTriggers = true, .ignore = &caster})), "Trigger");
    EXPECT_EQ(nameOf(physics().sphereCast(ahead, 0.2f, 20, {.ignore = &caster})), "Glass");
    EXPECT_EQ(nameOf(physics().raycast(ahead, 20, {.layers = ~layerNamed("Glass"), .ignore = &caster})), "Wall");
}

TEST_F(Casts, FindTheGroundExactlyFarFromItsMiddle) {
    const RayHit hit = physics().raycast({{250, 1.35f, -280}, -worldUp}).value();
    EXPECT_NEAR(hit.distance, 1.35f, 0.001f);
    EXPECT_TRUE(near(hit.normal, worldUp, 0.001f));
}

TEST_F(Casts, FollowBodiesAtOnceAndSceneryByTheNextStep) {
    Object& wall = block("Wall", {9, 1, 5}).object();
    Object& box = crate("Box", {-9, 0.5f, 3}).object();
    runSeconds(0.2f);
    wall.setPosition({0, 1, 5});
    runFrames(2);
    EXPECT_EQ(nameOf(physics().raycast(ahead)), "Wall");
    // No frame runs between this move and the cast, unlike after the wall's move above.
    box.setPosition({0, 1, 3});
    EXPECT_EQ(nameOf(physics().raycast(ahead)), "Box");
    box.hide();
    EXPECT_EQ(nameOf(physics().raycast(ahead)), "Wall");
}

} // namespace
} // namespace pantry
