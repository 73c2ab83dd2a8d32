#include "game/player/KeepsCharacterInShot.h"
#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshView.h"
#include "game/customers/Customer.h"
#include "game/player/PeopleAtTheLens.h"

#include "support/DrawnPerson.h"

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

// A character backed against a wall leaves the camera's own casts starting within reach of it, which then pass it:
// the camera puts the lens 2 cm from the wall, and the framing keeps it off by what a lens may graze.
TEST_F(KeepsCharacterInShotTest, KeepsTheLensOffAWallThatTheCameraPutsItAgainst) {
    constexpr float face = -2.52f;
    world().add("Back").add<BoxCollider>(Vec3(4, 3, 0.2f), Vec3(0, 1.5f, face - 0.1f));
    float nearest = 1;
    run(0.5f, [&] {
        nearest = std::min(nearest, lens->position().z - face);
        EXPECT_TRUE(canSeeHead());
    });
    EXPECT_GE(nearest, 0.05f);
    EXPECT_LT(nearest, 0.08f) << "and no further than that";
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

// Beside the lens, off the way to the head and the crosshair, a little farther than arm's length, who would still
// fill a good part of the picture, and one come up against it all at once, who goes in the same frame.
TEST_F(KeepsCharacterInShotTest, FadesOutAPasserByWholeBesideTheLensAndBringsThemBackWhole) {
    const struct {
        Vec3 place;
        bool atOnce;
    } cases[] = {{{1.1f, 0, -1.4f}, false}, {{-0.6f, 0, -1.3f}, false}, {{0.4f, 0, -2.3f}, true}};
    for (const auto& [place, atOnce] : cases) {
        SCOPED_TRACE(place.x);
        Object& passerBy = world().add("Passer-by", Pose{place});
        const DrawnPerson drawn(passerBy);
        run(frame);
        EXPECT_EQ(drawn.noneShown(), atOnce);
        run(0.2f, [&] { EXPECT_TRUE(drawn.fadedAlike()); });
        EXPECT_TRUE(drawn.noneShown()) << "no basket or shadow is left behind";
        EXPECT_EQ(shot->leftOutCount(), 1u);
        passerBy.setPosition({6, 0, 6});
        run(0.5f, [&] { EXPECT_TRUE(drawn.fadedAlike()); });
        EXPECT_TRUE(drawn.allShown());
        EXPECT_EQ(shot->leftOutCount(), 0u);
        passerBy.destroy();
        run(frame);
    }
}

// Someone walking up to the lens from ahead of it and on past it, and back: they fade out by the time they would
// cover a tenth of the picture, and back in, never by more in a frame than a quick fade allows.
TEST_F(KeepsCharacterInShotTest, FadesAPasserByOutAndInSmoothlyBeforeTheyFillThePicture) {
    Object& passerBy = world().add("Passer-by", Pose{{1.2f, 0, 3}});
    const DrawnPerson drawn(passerBy);
    constexpr float walkingSpeed = 1.4f;
    const PeopleAtTheLens& others = shot->others();
    float last = 1, largestStep = 0, mostShownLarge = 0;
    int partlyShown = 0;
    const auto each = [&] {
        largestStep = std::max(largestStep, std::abs(drawn.opacity() - last));
        last = drawn.opacity();
        if (PeopleAtTheLens::shareOf(*drawn.body, *lens) > 0.1f)
            mostShownLarge = std::max(mostShownLarge, drawn.opacity());
        partlyShown += drawn.opacity() > 0.05f && drawn.opacity() < 0.95f;
        EXPECT_TRUE(drawn.fadedAlike());
    };
    for (const float z : {-2.6f, 3.0f})
        while (std::abs(passerBy.position().z - z) > 0.01f) {
            const float step = glm::clamp(z - passerBy.position().z, -walkingSpeed * frame, walkingSpeed * frame);
            passerBy.setPosition(passerBy.position() + Vec3(0, 0, step));
            run(frame, each);
        }
    EXPECT_LE(largestStep, frame / others.fadeOutTime + 1e-3f);
    EXPECT_LT(mostShownLarge, 0.35f);
    EXPECT_GE(partlyShown, 6) << "it fades, not blinks";
    run(0.5f);
    EXPECT_TRUE(drawn.allShown());
}

// A view swung quickly across somebody standing between the lens and the head brings them onto that line faster
// than they could fade: they are gone once they stand on it, not seen through in the middle of the picture.
TEST_F(KeepsCharacterInShotTest, LeavesOutAtOnceSomebodyAViewSwingsOnto) {
    Object& passerBy = world().add("Passer-by", Pose{{-1.5f, 0, -0.5f}});
    const DrawnPerson drawn(passerBy);
    run(0.5f);
    ASSERT_TRUE(drawn.allShown());
    constexpr float sweep = 8.0f; // metres a second across the picture at that distance: a quick drag
    float mostShownOnTheWay = 0;
    int framesOnTheWay = 0;
    while (passerBy.position().x < 1.5f) {
        passerBy.setPosition(passerBy.position() + Vec3(sweep * frame, 0, 0));
        run(frame);
        // The way from the lens to the head, where it passes the passer-by.
        const Vec3 from = lens->position(), to = head;
        const float along = (passerBy.position().z - from.z) / (to.z - from.z);
        const float wayX = from.x + (to.x - from.x) * along;
        if (std::abs(passerBy.position().x - wayX) < 0.3f) {
            ++framesOnTheWay;
            mostShownOnTheWay = std::max(mostShownOnTheWay, drawn.opacity());
        }
        EXPECT_TRUE(drawn.fadedAlike());
    }
    ASSERT_GT(framesOnTheWay, 3);
    EXPECT_LE(mostShownOnTheWay, 0.1f);
    passerBy.setPosition({6, 0, 6});
    run(0.5f);
    EXPECT_TRUE(drawn.allShown());
}

// A shopper beside the lens takes a unit off a shelf into the basket, and puts the basket down on the counter: the
// unit is not drawn floating where the faded basket is, and the basket on the counter is drawn whole at once.
TEST_F(KeepsCharacterInShotTest, KeepsWhatAPasserByTakesFadedWithThemAndShowsWhatTheyPutDown) {
    Object& passerBy = world().add("Passer-by", Pose{{0.4f, 0, -2.3f}});
    const DrawnPerson drawn(passerBy);
    run(0.2f);
    ASSERT_TRUE(drawn.noneShown());
    const Ref<MeshView> unit = world().add("Unit", Pose{{3, 1, 3}}).add<MeshView>();
    unit->object().attachTo(drawn.basket->object());
    run(frame);
    EXPECT_EQ(unit->tint.a, 0) << "a unit taken into the basket goes with it";
    drawn.basket->object().attachTo(world().add("Counter", Pose{{-3, 1, 3}}));
    run(frame);
    EXPECT_EQ(drawn.basket->tint, colors::white) << "the basket put down is drawn where it lies";
    EXPECT_FALSE(drawn.basket->seeThrough);
    EXPECT_EQ(unit->tint, colors::white);
    EXPECT_EQ(drawn.body->tint.a, 0);
    passerBy.setPosition({6, 0, 6});
    run(0.5f);
    EXPECT_EQ(shot->leftOutCount(), 0u);
    EXPECT_TRUE(drawn.body->tint == colors::white && drawn.shadow->strength == BlobShadow().strength);
}

// A shopper's figure is one part of them: what shows over their head, beside it, goes with it.
TEST_F(KeepsCharacterInShotTest, FadesWhatShowsOverAShoppersHeadWithThem) {
    Ref<MeshView> bubble;
    std::optional<DrawnPerson> drawn;
    world().build([&] {
        Object& shopper = world().add("Shopper", Pose{{1.1f, 0, -1.4f}});
        shopper.add<Animator>();
        drawn.emplace(shopper);
        bubble = shopper.addChild("Bubble", {0, 2.1f, 0}).add<MeshView>();
    });
    run(0.2f);
    ASSERT_TRUE(drawn->noneShown());
    EXPECT_EQ(bubble->tint.a, 0);
    drawn->body->object().parent()->setPosition({6, 0, 6});
    run(0.5f);
    EXPECT_EQ(bubble->tint, colors::white);
}

// A sale is about the shopper at the till: however near the lens, they stay; but not one who has not reached it.
TEST_F(KeepsCharacterInShotTest, NeverFadesTheShopperAtTheTill) {
    Ref<Customer> customer;
    std::optional<DrawnPerson> drawn;
    world().build([&] {
        Object& shopper = world().add("Shopper", Pose{{1.3f, 0, -1.5f}});
        customer = shopper.add<Customer>();
        customer->setEnabled(false);
        customer->isAtTill = true;
        drawn.emplace(shopper);
    });
    run(0.3f);
    ASSERT_GT(PeopleAtTheLens::shareOf(*drawn->body, *lens), shot->others().shareGone);
    EXPECT_TRUE(drawn->allShown());
    customer->isAtTill = false;
    run(0.3f);
    EXPECT_TRUE(drawn->noneShown());
}

TEST(PeopleAtTheLens, CountsMoreOfTheScreenTheNearerSomeoneStandsAndNothingBehindTheLens) {
    Engine engine;
    Ref<Object> lens, person;
    Ref<SkinnedMeshView> body;
    world().build([&] {
        lens = world().add("Camera", Pose{{0, 1.6f, 0}});
        lens->add<Camera>().fieldOfView = 60;
        person = world().add("Person");
        body = person->add<SkinnedMeshView>();
    });
    float last = 1;
    for (const float z : {0.8f, 1.2f, 1.6f, 2.2f, 3.0f}) {
        person->setPosition({0, 0, z});
        const float share = PeopleAtTheLens::shareOf(*body, *lens);
        EXPECT_LT(share, last) << z;
        last = share;
    }
    person->setPosition({0, 0, 1});
    EXPECT_GT(PeopleAtTheLens::shareOf(*body, *lens), 0.1f);
    person->setPosition({0, 0, 3});
    EXPECT_LT(PeopleAtTheLens::shareOf(*body, *lens), 0.05f);
    person->setPosition({0, 0, -1});
    EXPECT_EQ(PeopleAtTheLens::shareOf(*body, *lens), 0);
}

// Thrown against the head by a wall just behind it and a ceiling just above, the lens has no room: the character
// goes at once, body, shadow and what it carries together, with no ghost of the face left for a frame; it comes back
// whole once the lens has room again.
TEST_F(KeepsCharacterInShotTest, LeavesOutTheCharacterWholeWhileItsHeadWouldFillThePicture) {
    const DrawnPerson own(*character);
    shot->figure = own.body;
    const Color basket = own.basket->tint;
    const float shadow = own.shadow->strength;
    run(frame);
    ASSERT_EQ(shot->characterOpacity(), 1);
    Object& wall = world().add("Wall");
    wall.add<BoxCollider>(Vec3(6, 6, 0.2f), Vec3(0, 1.5f, -0.75f));
    wall.add<BoxCollider>(Vec3(6, 0.2f, 6), Vec3(0, 2.1f, 0));
    lens->get<HeldThere>().pose = {{0, 1.7f, -0.55f}};
    run(frame);
    EXPECT_TRUE(shot->isCharacterLeftOut());
    EXPECT_EQ(own.body->tint.a, 0);
    EXPECT_EQ(own.basket->tint.a, 0);
    EXPECT_TRUE(own.basket->seeThrough);
    EXPECT_EQ(own.shadow->strength, 0);
    wall.hide();
    lens->get<HeldThere>().pose = {{0, 1.7f, -2.5f}};
    run(0.5f);
    EXPECT_FALSE(shot->isCharacterLeftOut());
    EXPECT_EQ(own.body->tint, colors::white);
    EXPECT_EQ(own.basket->tint, basket);
    EXPECT_FALSE(own.basket->seeThrough);
    EXPECT_EQ(own.shadow->strength, shadow);
}

// The head's share is counted on its own triangles as they are posed: a square face-on covers as much of the picture
// as its outline does, and turned edge-on next to nothing, where a ball of its size would cover the same both ways.
TEST_F(KeepsCharacterInShotTest, CountsTheHeadsShareOnItsOwnTrianglesAsPosed) {
    const DrawnPerson own(*character);
    Ref<Object> skull = character->addChild("Head", {0, 1.75f, 0});
    constexpr float half = 0.3f;
    const std::array<Vec2, 4> corners{Vec2(-half, -half), Vec2(half, -half), Vec2(half, half), Vec2(-half, half)};
    Mesh square;
    for (const Vec2& corner : corners)
        square.vertices.push_back({.position = {corner.x, 1.75f + corner.y, 0}});
    square.indices = {0, 1, 2, 0, 2, 3};
    own.body->mesh = share(std::move(square));
    own.body->bind({skull});
    shot->figure = own.body;
    shot->headBone = skull;
    run(0.5f);

    const Vec3 lens = this->lens->position();
    const Quat toView = glm::inverse(this->lens->rotation());
    std::vector<Vec2> outline;
    for (const Vec2& corner : corners) {
        const Vec3 seen = toView * (Vec3(corner.x, 1.75f + corner.y, 0) - lens);
        outline.push_back(Vec2(seen) / seen.z);
    }
    float area = 0;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vec2 a = outline[i], b = outline[(i + 1) % outline.size()];
        area += (a.x * b.y - b.x * a.y) / 2;
    }
    const float up = std::tan(glm::radians(30.0f));
    const float picture = 4 * up * up * device().screenSize.x / device().screenSize.y;
    const float faceOn = shot->headShare();
    EXPECT_NEAR(faceOn, std::abs(area) / picture, 0.003f);
    skull->setRotation(euler(0, 90, 0));
    EXPECT_LT(shot->headShare(), faceOn / 4) << "edge-on";
}

// The lens pressed in toward the head, slowly and then as fast as it slides: the character fades out as the head
// grows past its share of the picture, and however fast the lens comes, the head shows less the larger it is, and
// not at all from `headShareGone` on; it never grows large on its way out.
TEST_F(KeepsCharacterInShotTest, FadesTheCharacterOutBeforeItsHeadGrowsLargeHoweverFastTheLensComes) {
    const DrawnPerson own(*character);
    shot->figure = own.body;
    shot->nearest = 0.3f; // Nothing holds the lens off the head here but the fade.
    for (const float speed : {0.4f, 1.2f, 3.0f}) {
        SCOPED_TRACE(speed);
        lens->get<HeldThere>().pose = {{0, 1.7f, -2.5f}};
        shot->cut();
        run(0.5f);
        ASSERT_EQ(own.opacity(), 1);
        float largestShown = 0, mostOverTheBand = 0;
        int fading = 0;
        for (float z = -2.5f; z < -0.55f; z += speed * frame) {
            lens->get<HeldThere>().pose = {{0, 1.7f, z}};
            run(frame);
            const float share = shot->headShare();
            if (own.opacity() > 0.1f)
                largestShown = std::max(largestShown, share);
            const float band =
                glm::clamp((shot->headShareGone - share) / (shot->headShareGone - shot->headShareOut), 0.0f, 1.0f);
            mostOverTheBand = std::max(mostOverTheBand, own.opacity() - band);
            fading += own.opacity() > 0.05f && own.opacity() < 0.95f;
            EXPECT_TRUE(own.fadedAlike());
        }
        ASSERT_GT(shot->headShare(), shot->headShareGone) << "the lens came close enough to need the fade";
        EXPECT_TRUE(own.noneShown());
        EXPECT_LT(largestShown, shot->headShareGone);
        EXPECT_LE(mostOverTheBand, 1e-4f);
        if (speed < 1)
            EXPECT_GE(fading, 4) << "it fades, not blinks";
    }
    lens->get<HeldThere>().pose = {{0, 1.7f, -2.5f}};
    run(0.6f);
    EXPECT_TRUE(own.allShown());
}

// Straight behind the head, the lens must cross behind the body to reach the other shoulder: the character is
// faded before the crosshair reaches its body, and back once the lens is past it.
TEST_F(KeepsCharacterInShotTest, FadesTheCharacterBeforeTheCrosshairCrossesItsBody) {
    const DrawnPerson own(*character);
    shot->figure = own.body;
    run(frame);
    closeTheRight();
    float mostOnBody = 0;
    int fadingFrames = 0;
    run(0.8f, [&] {
        const Vec3 from = lens->position();
        const float clearance =
            KeepsCharacterInShot::distanceBetween({0, 0, 0}, {0, 1.75f, 0}, from, from + lens->forward() * 3.0f);
        if (clearance < 0.3f)
            mostOnBody = std::max(mostOnBody, own.body->tint.a);
        fadingFrames += own.body->tint.a > 0.3f && own.body->tint.a < 0.9f;
    });
    EXPECT_LT(mostOnBody, 0.35f);
    EXPECT_GE(fadingFrames, 3) << "it fades, not vanishes";
    EXPECT_NEAR(lens->position().x, -shot->crosshairRoom, 0.01f);
    run(0.4f);
    EXPECT_EQ(own.body->tint.a, 1);
}

// Backed into a corner, with no room behind the head, the lens rises over it rather than come into it.
TEST_F(KeepsCharacterInShotTest, RisesOverTheHeadWhereThereIsNoRoomBehindIt) {
    world().add("Back").add<BoxCollider>(Vec3(6, 6, 0.2f), Vec3(0, 1.5f, -0.55f));
    lens->get<HeldThere>().pose = {{0, 1.7f, -0.35f}};
    run(0.5f);
    EXPECT_GE(glm::distance(lens->position(), head), shot->nearest * 0.75f - 0.01f);
    EXPECT_GT(lens->position().y, head.y + 0.5f);
    EXPECT_LT(shot->headShare(), 0.01f) << "the head is below the picture";
}

// A pane a few centimetres from the lens, on the side it steps to: the step neither passes through nor lands
// beyond it, and the lens takes the other shoulder.
TEST_F(KeepsCharacterInShotTest, StepsAsideNoFurtherThanAWindowPaneBesideTheLens) {
    for (const float gap : {0.05f, 0.1f, 0.14f}) {
        SCOPED_TRACE(gap);
        Ref<Object> pane = world().add("Pane");
        pane->add<BoxCollider>(Vec3(0.2f, 3, 6), Vec3(gap + 0.1f, 1.5f, -1));
        shot->cut();
        run(0.5f, [&] {
            EXPECT_LT(lens->position().x, gap);
            EXPECT_TRUE(canSeeHead());
        });
        EXPECT_NEAR(lens->position().x, -shot->crosshairRoom, 0.01f);
        pane->destroy();
        shot->cut();
        run(0.3f);
    }
}

// The corners of the picture reach further out than the lens, and through a window they would show the street right at
// the eye: the lens keeps further off a pane, and off the posts of its frame, than off a wall.
TEST_F(KeepsCharacterInShotTest, KeepsTheLensFurtherOffAWindowAndItsFrameThanOffAWall) {
    constexpr float face = -2.52f;
    for (const bool post : {false, true}) {
        SCOPED_TRACE(post ? "a post beside the pane" : "the pane");
        Ref<Object> pane = world().add("Pane");
        pane->tag = "Glass";
        pane->add<BoxCollider>(Vec3(4, 3, 0.2f), post ? Vec3(2.5f, 1.5f, face - 0.1f) : Vec3(0, 1.5f, face - 0.1f));
        Ref<Object> frame = world().add("Post");
        if (post)
            frame->add<BoxCollider>(Vec3(1, 3, 0.2f), Vec3(0, 1.5f, face - 0.1f));
        shot->cut();
        float nearest = 1;
        run(0.5f, [&] {
            nearest = std::min(nearest, lens->position().z - face);
            EXPECT_TRUE(canSeeHead());
        });
        EXPECT_GE(nearest, 0.25f);
        pane->destroy();
        frame->destroy();
        run(0.3f);
    }
}

// Where the step to its own shoulder would bring the lens that near a pane beside it, it takes the other shoulder; as
// near a wall it keeps to its own.
TEST_F(KeepsCharacterInShotTest, TakesTheOtherShoulderRatherThanComeNearAPaneBesideIt) {
    for (const bool glass : {true, false}) {
        SCOPED_TRACE(glass ? "glass" : "a wall");
        Ref<Object> side = world().add("Side");
        if (glass)
            side->tag = "Glass";
        side->add<BoxCollider>(Vec3(0.2f, 3, 6), Vec3(0.62f + 0.1f, 1.5f, -1));
        shot->cut();
        run(0.5f);
        EXPECT_NEAR(lens->position().x, glass ? -shot->crosshairRoom : shot->crosshairRoom, 0.01f);
        side->destroy();
        shot->cut();
        run(0.3f);
    }
}

} // namespace
} // namespace pantry
