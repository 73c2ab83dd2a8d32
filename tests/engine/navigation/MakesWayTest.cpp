#include "engine/navigation/MakesWay.h"
#include "engine/Engine.h"
#include "engine/navigation/Agent.h"
#include "engine/physics/Collider.h"

#include <gtest/gtest.h>

namespace pantry {
namespace {

/// Who may stand still where a walker means to go: the player, whom walkers wait for however long they stand, another
/// walker, or a thing, which is edged past in the end.
struct Stander {
    const char* what;
    bool isWalker, isWaitedOut;
};
constexpr Stander whoStands[] = {{"the player", false, true}, {"another walker", true, false}, {"a box", false, false}};

Object& addWalker(Vec3 from, Vec3 to) {
    Object& walker = world().add("Walker", poseAt(from, yawOf(to - from)));
    Object& figure = walker.addChild("Figure");
    figure.add<InTheWay>(0.3f);
    auto& agent = walker.add<Agent>();
    walker.add<MakesWay>(agent, figure);
    agent.setDestination(to);
    return figure;
}

/// One of a crowd, and where it is going.
struct Walker {
    const Object* figure;
    Vec3 goal;
};

/// Plays on for that long, and tells how near any two of the walkers came.
float nearestWhilePlaying(const std::vector<Walker>& walkers, float seconds) {
    float nearest = 8;
    for (int frame = 0; frame < int(seconds * 60); ++frame) {
        world().runFrame(1.0f / 60);
        for (std::size_t i = 0; i < walkers.size(); ++i)
            for (std::size_t j = i + 1; j < walkers.size(); ++j)
                nearest = std::min(
                    nearest, glm::distance(level(walkers[i].figure->position()), level(walkers[j].figure->position())));
    }
    return nearest;
}

void expectEachWhereItWasGoing(const std::vector<Walker>& walkers) {
    for (const Walker& walker : walkers)
        EXPECT_LT(glm::distance(level(walker.figure->position()), walker.goal), 0.05f);
}

/// Something wide beside a walker standing on its spot pushes its figure a long way aside, and then goes.
void pushAsideByWhatThenGoes(const Object& figure) {
    Object& wide = world().add("Wide", {{-0.05f, 0, 0}});
    wide.add<InTheWay>(0.8f);
    for (int frame = 0; frame < 60; ++frame)
        world().runFrame(1.0f / 60);
    ASSERT_GT(level(figure.position()).x, 0.95f) << "it stood aside";
    wide.hide();
}

TEST(MakesWay, TwoWhoMeetHeadOnPassEachOtherAndEndOnTheirSpots) {
    Engine engine;
    navigation().setArea(Travel::OnFoot, {.patches = {{{-6, -3}, {6, 3}}}});
    const Vec3 west{-4, 0, 0}, east{4, 0, 0};
    const Object& one = addWalker(west, east);
    const Object& other = addWalker(east, west);

    float nearest = 8;
    for (int frame = 0; frame < 6 * 60; ++frame) {
        world().runFrame(1.0f / 60);
        nearest = std::min(nearest, glm::distance(one.position(), other.position()));
    }
    EXPECT_GT(nearest, 0.5f);
    EXPECT_LT(glm::distance(one.position(), east), 0.02f);
    EXPECT_LT(glm::distance(other.position(), west), 0.02f);
}

TEST(MakesWay, OneWhoCarriesSomethingWidePassesSomebodyStandingBesideItsWayWithRoomForWhatItCarries) {
    // As a shopper with a basket walks to the queue past the one at the till.
    for (const bool standerIsWalker : {true, false}) {
        SCOPED_TRACE(standerIsWalker ? "another walker on its spot" : "the player");
        Engine engine;
        navigation().setArea(Travel::OnFoot, {.patches = {{{-6, -3}, {6, 3}}}});
        const Vec3 stands{0, 0, 0.3f};
        const Object* stander = nullptr;
        if (standerIsWalker) {
            Object& shopper = addWalker(stands, stands + worldRight * 0.001f);
            shopper.get<InTheWay>().radius = 0.38f;
            stander = &shopper;
        } else {
            Object& player = world().add("Player", {stands});
            player.add<InTheWay>(0.36f).isWaitedOut = true;
            stander = &player;
        }
        Object& laden = addWalker({-4, 0, 0}, {4, 0, 0});
        laden.get<InTheWay>().radius = 0.8f;

        float nearest = 8;
        for (int frame = 0; frame < 6 * 60; ++frame) {
            world().runFrame(1.0f / 60);
            nearest = std::min(nearest, glm::distance(level(laden.position()), level(stander->position())));
        }
        EXPECT_GT(nearest, 0.95f) << "as far off as somebody keeps from one who carries as much";
        EXPECT_LT(glm::distance(level(laden.position()), Vec3(4, 0, 0)), 0.05f);
    }
}

TEST(MakesWay, TwoCrowdsMeetingOnAFootwayNarrowedByParcelsGetByWithoutWalkingThroughAnybody) {
    // A pavement between a shop front and the kerb, with parcels left about its middle, and three walkers going
    // each way along it, one behind another.
    struct Case {
        const char* what;
        float width;
        std::vector<Vec3> parcels;
    };
    for (const auto& [what, width, parcels] :
         {Case{"an open footway", 4, {}}, Case{"parcels in the middle", 4, {{0, 0, -0.3f}, {0.4f, 0, 0.35f}}},
          Case{"a narrow footway with a parcel", 2.4f, {{0.2f, 0, 0.1f}}}}) {
        SCOPED_TRACE(what);
        Engine engine;
        for (const float z : {-width / 2 - 0.3f, width / 2 + 0.3f})
            world().add("Wall", {{0, 1, z}}).add<BoxCollider>(Vec3(24, 2, 0.6f));
        navigation().setArea(Travel::OnFoot, {.patches = {{{-10, -width / 2}, {10, width / 2}}}});
        for (const Vec3& at : parcels)
            world().add("Parcel", {at}).add<InTheWay>(0.32f).isSteppedOver = true;
        std::vector<Walker> walkers;
        for (int i = 0; i < 3; ++i) {
            const float behind = 0.9f * float(i), side = i % 2 ? 0.15f : -0.1f;
            const Vec3 east{7 + behind, 0, side}, west{-7 - behind, 0, -side};
            walkers.push_back({&addWalker({-3 - behind, 0, side}, east), east});
            walkers.push_back({&addWalker({3 + behind, 0, -side}, west), west});
        }

        const float nearest = nearestWhilePlaying(walkers, 40);
        // Sleeves may touch, but no more.
        EXPECT_GT(nearest, 0.46f);
        expectEachWhereItWasGoing(walkers);
    }
}

TEST(MakesWay, SomethingLongAcrossTheWayIsPassedRoundOneEnd) {
    Engine engine;
    navigation().setArea(Travel::OnFoot, {.patches = {{{-6, -3}, {6, 3}}}});
    // Like a bicycle standing across a pavement, a little off the middle of it.
    std::vector<const Object*> ends;
    for (const float z : {-0.4f, 0.6f}) {
        Object& end = world().add("End", {{0, 0, z}});
        end.add<InTheWay>(0.38f);
        ends.push_back(&end);
    }
    const Object& walker = addWalker({-4, 0, 0}, {4, 0, 0});

    float nearest = 8;
    for (int frame = 0; frame < 6 * 60; ++frame) {
        world().runFrame(1.0f / 60);
        for (const Object* end : ends)
            nearest = std::min(nearest, glm::distance(walker.position(), end->position()));
    }
    EXPECT_GT(nearest, 0.55f);
}

TEST(MakesWay, OneWhoStepsAsideTowardsAWallKeepsTheirShouldersOffIt) {
    Engine engine;
    world().add("Counter", {{0, 0.45f, 1}}).add<BoxCollider>(Vec3(3, 0.9f, 0.8f));
    navigation().setArea(Travel::OnFoot, {.patches = {{{-6, -3}, {6, 3}}}});
    // Someone standing just on the other side of the way.
    world().add("Standing", {{0, 0, -0.25f}}).add<InTheWay>(0.3f);
    const Object& walker = addWalker({-4, 0, 0.2f}, {4, 0, 0.2f});

    float nearest = 8;
    for (int frame = 0; frame < 6 * 60; ++frame) {
        world().runFrame(1.0f / 60);
        nearest = std::min(nearest, 0.6f - walker.position().z);
    }
    EXPECT_GT(nearest, 0.35f);
}

TEST(MakesWay, OneWhoStepsAsideRoundTheEndOfACounterKeepsTheirShouldersOffItsCorner) {
    Engine engine;
    const Extent counter{{0, 0, -0.8f}, {4, 0.9f, 0}};
    world().add("Counter", {counter.center()}).add<BoxCollider>(counter.halfSize() * 2.0f);
    navigation().setArea(Travel::OnFoot, {.patches = {{{-6, -4}, {6, 6}}}});
    // Someone standing just off the counter's far corner, where the way turns round it.
    world().add("Standing", {{-0.3f, 0, -0.9f}}).add<InTheWay>(0.3f);
    const Object& figure = addWalker({-2, 0, 4}, {2.8f, 0, -1.6f});

    float nearest = 8;
    for (int frame = 0; frame < 6 * 60; ++frame) {
        world().runFrame(1.0f / 60);
        const Vec3 at = level(figure.position());
        nearest = std::min(nearest, glm::distance(at, level(glm::clamp(at, counter.low, counter.high))));
    }
    EXPECT_GT(nearest, 0.27f);
}

TEST(MakesWay, OneWhoCannotStepClearBetweenWallsWaitsAndGoesOnOnceTheWayIsClearOrItHasWaitedLongEnough) {
    // A footway just wide enough for one, with something standing in the middle of it, such as a box, or the
    // player, whom nobody walks through however long they stand there.
    struct Case {
        const char* what;
        bool goesAway, isWaitedOut;
    };
    for (const auto [what, goesAway, isWaitedOut] :
         {Case{"a thing that goes away", true, false}, Case{"a thing that stays", false, false},
          Case{"the player, who goes away", true, true}, Case{"the player, who stays", false, true}}) {
        SCOPED_TRACE(what);
        Engine engine;
        for (const float z : {-0.9f, 0.9f})
            world().add("Wall", {{0, 1, z}}).add<BoxCollider>(Vec3(12, 2, 0.6f));
        navigation().setArea(Travel::OnFoot, {.patches = {{{-6, -0.6f}, {6, 0.6f}}}});
        Object& standing = world().add("Standing", {{0, 0, 0.05f}});
        standing.add<InTheWay>(0.38f).isWaitedOut = isWaitedOut;
        const Vec3 goal{4, 0, 0};
        const Object& walker = addWalker({-3, 0, 0}, goal);

        float nearest = 8;
        int frame = 0;
        for (; frame < 15 * 60 && glm::distance(walker.position(), goal) > 0.02f; ++frame) {
            if (goesAway && frame == 4 * 60)
                standing.hide();
            world().runFrame(1.0f / 60);
            if (standing.isShown() && (isWaitedOut || frame < MakesWay::patience * 60))
                nearest = std::min(nearest, glm::distance(walker.position(), standing.position()));
        }
        EXPECT_GT(nearest, 0.45f) << "it held back";
        if (goesAway || !isWaitedOut)
            EXPECT_LT(frame, (goesAway ? 8 : 12) * 60) << "it got there";
        else
            EXPECT_EQ(frame, 15 * 60) << "it still waits";
    }
}

TEST(MakesWay, AParcelThatThePlayerReachesForIsSteppedOverWithoutStoppingBeforeIt) {
    // Stopped before it, a walker would stand between the parcel and the hands that reach for it.
    for (const bool isReachedFor : {false, true}) {
        SCOPED_TRACE(isReachedFor ? "reached for" : "left lying");
        Engine engine;
        for (const float z : {-0.9f, 0.9f})
            world().add("Wall", {{0, 1, z}}).add<BoxCollider>(Vec3(12, 2, 0.6f));
        navigation().setArea(Travel::OnFoot, {.patches = {{{-6, -0.6f}, {6, 0.6f}}}});
        InTheWay& parcel = world().add("Parcel", {{0, 0, 0.05f}}).add<InTheWay>(0.32f);
        parcel.isSteppedOver = true;
        parcel.isReachedFor = isReachedFor;
        const Vec3 goal{4, 0, 0};
        const Object& walker = addWalker({-3, 0, 0}, goal);
        const Agent& agent = walker.parent()->get<Agent>();

        float stood = 0;
        for (int frame = 0; frame < 12 * 60 && glm::distance(walker.position(), goal) > 0.02f; ++frame) {
            world().runFrame(1.0f / 60);
            stood += glm::length(agent.velocity()) < 0.2f ? 1.0f / 60 : 0;
        }
        EXPECT_LT(glm::distance(walker.position(), goal), 0.02f) << "it got there";
        if (isReachedFor)
            EXPECT_LT(stood, 0.2f) << "without stopping";
        else
            EXPECT_GT(stood, MakesWay::patience * 0.8f) << "having waited before it";
    }
}

TEST(MakesWay, OneHeldUpJustPastAParcelThatThePlayerReachesForWaitsShortOfItNotOnIt) {
    // The player stands across a narrow footway, reaching for a parcel that lies in front of them: one who came on
    // over the parcel would wait for them on it, between it and the hands, and the player could never take it up.
    Engine engine;
    for (const float z : {-0.9f, 0.9f})
        world().add("Wall", {{0, 1, z}}).add<BoxCollider>(Vec3(12, 2, 0.6f));
    navigation().setArea(Travel::OnFoot, {.patches = {{{-6, -0.6f}, {6, 0.6f}}}});
    world().add("Player", {{-1, 0, 0.05f}}).add<InTheWay>(0.36f).isWaitedOut = true;
    InTheWay& parcel = world().add("Parcel", {{-0.45f, 0, -0.05f}}).add<InTheWay>(0.32f);
    parcel.isSteppedOver = true;
    parcel.isReachedFor = true;
    const Object& walker = addWalker({3, 0, 0}, {-4, 0, 0});

    for (int frame = 0; frame < 8 * 60; ++frame)
        world().runFrame(1.0f / 60);
    EXPECT_GT(glm::distance(level(walker.position()), level(parcel.object().position())), 0.55f);
    EXPECT_GT(walker.position().x, -0.45f) << "it waits on the near side";
}

TEST(MakesWay, AFigureNeverStepsIntoThePlayerBesideIt) {
    // Someone beside the walker, on one hand, while a wall further on leaves no room to step aside on the other: the
    // walker would rather pass on the far hand, but not by stepping through them.
    struct Case {
        const char* what;
        float pace; ///< Of the player, who keeps level with the walker when it is 0.
    };
    for (const auto [what, pace] : {Case{"the player walking alongside", 0}, Case{"the player overtaking", 3}}) {
        SCOPED_TRACE(what);
        Engine engine;
        world().add("Shelf", {{1.5f, 1, 0.8f}}).add<BoxCollider>(Vec3(3, 2, 0.6f));
        navigation().setArea(Travel::OnFoot, {.patches = {{{-6, -3}, {6, 3}}}});
        Object& player = world().add("Player", {{pace > 0 ? -7.f : -4.f, 0, -0.35f}});
        player.add<InTheWay>(0.36f).isWaitedOut = true;
        const Object& figure = addWalker({-4, 0, 0}, {4, 0, 0});

        float nearest = 8;
        for (int frame = 0; frame < 4 * 60; ++frame) {
            const Vec3 beside = level(figure.parent()->position()) + Vec3(0, 0, -0.35f);
            player.setPosition(pace > 0 ? player.position() + worldRight * pace / 60.0f : beside);
            world().runFrame(1.0f / 60);
            if (frame >= 60) // Once it has stepped aside.
                nearest = std::min(nearest, glm::distance(level(figure.position()), level(player.position())));
        }
        EXPECT_GT(nearest, 0.5f);
    }
}

TEST(MakesWay, AFigureGivesGroundToWhatThePlayerCarriesIntoItButNeverIntoAWall) {
    // A box that the player lifts from the floor past a walker, or swings round with a turn, comes at the walker
    // rather than the walker at it: over a quarter of a second, to within a few centimetres of where it stood. That is
    // faster than anyone steps aside, so the box may brush the figure as it comes, but the figure is clear of it soon
    // after.
    struct Case {
        const char* what;
        Vec3 player, from, to; ///< Where the player stands, and whence and whither the walker goes.
        Vec3 side;             ///< Whence the box comes at its figure.
        bool wall;             ///< Just behind the figure, on the far side from the box.
        float frame;           ///< Seconds.
    };
    constexpr float wallAt = 0.5f;
    const Vec3 spot{1, 0, 0}, aside{-1, 0, -1}, left{0, 0, -1};
    const Case cases[] = {
        {"one standing on its spot", aside, spot, spot, left, false, 1.0f / 60},
        {"one waiting for the player, in slow frames",
         {-0.1f, 0, 0},
         {3, 0, 0},
         {},
         {0.6f, 0, -0.8f},
         false,
         1.0f / 20},
        {"one walking by", {0, 0, -0.3f}, {-4, 0, 0.8f}, {4, 0, 0.8f}, left, false, 1.0f / 60},
        {"one standing with its back to a wall", aside, spot, spot, left, true, 1.0f / 60},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        Engine engine;
        navigation().setArea(Travel::OnFoot, {.patches = {{{-6, -3}, {6, 3}}}});
        world().add("Player", {each.player}).add<InTheWay>(0.36f).isWaitedOut = true;
        if (each.wall)
            world().add("Wall", {{0, 1, wallAt + 0.3f}}).add<BoxCollider>(Vec3(12, 2, 0.6f));
        const Object& figure = addWalker(each.from, each.to);
        Object& box = world().add("Box", {{0, 1, -5}});
        InTheWay& load = box.add<InTheWay>(0.32f, 2.2f);
        load.isWaitedOut = load.isCarried = true;

        // Until the walker stands still, or comes level with the player.
        for (int frame = 0; frame < 3 / each.frame && (each.from.x > -1 || figure.position().x < -0.6f); ++frame)
            world().runFrame(each.frame);
        const Vec3 side = glm::normalize(each.side), stood = level(figure.position());
        float nearest = 8, nearestWall = 8, fastest = 0;
        Vec3 beside = level(figure.position() - figure.parent()->position());
        for (int frame = 0; frame < 1 / each.frame; ++frame) {
            box.setPosition(stood + side * blend(0.9f, 0.1f, std::min(float(frame) * each.frame / 0.25f, 1.0f)) +
                            worldUp);
            world().runFrame(each.frame);
            nearest = std::min(nearest, glm::distance(level(figure.position()), level(box.position())));
            nearestWall = std::min(nearestWall, wallAt - figure.position().z);
            const Vec3 was = std::exchange(beside, level(figure.position() - figure.parent()->position()));
            fastest = std::max(fastest, glm::distance(was, beside) / each.frame);
        }
        // Out of the way at a walk, however fast the box comes, with whatever other step it makes in that frame.
        EXPECT_LT(fastest, MakesWay::sideStepPace + 0.05f) << "metres a second beside its walker";
        const float after = glm::distance(level(figure.position()), level(box.position()));
        if (each.wall)
            EXPECT_GT(nearestWall, 0.2f) << "its shoulders kept off the wall";
        else {
            EXPECT_GT(nearest, 0.4f) << "it was only brushed by the box";
            EXPECT_GT(after, 0.55f) << "it stands clear of the box";
        }
    }
}

TEST(MakesWay, SomebodyWhoStandsOnTheSpotIsWaitedForShortOfItButAThingIsEdgedOnto) {
    // Such as the player on the head of the queue, or a shopper at a shelf, or a box left on the floor.
    for (const auto [what, isWalker, isWaitedOut] : whoStands) {
        SCOPED_TRACE(what);
        Engine engine;
        navigation().setArea(Travel::OnFoot, {.patches = {{{-6, -3}, {6, 3}}}});
        const Vec3 spot{3, 0, 0.1f};
        Object* standing = nullptr;
        if (isWalker) {
            standing = addWalker(spot, spot).parent();
        } else {
            standing = &world().add("Standing", {spot});
            standing->add<InTheWay>(isWaitedOut ? 0.36f : 0.32f).isWaitedOut = isWaitedOut;
        }
        // Where the walker stands, rather than where its figure has stepped to.
        const Object& walker = *addWalker({-3, 0, 0}, {3, 0, 0}).parent();
        const auto waitFor = [&](float seconds) {
            float nearest = 8;
            for (int frame = 0; frame < seconds * 60; ++frame) {
                world().runFrame(1.0f / 60);
                nearest = std::min(nearest, glm::distance(level(walker.position()), spot));
            }
            return nearest;
        };
        if (isWalker || isWaitedOut) {
            EXPECT_GT(waitFor(8), 0.6f) << "it waited short of them";
            standing->hide();
            EXPECT_LT(waitFor(3), 0.12f) << "then went on";
        } else {
            EXPECT_LT(waitFor(8), 0.12f) << "it went on after all";
        }
    }
}

TEST(MakesWay, OneWhoEdgesPastAThingStillWalksThroughNobody) {
    // A footway just wide enough for one, with a box in the middle of it, and somebody standing beyond it.
    for (const bool isThePlayer : {true, false}) {
        SCOPED_TRACE(isThePlayer ? "the player" : "another walker");
        Engine engine;
        for (const float z : {-0.9f, 0.9f})
            world().add("Wall", {{0, 1, z}}).add<BoxCollider>(Vec3(12, 2, 0.6f));
        navigation().setArea(Travel::OnFoot, {.patches = {{{-6, -0.6f}, {6, 0.6f}}}});
        world().add("Box", {{0, 0, 0.05f}}).add<InTheWay>(0.32f);
        const Vec3 beyond{0.9f, 0, 0};
        Object* somebody = nullptr;
        if (isThePlayer) {
            somebody = &world().add("Player", {beyond});
            somebody->add<InTheWay>(0.36f).isWaitedOut = true;
        } else {
            somebody = addWalker(beyond, beyond).parent();
        }
        const Object& figure = addWalker({-3, 0, 0}, {4, 0, 0});

        float nearest = 8;
        for (int frame = 0; frame < 10 * 60; ++frame) {
            world().runFrame(1.0f / 60);
            nearest = std::min(nearest, glm::distance(level(figure.position()), beyond));
        }
        EXPECT_GT(nearest, 0.5f);
        EXPECT_GT(figure.position().x, -0.4f) << "it edged up to the box";
        (void)somebody;
    }
}

TEST(MakesWay, NobodyStepsAsideForWhereAnotherWalkersFigureSwingsWhenTheyAreTurned) {
    // One stands stepped aside from a post; another stands a little way off on the other hand. Turned round at once,
    // as a walker is to face its spot on arrival, the first swings its figure over to where the other stands, until
    // it keeps its figure in place; the other, whose turn may come first, must not step aside for that.
    Engine engine;
    navigation().setArea(Travel::OnFoot, {.patches = {{{-6, -3}, {6, 3}}}});
    const Object& other = addWalker({0.9f, 0, 0}, {0.9f, 0, 0});
    Object& turned = *addWalker({}, {}).parent();
    world().add("Post", {{0.1f, 0, 0}}).add<InTheWay>(0.3f);
    for (int frame = 0; frame < 2 * 60; ++frame)
        world().runFrame(1.0f / 60);
    const Vec3 stood = other.position();
    ASSERT_GT(glm::distance(other.position(), turned.child("Figure").position()), 1.2f) << "they stand apart";

    turned.setRotation(euler(0, 180, 0) * turned.rotation());
    float moved = 0;
    for (int frame = 0; frame < 30; ++frame) {
        world().runFrame(1.0f / 60);
        moved = std::max(moved, glm::distance(other.position(), stood));
    }
    EXPECT_LT(moved, 0.005f);
}

TEST(MakesWay, AFigureStandingAsideComesBackToItsPlaceRoundWhatIsBetween) {
    // Such as a shopper at the till whose figure stepped aside to pass a box on the floor: the straight way back
    // runs through the box, or through somebody standing there, but the spot itself is clear of them.
    for (const auto [what, isWalker, isWaitedOut] : whoStands) {
        SCOPED_TRACE(what);
        Engine engine;
        navigation().setArea(Travel::OnFoot, {.patches = {{{-6, -3}, {6, 3}}}});
        const Object& figure = addWalker({}, {});
        ASSERT_NO_FATAL_FAILURE(pushAsideByWhatThenGoes(figure));

        const Vec3 between{0.5f, 0, 0.45f};
        const Object* standing = nullptr;
        if (isWalker) {
            standing = &addWalker(between, between);
        } else {
            Object& thing = world().add("Standing", {between});
            thing.add<InTheWay>(isWaitedOut ? 0.36f : 0.32f).isWaitedOut = isWaitedOut;
            standing = &thing;
        }
        float nearest = 8;
        for (int frame = 0; frame < 3 * 60; ++frame) {
            world().runFrame(1.0f / 60);
            nearest = std::min(nearest, glm::distance(level(figure.position()), level(standing->position())));
        }
        EXPECT_LT(glm::length(level(figure.position())), 0.03f) << "it came back";
        EXPECT_GT(nearest, 0.48f) << "and kept apart";
    }
}

TEST(MakesWay, AFigureGoingRoundSomethingToItsPlaceKeepsItsShouldersOffAWall) {
    // The way round the box is on the side of a counter, closer to it than the shoulders can go.
    Engine engine;
    world().add("Counter", {{0, 0.45f, -0.65f}}).add<BoxCollider>(Vec3(4, 0.9f, 0.6f));
    navigation().setArea(Travel::OnFoot, {.patches = {{{-6, -0.35f}, {6, 3}}}});
    const Object& figure = addWalker({}, {});
    ASSERT_NO_FATAL_FAILURE(pushAsideByWhatThenGoes(figure));
    world().add("Box", {{0.55f, 0, 0.3f}}).add<InTheWay>(0.32f);

    float nearest = 8;
    for (int frame = 0; frame < 3 * 60; ++frame) {
        world().runFrame(1.0f / 60);
        nearest = std::min(nearest, figure.position().z + 0.35f);
    }
    EXPECT_GT(nearest, 0.2f);
}

TEST(MakesWay, AFigureComesRoundAfterItsWalkerIsTurnedOnItsSpot) {
    // As a walker is turned at once to face its spot on arrival, or a shopper to face the till.
    Engine engine;
    navigation().setArea(Travel::OnFoot, {.patches = {{{-6, -3}, {6, 3}}}});
    const Object& figure = addWalker({}, {});
    Object& walker = *figure.parent();
    world().runFrame(1.0f / 60);
    walker.setRotation(euler(0, 90, 0) * walker.rotation());
    for (int frame = 0; frame < 60; ++frame)
        world().runFrame(1.0f / 60);
    EXPECT_GT(glm::dot(figure.forward(), walker.forward()), 0.999f);
    EXPECT_LT(glm::length(level(figure.position())), 0.01f);
}

TEST(MakesWay, AWalkerHeldBackWalksAtFullPaceOnceItIsSwitchedOff) {
    Engine engine;
    for (const float z : {-0.9f, 0.9f})
        world().add("Wall", {{0, 1, z}}).add<BoxCollider>(Vec3(12, 2, 0.6f));
    navigation().setArea(Travel::OnFoot, {.patches = {{{-6, -0.6f}, {6, 0.6f}}}});
    world().add("Standing", {{0, 0, 0.05f}}).add<InTheWay>(0.38f);
    Object& walker = *addWalker({-3, 0, 0}, {4, 0, 0}).parent();
    auto& agent = walker.get<Agent>();
    for (int frame = 0; frame < 2 * 60 && agent.allowedShare == 1; ++frame)
        world().runFrame(1.0f / 60);
    ASSERT_LT(agent.allowedShare, 1) << "it was held back";
    walker.get<MakesWay>().setEnabled(false);
    world().runFrame(1.0f / 60);
    EXPECT_EQ(agent.allowedShare, 1);
}

TEST(MakesWay, AThickCrowdOnAFootwayStrewnWithParcelsGetsByWithoutWalkingThroughAnybody) {
    // Five one way and four the other on a narrow footway, three parcels about its middle: many stand aside for the
    // same one at once, in each other's way, and some stand still ahead of one going their own way.
    constexpr float width = 2.4f;
    Engine engine;
    for (const float z : {-width / 2 - 0.3f, width / 2 + 0.3f})
        world().add("Wall", {{0, 1, z}}).add<BoxCollider>(Vec3(40, 2, 0.6f));
    navigation().setArea(Travel::OnFoot, {.patches = {{{-18, -width / 2}, {18, width / 2}}}});
    for (const Vec3& at : {Vec3{-1, 0, -0.1f}, Vec3{-0.4f, 0, -0.2f}, Vec3{0.4f, 0, 0.05f}})
        world().add("Parcel", {at}).add<InTheWay>(0.32f).isSteppedOver = true;
    std::vector<Walker> walkers;
    for (int i = 0; i < 5; ++i) {
        const float behind = 0.9f * float(i), side = float(i % 3 - 1) * 0.2f;
        const Vec3 east{14 + behind, 0, side}, west{-14 - behind, 0, -side};
        walkers.push_back({&addWalker({-3 - behind, 0, side}, east), east});
        if (i < 4)
            walkers.push_back({&addWalker({3 + behind, 0, -side}, west), west});
    }

    const float nearest = nearestWhilePlaying(walkers, 60);
    EXPECT_GT(nearest, 0.46f);
    expectEachWhereItWasGoing(walkers);
}

TEST(MakesWay, ACrowdTooTightToMakeRoomUnwindsWithoutWalkingThroughAnybody) {
    // Six each way, close behind one another and spread across the way, on a footway too narrow for all who must
    // stand aside to find room where they stand: between two walls, and along one wall beside an open kerb. In slow
    // frames a step aside is long, and the others come a long way on while it is made.
    struct Case {
        const char* what;
        float width, apart;
        std::vector<float> walls;
        float frame, nearestAllowed;
    };
    for (const auto& [what, width, apart, walls, frame, nearestAllowed] :
         {Case{"between two walls", 2.4f, 0.75f, {-1.5f, 1.5f}, 1.0f / 60, 0.46f},
          Case{"along one wall", 2, 0.9f, {1.3f}, 1.0f / 60, 0.46f},
          Case{"between two walls, in slow frames", 2, 0.6f, {-1.3f, 1.3f}, 0.1f, 0.3f}}) {
        SCOPED_TRACE(what);
        Engine engine;
        for (const float z : walls)
            world().add("Wall", {{0, 1, z}}).add<BoxCollider>(Vec3(50, 2, 0.6f));
        navigation().setArea(Travel::OnFoot, {.patches = {{{-24, -width / 2}, {24, width / 2}}}});
        struct Walker {
            const Object* figure;
            Vec3 goal;
            Vec3 stoodAt{};
            float stood = 0;
        };
        std::vector<Walker> walkers;
        for (int i = 0; i < 6; ++i) {
            const float behind = apart * float(i);
            const float side = float((i + 1) % 3 - 1) * 0.3f, otherSide = float(1 - (2 * i + 1) % 3) * 0.3f;
            // Those behind stop sooner, so that nobody has to get past one who has got where they were going.
            const Vec3 east{18 - float(i), 0, side}, west{-18 + float(i), 0, otherSide};
            walkers.push_back({&addWalker({-2 - behind, 0, side}, east), east});
            walkers.push_back({&addWalker({2.1f + behind, 0, otherSide}, west), west});
        }

        float nearest = 8, longestStill = 0;
        for (float played = 0; played < 60; played += frame) {
            world().runFrame(frame);
            for (std::size_t i = 0; i < walkers.size(); ++i) {
                Walker& walker = walkers[i];
                const Vec3 at = level(walker.figure->position());
                for (std::size_t j = i + 1; j < walkers.size(); ++j)
                    nearest = std::min(nearest, glm::distance(at, level(walkers[j].figure->position())));
                // Standing short of where it goes, aside or held up.
                if (glm::distance(at, walker.stoodAt) > 0.05f || glm::distance(at, walker.goal) < 0.05f) {
                    walker.stoodAt = at;
                    walker.stood = 0;
                } else
                    longestStill = std::max(longestStill, walker.stood += frame);
            }
        }
        EXPECT_GT(nearest, nearestAllowed) << "nobody walks through anybody";
        EXPECT_LT(longestStill, 10) << "nobody stands for long";
        for (const Walker& walker : walkers)
            EXPECT_LT(glm::distance(level(walker.figure->position()), walker.goal), 0.05f);
    }
}

TEST(MakesWay, ThoseWhoMeetInAPassageTooNarrowForTwoGetByAsTheLaterBacksOutOfIt) {
    // A passage between two walls, too narrow for two to pass, between open ground at either end: one comes each
    // way, and then two.
    for (const int each : {1, 2}) {
        SCOPED_TRACE(each);
        Engine engine;
        for (const float z : {-0.9f, 0.9f})
            world().add("Wall", {{0, 1, z}}).add<BoxCollider>(Vec3(16, 2, 0.6f));
        navigation().setArea(Travel::OnFoot,
                             {.patches = {{{-8, -0.6f}, {8, 0.6f}}, {{-16, -3}, {-8, 3}}, {{8, -3}, {16, 3}}}});
        std::vector<Walker> walkers;
        for (int i = 0; i < each; ++i) {
            const Vec3 east{14 - float(i), 0, 0}, west{-14 + float(i), 0, 0.05f};
            walkers.push_back({&addWalker({-3 - 0.9f * float(i), 0, 0}, east), east});
            walkers.push_back({&addWalker({3 + 0.9f * float(i), 0, 0.05f}, west), west});
        }

        const float nearest = nearestWhilePlaying(walkers, 150);
        EXPECT_GT(nearest, 0.46f);
        expectEachWhereItWasGoing(walkers);
    }
}

TEST(MakesWay, PassersByFromBothEndsKeepComingPastAPileOfParcelsAndAllGetBy) {
    // A pavement with parcels piled about the middle of the line that everybody walks on, and somebody setting out
    // from one end or the other every two seconds for a minute: those who meet there must not jam for good. Each
    // goes out of the way at the far end, as passers-by do.
    constexpr float width = 3.4f;
    Engine engine;
    for (const float z : {-width / 2 - 0.3f, width / 2 + 0.3f})
        world().add("Wall", {{0, 1, z}}).add<BoxCollider>(Vec3(80, 2, 0.6f));
    navigation().setArea(Travel::OnFoot, {.patches = {{{-40, -width / 2}, {40, width / 2}}}});
    for (const Vec3& at : {Vec3{-0.4f, 0, 0.1f}, Vec3{0.3f, 0, -0.1f}, Vec3{0.1f, 0, 0.55f}, Vec3{1.2f, 0, -0.3f}})
        world().add("Parcel", {at}).add<InTheWay>(0.32f).isSteppedOver = true;
    struct Walker {
        Object* figure;
        Vec3 goal;
    };
    std::vector<Walker> walkers;
    int due = 0, setOut = 0, gotBy = 0;
    float nearest = 8;
    for (int frame = 0; frame < 150 * 60; ++frame) {
        if (frame % 120 == 0 && due < 30)
            ++due;
        // Nobody comes out inside one who walks by there on the way to the far end: the next sets out once that one
        // has gone by.
        const float hand = setOut % 2 ? -1.0f : 1.0f;
        const Vec3 start{-hand * 14, 0, 0};
        if (setOut < due &&
            std::ranges::none_of(
                walkers,
                [&](const Walker& walker) { return glm::distance(level(walker.figure->position()), start) < 0.6f; })) {
            ++setOut;
            const Vec3 goal{hand * 16, 0, 0};
            walkers.push_back({&addWalker(start, goal), goal});
        }
        world().runFrame(1.0f / 60);
        for (std::size_t i = 0; i < walkers.size(); ++i)
            for (std::size_t j = i + 1; j < walkers.size(); ++j)
                nearest = std::min(
                    nearest, glm::distance(level(walkers[i].figure->position()), level(walkers[j].figure->position())));
        std::erase_if(walkers, [&](const Walker& walker) {
            if (glm::distance(level(walker.figure->position()), walker.goal) > 0.05f)
                return false;
            walker.figure->parent()->destroy();
            ++gotBy;
            return true;
        });
    }
    EXPECT_GT(nearest, 0.46f);
    EXPECT_EQ(setOut, 30);
    EXPECT_EQ(gotBy, setOut);
}

TEST(MakesWay, OneWhoCannotGetOutOfTheWayOfAnEarlierWalkerIsLetByInTheEndWhereThatOneHasRoomToStandAside) {
    // A footway just wide enough for one opens out on one side, where parcels lie. The one who set out first comes
    // to where it opens out as the other, in the narrow part, stands aside for it but has no room to do so: neither
    // can pass as long as the first insists on going first, but the first may stand aside over the parcels.
    Engine engine;
    world().add("Wall", {{0, 1, 0.9f}}).add<BoxCollider>(Vec3(16, 2, 0.6f));
    world().add("Wall", {{4, 1, -0.9f}}).add<BoxCollider>(Vec3(6, 2, 0.6f));
    world().add("Wall", {{-3, 1, -2.3f}}).add<BoxCollider>(Vec3(8, 2, 0.6f));
    navigation().setArea(Travel::OnFoot, {.patches = {{{-7, -2}, {1, 0.6f}}, {{1, -0.6f}, {7, 0.6f}}}});
    for (const float x : {0.5f, -0.2f, -0.9f})
        world().add("Parcel", {{x, 0, -0.8f}}).add<InTheWay>(0.32f).isSteppedOver = true;
    const Vec3 east{6, 0, 0}, west{-6, 0, 0};
    const Object& first = addWalker({-4.4f, 0, 0}, east);
    // Carrying something wide, which the first stops further short of.
    Object& later = addWalker({5.6f, 0, 0}, west);
    later.get<InTheWay>().radius = 0.45f;

    float nearest = 8;
    for (int frame = 0; frame < 60 * 60; ++frame) {
        world().runFrame(1.0f / 60);
        nearest = std::min(nearest, glm::distance(level(first.position()), level(later.position())));
    }
    EXPECT_GT(nearest, 0.46f);
    EXPECT_LT(glm::distance(level(first.position()), east), 0.05f);
    EXPECT_LT(glm::distance(level(later.position()), west), 0.05f);
}

TEST(MakesWay, TheNextInTheQueueComesToTheTillAsTheOneServedLeavesWhateverStandsBy) {
    // The one served turns from the counter and walks off towards the door as the queue moves up behind them, on the
    // same line, with somebody or something standing by: those who step aside meet, and one giving way may find no
    // room to stand aside between the counter and the other.
    struct Case {
        const char* what;
        Vec3 at;
        enum { Nothing, Thing, Player, Shopper } kind;
    };
    for (const auto& [what, at, kind] :
         {Case{"nothing", {}, Case::Nothing}, Case{"something standing", {3.1f, 0, 2.4f}, Case::Thing},
          Case{"the player", {3.7f, 0, 3.2f}, Case::Player},
          Case{"a shopper on their spot", {3.7f, 0, 3.6f}, Case::Shopper}}) {
        SCOPED_TRACE(what);
        Engine engine;
        world().add("Counter", {{4.45f, 0.45f, 4.5f}}).add<BoxCollider>(Vec3(4.1f, 0.9f, 0.8f));
        navigation().setArea(Travel::OnFoot, {.patches = {{{-2, 0}, {6.2f, 3.8f}}}});
        const Vec3 lanes[] = {{4.4f, 0, 3.74f}, {5.2f, 0, 2.9f}, {5.5f, 0, 1.95f}}, door{1, 0, 1.2f};
        const auto walker = [](Vec3 from, float yaw, Vec3 to, float speed) -> const Object& {
            const Object& figure = addWalker(from, to);
            figure.parent()->setRotation(euler(0, yaw, 0));
            figure.parent()->get<Agent>().speed = speed;
            return figure;
        };
        std::vector<const Object*> people{&walker(lanes[1], 325, lanes[0], 1.8f), &walker(lanes[0], 0, door, 2),
                                          &walker(lanes[2], 340, lanes[1], 1.8f)};
        const Object& next = *people[0];
        if (kind == Case::Shopper)
            people.push_back(&addWalker(at, at));
        else if (kind != Case::Nothing)
            world().add("Standing", {at}).add<InTheWay>(kind == Case::Player ? 0.36f : 0.32f).isWaitedOut =
                kind == Case::Player;

        float nearest = 8;
        for (int frame = 0; frame < 15 * 60; ++frame) {
            world().runFrame(1.0f / 60);
            for (std::size_t i = 0; i < people.size(); ++i)
                for (std::size_t j = 0; j < i; ++j)
                    nearest =
                        std::min(nearest, glm::distance(level(people[i]->position()), level(people[j]->position())));
        }
        EXPECT_LT(glm::distance(level(next.parent()->position()), lanes[0]), 0.05f) << "the next came to the till";
        EXPECT_LT(glm::distance(level(next.position()), lanes[0]), 0.05f) << "and stands there";
        EXPECT_LT(glm::distance(level(people[2]->position()), lanes[1]), 0.05f) << "the one behind moved up";
        EXPECT_LT(glm::distance(level(people[1]->position()), door), 0.05f) << "the one served went";
        EXPECT_GT(nearest, 0.46f) << "through nobody";
    }
}

TEST(MakesWay, OneComingToAGapInTheQueueGoesInLineBetweenThoseOnEitherHand) {
    // Those before and behind the gap stand on their spots, one on either hand of the way into it: stepping aside to
    // pass both on one side would take the figure into one of them.
    const Vec3 lanes[] = {{5.2f, 0, 2.9f}, {5.5f, 0, 1.95f}, {4.9f, 0, 1.15f}, {3.9f, 0, 1.1f}};
    for (const Vec3& from : {Vec3{3, 0, 3.5f}, Vec3{3.75f, 0, 2.7f}, Vec3{4, 0, 3.5f}}) {
        SCOPED_TRACE(from.x);
        Engine engine;
        world().add("Counter", {{4.45f, 0.45f, 4.5f}}).add<BoxCollider>(Vec3(4.1f, 0.9f, 0.8f));
        navigation().setArea(Travel::OnFoot, {.patches = {{{-2, 0}, {6.2f, 3.8f}}}});
        const Vec3 gap = lanes[2];
        const Object& coming = addWalker(from, gap);
        std::vector<const Object*> standing;
        for (const Vec3& lane : {lanes[0], lanes[1], lanes[3]})
            standing.push_back(&addWalker(lane, lane));

        float nearest = 8;
        for (int frame = 0; frame < 6 * 60; ++frame) {
            world().runFrame(1.0f / 60);
            for (const Object* other : standing)
                nearest = std::min(nearest, glm::distance(level(coming.position()), level(other->position())));
        }
        EXPECT_LT(glm::distance(level(coming.parent()->position()), gap), 0.05f);
        EXPECT_LT(glm::distance(level(coming.position()), gap), 0.05f);
        EXPECT_GT(nearest, 0.46f);
    }
}

/// Plays on for that long in frames of that length, and tells by how much, at most, a figure went faster over the
/// ground in a frame than its walker did.
float fastestBesideItsWalker(const std::vector<const Object*>& figures, float seconds, float frame = 1.0f / 60) {
    std::vector<std::pair<Vec3, Vec3>> was;
    for (const Object* figure : figures)
        was.emplace_back(level(figure->position()), level(figure->parent()->position()));
    float fastest = 0;
    for (float played = 0; played < seconds; played += frame) {
        world().runFrame(frame);
        for (std::size_t i = 0; i < figures.size(); ++i) {
            const std::pair now{level(figures[i]->position()), level(figures[i]->parent()->position())};
            const auto [figureWas, walkerWas] = std::exchange(was[i], now);
            fastest =
                std::max(fastest, (glm::distance(now.first, figureWas) - glm::distance(now.second, walkerWas)) / frame);
        }
    }
    return fastest;
}

TEST(MakesWay, AFigureGoesNoFasterThanABriskWalkBesideItsWalkerHoweverFarItHasToGo) {
    constexpr float brisk = MakesWay::sideStepPace + 0.01f;
    for (const float frame : {1.0f / 60, 1.0f / 20}) {
        SCOPED_TRACE(frame);
        {
            SCOPED_TRACE("pushed a long way aside on its spot, by something that then goes");
            Engine engine;
            navigation().setArea(Travel::OnFoot, {.patches = {{{-6, -3}, {6, 3}}}});
            const Object& figure = addWalker({}, {});
            ASSERT_NO_FATAL_FAILURE(pushAsideByWhatThenGoes(figure));
            EXPECT_LT(fastestBesideItsWalker({&figure}, 3, frame), brisk);
            EXPECT_LT(glm::length(level(figure.position())), 0.03f) << "it came back";
        }
        {
            SCOPED_TRACE("stepping wide round something across its way, which goes as it draws level");
            Engine engine;
            navigation().setArea(Travel::OnFoot, {.patches = {{{-8, -3}, {8, 3}}}});
            Object& wide = world().add("Wide", {{0, 0, 0.1f}});
            wide.add<InTheWay>(0.8f);
            const Vec3 east{6, 0, 0};
            const Object& figure = addWalker({-4, 0, 0}, east);
            float fastest = 0;
            for (int frames = 0; figure.parent()->position().x < -0.3f && frames < 600; ++frames)
                fastest = std::max(fastest, fastestBesideItsWalker({&figure}, frame, frame));
            EXPECT_GT(std::abs(figure.localPosition().x), 0.9f) << "it stepped wide";
            wide.hide();
            fastest = std::max(fastest, fastestBesideItsWalker({&figure}, 6, frame));
            EXPECT_LT(fastest, brisk);
            EXPECT_LT(glm::distance(level(figure.position()), east), 0.05f);
        }
        {
            SCOPED_TRACE("giving way in a crowd on a narrow footway");
            Engine engine;
            for (const float z : {-1.5f, 1.5f})
                world().add("Wall", {{0, 1, z}}).add<BoxCollider>(Vec3(24, 2, 0.6f));
            navigation().setArea(Travel::OnFoot, {.patches = {{{-10, -1.2f}, {10, 1.2f}}}});
            std::vector<const Object*> figures;
            for (int i = 0; i < 3; ++i) {
                const float behind = 0.9f * float(i), side = i % 2 ? 0.15f : -0.1f;
                figures.push_back(&addWalker({-3 - behind, 0, side}, {7 + behind, 0, side}));
                figures.push_back(&addWalker({3 + behind, 0, -side}, {-7 - behind, 0, -side}));
            }
            EXPECT_LT(fastestBesideItsWalker(figures, 20, frame), brisk);
        }
    }
}

} // namespace
} // namespace pantry
