#include "game/player/LeavesOutPeopleAtTheEyes.h"
#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshView.h"
#include "game/customers/Customer.h"

#include "support/DrawnPerson.h"

#include <gtest/gtest.h>

namespace pantry {
namespace {

constexpr float frame = 1.0f / 60;

/// A character looking along +z through its eyes, with its own arms drawn in front of them.
class LeavesOutPeopleAtTheEyesTest : public testing::Test {
protected:
    LeavesOutPeopleAtTheEyesTest() {
        world().build([&] {
            character = world().add("Hero");
            lens = character->addChild("Eyes", {0, 1.6f, 0});
            lens->add<Camera>().fieldOfView = 64;
            arms = lens->addChild("Arms", {0, -0.4f, 0.36f}).add<SkinnedMeshView>();
            eyes = lens->add<LeavesOutPeopleAtTheEyes>();
            eyes->character = character;
        });
        run(frame);
    }

    void run(float duration, const std::function<void()>& each = {}) {
        for (float time = 0; time < duration; time += frame) {
            world().runFrame(frame);
            if (each)
                each();
        }
    }

    Engine engine;
    Ref<Object> character;
    Ref<Object> lens;
    Ref<SkinnedMeshView> arms;
    Ref<LeavesOutPeopleAtTheEyes> eyes;
};

// A walker crossing a step ahead of the eyes, between the character and a shelf, and on: gone, with basket and
// shadow, before they fill the view, never at a blink, and back whole once past. The character's own arms stay.
TEST_F(LeavesOutPeopleAtTheEyesTest, FadesAWalkerCrossingAStepAheadOutWholeAndBackSmoothly) {
    Object& walker = world().add("Walker", Pose{{-2.5f, 0, 0.9f}});
    const DrawnPerson drawn(walker);
    constexpr float walkingSpeed = 1.4f;
    float last = 1, largestStep = 0, mostShownLarge = 0;
    int partlyShown = 0;
    bool wentOut = false;
    while (walker.position().x < 2.5f) {
        walker.setPosition(walker.position() + Vec3(walkingSpeed * frame, 0, 0));
        run(frame, [&] {
            largestStep = std::max(largestStep, std::abs(drawn.opacity() - last));
            last = drawn.opacity();
            if (PeopleAtTheLens::shareOf(*drawn.body, *lens) > 0.1f)
                mostShownLarge = std::max(mostShownLarge, drawn.opacity());
            partlyShown += drawn.opacity() > 0.05f && drawn.opacity() < 0.95f;
            wentOut |= drawn.noneShown();
            EXPECT_TRUE(drawn.fadedAlike()) << "at " << walker.position().x;
            EXPECT_EQ(arms->tint, colors::white);
        });
    }
    EXPECT_TRUE(wentOut);
    EXPECT_LT(mostShownLarge, 0.35f);
    EXPECT_LE(largestStep, frame / eyes->others().fadeOutTime + 1e-3f);
    EXPECT_GE(partlyShown, 6) << "it fades, not blinks";
    run(0.5f);
    EXPECT_TRUE(drawn.allShown());
    EXPECT_EQ(eyes->leftOutCount(), 0u);
}

// A quick look round brings somebody standing beside the character into the picture faster than any fade: past
// the share at which they should be gone, they show less the more they cover, and not at all by `shareCut`.
TEST_F(LeavesOutPeopleAtTheEyesTest, AViewSwungOntoSomebodyBesideShowsThemNoLargerThanAFadeAllows) {
    Object& beside = world().add("Beside", Pose{{1.6f, 0, 0.4f}});
    const DrawnPerson drawn(beside);
    run(0.3f);
    ASSERT_TRUE(drawn.allShown());
    const PeopleAtTheLens& others = eyes->others();
    constexpr float degreesASecond = 150; // a quick drag
    float largestHalfShown = 0, largestShare = 0;
    for (float yaw = 0; yaw < 90; yaw += degreesASecond * frame) {
        lens->setRotation(euler(0, yaw, 0));
        run(frame);
        const float share = PeopleAtTheLens::shareOf(*drawn.body, *lens);
        largestShare = std::max(largestShare, share);
        if (drawn.opacity() >= 0.5f)
            largestHalfShown = std::max(largestHalfShown, share);
        if (share >= others.shareCut)
            EXPECT_TRUE(drawn.noneShown()) << "at " << yaw;
        EXPECT_TRUE(drawn.fadedAlike());
    }
    ASSERT_GT(largestShare, others.shareCut) << "the view came onto them";
    EXPECT_LE(largestHalfShown, (others.shareGone + others.shareCut) / 2 + 1e-3f);
    lens->setRotation(euler(0, 0, 0));
    run(0.5f);
    EXPECT_TRUE(drawn.allShown());
}

// The queue stands close before the till: whoever waits there goes, but the shopper being served stays, however
// near. Put away, the camera leaves everybody whole.
TEST_F(LeavesOutPeopleAtTheEyesTest, LeavesTheServedShopperAtTheTillAndFadesTheQueue) {
    Ref<Customer> served, waiting;
    std::optional<DrawnPerson> atTill, inQueue;
    world().build([&] {
        Object& first = world().add("Served", Pose{{0.3f, 0, 0.8f}});
        served = first.add<Customer>();
        served->setEnabled(false);
        served->isAtTill = true;
        atTill.emplace(first);
        Object& next = world().add("Waiting", Pose{{-0.5f, 0, 0.9f}});
        waiting = next.add<Customer>();
        waiting->setEnabled(false);
        inQueue.emplace(next);
    });
    run(0.3f);
    ASSERT_GT(PeopleAtTheLens::shareOf(*atTill->body, *lens), eyes->others().shareGone);
    EXPECT_TRUE(atTill->allShown());
    EXPECT_TRUE(inQueue->noneShown());
    lens->hide();
    run(frame);
    EXPECT_TRUE(inQueue->allShown());
}

} // namespace
} // namespace pantry
