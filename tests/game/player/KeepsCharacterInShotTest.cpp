#include "game/player/KeepsCharacterInShot.h"
#include "engine/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshView.h"

#include <gtest/gtest.h>

namespace pantry {
namespace {

constexpr float frame = 1.0f / 60;
constexpr Vec3 head{0, 1.6f, 0};

/// Stands in for the orbiting camera: it puts the lens in the same place each frame, before the framing corrects it.
struct HeldThere : Component {
    Pose pose;
    void onLateFrame() override { object().setPose(pose); }
};

/// A character on open ground, with the camera straight behind its head, so that the framing steps aside to the
/// right; a wall can then close that side.
class KeepsCharacterInShotTest : public testing::Test {
protected:
    KeepsCharacterInShotTest() {
        world().build([&] {
            world().add("Ground").add<BoxCollider>(Vec3(40, 2, 40), Vec3(0, -1, 0));
            character = world().add("Hero");
            character->add<CapsuleCollider>(0.3f, 1.8f, Vec3(0, 0.9f, 0));
            lens = world().add("Camera");
            lens->add<HeldThere>().pose = {{0, 1.7f, -2.5f}};
            shot = lens->add<KeepsCharacterInShot>();
            shot->character = character;
            shot->head = head;
        });
        run(0.3f);
    }

    void run(float duration, const std::function<void()>& each = {}) {
        for (float time = 0; time < duration; time += frame) {
            world().runFrame(frame);
            if (each)
                each();
        }
    }

    void closeTheRight(Vec3 pillar = {}) {
        world().add("Wall").add<BoxCollider>(Vec3(1, 3, 2), Vec3(1.05f, 1.5f, -2.5f));
        if (pillar != Vec3())
            world().add("Pillar").add<BoxCollider>(Vec3(0.1f, 3, 0.1f), pillar);
    }

    bool canSeeHead() const {
        const Vec3 from = lens->position(), to = head;
        return !physics().raycast({from, glm::normalize(to - from)}, glm::distance(from, to),
                                  {.ignore = character.get(), .hitBodies = false});
    }

    Engine engine;
    Ref<Object> character;
    Ref<Object> lens;
    Ref<KeepsCharacterInShot> shot;
};

TEST_F(KeepsCharacterInShotTest, SlidesToTheOtherShoulderInUnderHalfASecondWithoutEverJumping) {
    ASSERT_NEAR(lens->position().x, shot->crosshairRoom, 0.01f);
    closeTheRight();
    float largestStep = 0;
    float timeToArrive = 0;
    float time = 0;
    Vec3 last = lens->position();
    run(0.8f, [&] {
        time += frame;
        largestStep = std::max(largestStep, glm::distance(last, lens->position()));
        last = lens->position();
        if (timeToArrive == 0 && std::abs(lens->position().x + shot->crosshairRoom) < 0.01f)
            timeToArrive = time;
        EXPECT_GE(glm::distance(lens->position(), head), shot->nearest - 1e-3f);
        EXPECT_TRUE(canSeeHead());
    });
    EXPECT_LE(largestStep, shot->slideSpeed * frame + 1e-3f);
    EXPECT_GT(timeToArrive, 0.2f);
    EXPECT_LT(timeToArrive, 0.5f);
    EXPECT_EQ(shot->cuts, 0);
}

TEST_F(KeepsCharacterInShotTest, CutsAtOnceWhereScenerySlidingAcrossWouldHideTheHead) {
    closeTheRight({0, 1.5f, -1.25f});
    float time = 0;
    float timeToArrive = 0;
    run(0.5f, [&] {
        time += frame;
        if (timeToArrive == 0 && std::abs(lens->position().x + shot->crosshairRoom) < 0.01f)
            timeToArrive = time;
        EXPECT_TRUE(canSeeHead()) << "at " << lens->position().x;
    });
    EXPECT_GT(timeToArrive, 0);
    EXPECT_LT(timeToArrive, 0.15f);
    EXPECT_EQ(shot->cuts, 1);
}

// Just behind the lens, a wall that a lens-wide ball from the head brushes wherever the lens stands along it.
TEST_F(KeepsCharacterInShotTest, SlidesOnAlongAWallItAlreadyBrushes) {
    world().add("Back").add<BoxCollider>(Vec3(4, 3, 0.2f), Vec3(0, 1.5f, -2.5f - 0.07f - 0.1f));
    run(0.2f);
    ASSERT_NEAR(lens->position().x, shot->crosshairRoom, 0.01f);
    closeTheRight();
    float largestStep = 0;
    Vec3 last = lens->position();
    run(0.8f, [&] {
        largestStep = std::max(largestStep, glm::distance(last, lens->position()));
        last = lens->position();
    });
    EXPECT_NEAR(lens->position().x, -shot->crosshairRoom, 0.01f);
    EXPECT_LE(largestStep, shot->slideSpeed * frame + 1e-3f);
    EXPECT_EQ(shot->cuts, 0);
}

TEST_F(KeepsCharacterInShotTest, PutsANewViewInPlaceAtOnce) {
    closeTheRight();
    shot->cut();
    run(frame);
    EXPECT_NEAR(lens->position().x, -shot->crosshairRoom, 0.01f);
    EXPECT_EQ(shot->cuts, 0);
}

// Each new view has been laid out over the right shoulder: it is put there, whichever side the last view had taken.
TEST_F(KeepsCharacterInShotTest, ANewViewStartsOverTheRightShoulderWhicheverSideTheLastOneTook) {
    Object& wall = world().add("Wall");
    wall.add<BoxCollider>(Vec3(1, 3, 2), Vec3(1.05f, 1.5f, -2.5f));
    run(0.5f);
    ASSERT_LT(lens->position().x, 0) << "the wall sent it over the left shoulder";
    wall.hide();
    run(0.5f);
    ASSERT_LT(lens->position().x, 0) << "it keeps to its side while the view goes on";
    shot->cut();
    run(frame);
    EXPECT_NEAR(lens->position().x, shot->crosshairRoom, 0.01f);
}

/// A person's drawn parts: the body and its shadow on the model, and a basket in hand below it.
struct Drawn {
    Ref<SkinnedMeshView> body;
    Ref<BlobShadow> shadow;
    Ref<MeshView> basket;

    explicit Drawn(Object& person) {
        Object& model = person.addChild("Model");
        body = model.add<SkinnedMeshView>();
        shadow = model.add<BlobShadow>();
        basket = model.addChild("Hand").addChild("Basket").add<MeshView>();
    }
    bool allShown() const { return body->isEnabled() && shadow->isEnabled() && basket->isEnabled(); }
    bool noneShown() const { return !body->isEnabled() && !shadow->isEnabled() && !basket->isEnabled(); }
};

TEST_F(KeepsCharacterInShotTest, LeavesOutAPasserByWholeBesideTheLensAndBringsThemBackWhole) {
    Object& passerBy = world().add("Passer-by", Pose{{0.4f, 0, -2.3f}});
    const Drawn drawn(passerBy);
    run(frame);
    EXPECT_TRUE(drawn.noneShown()) << "no basket or shadow is left behind";
    EXPECT_EQ(shot->leftOutCount(), 1u);
    passerBy.setPosition({6, 0, 6});
    run(frame);
    EXPECT_TRUE(drawn.allShown());
    EXPECT_EQ(shot->leftOutCount(), 0u);
}

// Against a wall just behind the head the lens has no room: the character goes out of the picture until it has.
TEST_F(KeepsCharacterInShotTest, LeavesOutTheCharacterWhileItsHeadWouldFillThePicture) {
    const Drawn own(*character);
    shot->figure = own.body;
    run(frame);
    ASSERT_TRUE(own.allShown());
    Object& wall = world().add("Wall");
    wall.add<BoxCollider>(Vec3(6, 6, 0.2f), Vec3(0, 1.5f, -0.75f));
    lens->get<HeldThere>().pose = {{0, 1.7f, -0.55f}};
    run(0.2f);
    EXPECT_GT(shot->headShare(), shot->headShareOut);
    EXPECT_TRUE(shot->isCharacterLeftOut());
    EXPECT_TRUE(own.noneShown());
    wall.hide();
    lens->get<HeldThere>().pose = {{0, 1.7f, -2.5f}};
    run(0.2f);
    EXPECT_LT(shot->headShare(), shot->headShareBack);
    EXPECT_TRUE(own.allShown());
}

} // namespace
} // namespace pantry
