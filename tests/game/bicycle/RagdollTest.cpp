/*
 * Flings limbs of two sizes at a post or a thin wall and measures how deep they sink in, first
 * with StaysOutOfScenery on the parent object and then without it. With it they must stay nearly
 * clear of the surface; without it at least one run must sink deep, which shows that these flights
 * really put the component to the test.
 */
#include "game/bicycle/Ragdoll.h"
#include "engine/physics/PhysicsFixture.h"

namespace pantry::TarvoScripts {
namespace {

class ThrownBody : public PhysicsFixture {
protected:
    /// A limb lying across its way, flung at what stands 2 m ahead.
    Body& fling(float radius, float length, float speed, bool keptOut) {
        Object& thrown = world().add("Thrown", {{0, 1.2f, 0}});
        if (keptOut)
            thrown.add<StaysOutOfScenery>();
        Object& limb = thrown.addChild("Limb");
        limb.add<CapsuleCollider>(radius, length).direction = 0;
        Body& body = limb.add<Body>();
        // Without gravity the limb keeps its height of 1.2 m, well within the post and the wall,
        // which both reach from 0 to 3.7 m.
        body.useGravity = false;
        body.velocity = worldForward * speed;
        return body;
    }
};

// Left to the contacts alone, a step is long enough for the limb to sink deep into a post before it is pushed back
// out, perhaps on the far side.
TEST_F(ThrownBody, MeetsAPostOrAWallHoweverFastItFlies) {
    const struct {
        const char* what;
        float radius, length;
        bool post;
    } cases[] = {{"an arm at a lamp post", 0.055f, 0.34f, true},
                 {"a head at a lamp post", 0.22f, 0.48f, true},
                 {"a forearm at a thin wall", 0.055f, 0.34f, false}};
    float deepestLeftAlone = 0;
    for (const bool keptOut : {true, false})
        for (const auto& limb : cases)
            for (const float speed : {6.0f, 11.0f, 16.0f}) {
                Object& post = world().add("Post", {{0, 1.85f, 2}});
                if (limb.post)
                    post.add<CapsuleCollider>(0.12f, 3.7f);
                else
                    post.add<BoxCollider>(Vec3(3, 3.7f, 0.1f));
                const float surface = limb.post ? 2 - 0.12f : 2 - 0.05f;
                Body& body = fling(limb.radius, limb.length, speed, keptOut);
                float deepest = 0;
                for (int frame = 0; frame < 60; ++frame) {
                    runFrames(1);
                    // The position is cut off at the obstacle's middle, so a limb that gets
                    // through counts that far and no farther: an arm in the post reads at most 2 +
                    // 0.055 - 1.88 = 0.175 m, however far it flies on.
                    deepest = std::max(deepest, std::min(body.position().z, 2.f) + limb.radius - surface);
                }
                if (keptOut) {
                    EXPECT_LT(deepest, 0.03f) << limb.what << " at " << speed << " m/s";
                    EXPECT_LT(body.position().z, 2) << limb.what << " at " << speed << " m/s stays on its side";
                } else {
                    deepestLeftAlone = std::max(deepestLeftAlone, deepest);
                }
                body.object().parent()->destroy();
                post.destroy();
                runFrames(1);
            }
    EXPECT_GT(deepestLeftAlone, 0.08f);
}

} // namespace
} // namespace pantry::TarvoScripts
