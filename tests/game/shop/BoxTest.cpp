/*
 * Plays through the life of a parcel in a running shop: spawning, being offered, carried,
 * unpacked, thrown and binned. A test opens the shop with a lambda that writes the saved counts
 * beforehand, since parcels are spawned from those counts. It then walks, turns and taps as a
 * player would, lets time pass so that physics and buttons catch up, and checks the HUD, the saved
 * counts or the box itself. Some steps call a box's methods or click a button directly, to try
 * what the screen would not offer at that moment. Geometric helpers measure how deep a carried box
 * reaches into the shelves.
 */
#include "content/scenes/ShopPlan.h"
#include "content/scenes/TownPlan.h"
#include "content/tuning/Catalogue.h"
#include "engine/navigation/Agent.h"
#include "engine/navigation/MakesWay.h"
#include "engine/physics/Collider.h"
#include "game/player/Characters.h"
#include "game/shop/ItemBox.h"
#include "game/shop/OnScreenView.h"
#include "game/shop/RaycastController.h"
#include "game/shop/ShopTest.h"
#include "game/state/GameEvents.h"

namespace pantry {
namespace {

using enum ShopItem;
// Both helpers end with a wait, so the box has settled and the buttons are up to date when a test
// reads them.
struct BoxTest : ShopTest {
    /// The one box of flour in a new shop, come to rest on the floor at `lying`.
    BoxHandler& flourBoxLyingAt(Vec3 lying) {
        open([] { prefs().setInt("Flour", 1); });
        BoxHandler& box = *parcelsOf(Flour).at(0);
        // The box is set 0.3 m above its place and its motion stopped, so that it drops straight
        // down instead of starting inside the floor.
        box.object().setPose(poseAt(lying + worldUp * 0.3f, 0));
        box.object().get<Body>().stop();
        player.wait(1);
        return box;
    }
    /// Stands 1.3 m before a box lying at `lying`, looking at it.
    void standBefore(Vec3 lying) {
        // The walk may end up to 0.12 m off, so the yaw below is worked out from where the player
        // really stands.
        walkTo(player, standingPlaceNear(lying - worldForward * 1.3f), {.within = 0.12f});
        turnView(player, yawOf(level(lying - walker().position())), 10);
        player.wait(0.3f);
    }
};

TEST_F(BoxTest, EveryProductIsCountedUnderOneNameAndABoxLowersTheCountOnce) {
    open();
    for (const auto& line : tuning::products) {
        // Saving twice makes the count 2 for each product, which leaves one over after a single
        // box has been opened up for use.
        manager().SaveParcel(entry(line.kind).Name);
        manager().SaveParcel(entry(line.kind).Name);
    }
    // A name that is not in the catalogue must spawn nothing.
    manager().SpawnProduct("Caviar");
    EXPECT_TRUE(parcelsOf().empty());

    // The saved counts turn into parcels on this launch.
    launchIntoShop(player);
    for (const auto& line : tuning::products) {
        ASSERT_EQ(parcelsOf(line.kind).size(), 2u) << line.name;
        BoxHandler& box = pickUp(line.kind);
        // The box is thrown, taken up and thrown again, yet the count must go from 2 to 1 and no
        // further.
        box.OnThrow();
        box.OnPickBox();
        box.OnThrow();
        EXPECT_EQ(prefs().getInt(line.name), 1) << line.name;
    }
}

TEST_F(BoxTest, ParcelsSpreadOverTheDropPointsSoNoPileOutgrowsAReach) {
    open([] { prefs().setInt("Flour", 20); });
    const auto& points = manager().dliveryPOs;
    for (const Ref<Object>& point : points) {
        // Counts the boxes within half a metre of the point on the ground plan, so stacked boxes
        // belong to the pile whatever their height.
        const auto pile = std::ranges::count_if(parcelsOf(Flour), [&](const BoxHandler* box) {
            return glm::distance(level(box->object().position()), level(point->position())) < 0.5f;
        });
        // The division rounds up: with three points, 22 / 3 gives a limit of 7. The casts keep the
        // comparison between signed numbers.
        EXPECT_LE(pile, int(20 + points.size() - 1) / int(points.size())) << "the piles differ by one at most";
    }
}

TEST_F(BoxTest, OneBoxIsCarriedAtATimeAndAShutOneGivesNothing) {
    open([] { prefs().setInt("Flour", 2); });
    BoxHandler& box = pickUp(Flour);
    // With one box in hand, the attempt on the second returns that box still lying there.
    EXPECT_FALSE(pickUp(Flour).isPickup);

    faceShelf(player, pantryShelf());
    player.tap(hud().btn_Close);
    // Calls the placing directly, past the hidden button, to show that the shut box itself
    // refuses.
    box.object().get<ItemBox>().OnItemPlace();
    player.frame();
    EXPECT_FALSE(hud().btn_Place->isShown());
    EXPECT_EQ(unitsInStock(), 0);

    player.tap(hud().btn_Open);
    // Once the box is open, the view is moved until the shelf accepts it, which shows that being
    // shut was the sole obstacle.
    lookAt(player, pantryShelf().object(), [] { return hud().btn_Place->isShown(); });
    EXPECT_TRUE(hud().btn_Place->isShown());
}

TEST_F(BoxTest, ABoxThatLandsOnTheBinOrIsSqueezedIntoAWallCanBePickedUp) {
    open([] { prefs().setInt("Flour", 1); });
    // The places are the middle of the bin, a point 0.45 m behind its front reference, and a spot
    // at a wall.
    for (const Vec3& place : {shopPlan::bin.position, shopPlan::bin.inFront(-0.45f), Vec3(-6.62f, 0.46f, 3.02f)}) {
        BoxHandler& box = pickUp(Flour);
        box.OnThrow();
        player.wait(0.5f);
        // Dropped from 1.4 m above with its motion stopped, so that it lands on the place and not
        // beside it.
        box.object().setPose(poseAt(place + worldUp * 1.4f, shopPlan::bin.yaw));
        box.object().get<Body>().stop();
        player.wait(2);
        // Throwing it again frees the hands, so that the next round can pick up the same box.
        fetchBox(player).OnThrow();
    }
}

TEST_F(BoxTest, ALooseBoxIsOfferedToSomeoneWhoStandsAtItWhicheverWayTheyLook) {
    const Vec3 lying{-2, 0, 3};
    BoxHandler& box = flourBoxLyingAt(lying);
    const struct {
        float away; ///< Metres from the box, on the side nearer the door.
        float turn; ///< Degrees the view turns from facing the box.
        // Whether the pick button should be shown from this stand. At 0.7 m it is shown at any
        // turn, at 1.2 m when facing the box, and at 3.5 m looking aside it is not.
        bool offered;
    } stands[] = {{0.7f, 0, true}, {0.7f, 90, true}, {0.7f, 180, true}, {1.2f, 0, true}, {3.5f, 90, false}};
    for (const auto& stand : stands) {
        walkTo(player, standingPlaceNear(lying - worldForward * stand.away), {.within = 0.12f});
        // The turn is added to the true direction of the box, so an error in walking does not
        // change the angle being tested.
        turnView(player, yawOf(level(lying - walker().position())) + stand.turn, 10);
        player.wait(0.3f);
        EXPECT_EQ(hud().btn_Pick->isShown(), stand.offered)
            << stand.away << " m away, looking " << stand.turn << " degrees aside; at "
            << glm::length(level(box.object().position() - walker().position()));
    }
}

TEST_F(BoxTest, ABoxIsNotLiftedThroughSomebodyWhoStandsBetweenItAndTheHands) {
    const Vec3 lying{-2, 0, 3};
    BoxHandler& box = flourBoxLyingAt(lying);
    standBefore(lying);
    ASSERT_TRUE(hud().btn_Pick->isShown()) << "it is offered";

    // A walker who has stopped between the two, as one does who waits for the player to get out of the way.
    const Vec3 between = blend(level(lying), level(walker().position()), 0.45f);
    Object& somebody = world().add("Somebody", poseAt(between, 90));
    Object& figure = somebody.addChild("Figure");
    // The figure carries the obstacle, and MakesWay ties it to the agent that walks.
    figure.add<InTheWay>(0.3f);
    somebody.add<MakesWay>(somebody.add<Agent>(), figure);
    player.wait(0.3f);
    EXPECT_FALSE(hud().btn_Pick->isShown()) << "nor offered through them";
    // A tap on the box takes a different route from the button, so it has to be refused
    // separately.
    tapThing(player, box.object());
    EXPECT_FALSE(box.isPickup) << "nor taken up by a tap";

    // Nothing but the person has changed, so the returning offer shows that they were what blocked
    // it.
    somebody.hide();
    player.wait(0.3f);
    EXPECT_TRUE(hud().btn_Pick->isShown()) << "but offered again once they have gone";
}

TEST_F(BoxTest, ABoxBeyondTheShopWindowIsNeitherOfferedNorTakenFromInside) {
    // On the pavement where parcels are dropped, and pushed up against the glass, within touching reach of
    // someone inside; each looked at from just inside the window, down through it, and then from the pavement.
    const struct {
        // Where the box lies, and the two places from which it is looked at.
        Vec3 lying, inside, outside;
    } places[] = {{townPlan::dropPoints[1], {1.65f, 0, 0.6f}, {1.65f, 0, -0.5f}},
                  {{2.5f, 0, -0.32f}, {2.5f, 0, 0.5f}, {3.3f, 0, -0.4f}}};
    for (const auto& place : places) {
        // Opens a new shop for each place, so that a box moved in the first round does not affect
        // the second.
        BoxHandler& box = flourBoxLyingAt(place.lying);
        // The inside stand comes first, because the outside one picks up the box and moves it.
        for (const auto& [stand, outside] : {std::pair{place.inside, false}, {place.outside, true}}) {
            walkTo(player, standingPlaceNear(stand), {.within = 0.12f});
            // Read after the box has come to rest, as it may have rolled or slid from where it was
            // dropped.
            const Vec3 at = box.object().position();
            // A steep and a shallow look pass through different parts of the window front, and
            // neither may change the answer.
            for (const float pitch : {25.f, 10.f}) {
                turnView(player, yawOf(level(at - walker().position())), pitch);
                player.wait(0.3f);
                EXPECT_EQ(hud().btn_Pick->isShown(), outside)
                    << "from " << walker().position().x << ", " << walker().position().z << " at pitch " << pitch;
            }
            if (outside) {
                // From the pavement the same box can be taken, so it is the glass that prevents it
                // from inside.
                player.tap(hud().btn_Pick);
                EXPECT_TRUE(box.isPickup);
                box.OnThrow();
                continue;
            }
            // A box with no outline on the screen gives a tap nothing to hit.
            if (shapeOnScreen(player, box.object()).empty())
                continue; // Below the sill.
            tapThing(player, box.object());
            player.wait(0.1f);
            EXPECT_FALSE(box.isPickup) << "nor taken up by a tap from " << walker().position().z;
            EXPECT_TRUE(player.reads("Behind the glass")) << "which says why";
            player.wait(3);
        }
    }
}

TEST_F(BoxTest, WalkersStepOverABoxReachedForAndOneSwayingBesideItsWayKeepsItsOfferAwayUntilClearlyOut) {
    const Vec3 lying{-2, 0, 3};
    BoxHandler& box = flourBoxLyingAt(lying);
    standBefore(lying);
    ASSERT_TRUE(hud().btn_Pick->isShown()) << "it is offered";

    // Beside the middle of the way from the box to the hands, this far off it.
    const auto besideTheWay = [&](float off) {
        const Vec3 from = level(box.object().position());
        const Vec3 way = level(GameManager::Instance->holdPoint().position()) - from;
        // Turning the way by a quarter gives the sideways direction. A way of (0, 0, -1.3) gives
        // (1, 0, 0), so an offset of 0.7 lies 0.7 m towards +x.
        return from + way * 0.5f + normalizedOrZero(Vec3{-way.z, 0, way.x}) * off;
    };
    Object& somebody = world().add("Somebody", poseAt(besideTheWay(0.7f), 90));
    Object& figure = somebody.addChild("Figure");
    figure.add<InTheWay>(0.3f);
    somebody.add<MakesWay>(somebody.add<Agent>(), figure);
    player.wait(0.3f);
    EXPECT_TRUE(hud().btn_Pick->isShown()) << "offered past somebody who stands well aside";
    EXPECT_TRUE(box.object().get<InTheWay>().isReachedFor) << "and walkers step over it rather than stop before it";

    // The range from 0.52 to 0.58 occurs twice with opposite answers: an offer once lost stays
    // away there, and one once regained stays. Losing it takes less than 0.52 m, and regaining it
    // more than 0.58 m. Without this gap the button would flicker as somebody sways. The order of
    // the rows therefore matters.
    const struct {
        float near, far; ///< Metres off the way, swayed between frame by frame.
        bool offered;
    } sways[] = {{0.45f, 0.53f, false}, {0.52f, 0.58f, false}, {0.62f, 0.66f, true}, {0.52f, 0.58f, true}};
    for (const auto& sway : sways) {
        for (int frame = 0; frame < 40; ++frame) {
            // Every third frame is at the far end and the two others at the near end, so the
            // person crosses the range again and again.
            somebody.setPosition(besideTheWay(frame % 3 == 0 ? sway.far : sway.near));
            player.frame();
            // The first 20 frames let the offer change over from the previous row; from then on it
            // must hold in every frame.
            if (frame >= 20)
                ASSERT_EQ(hud().btn_Pick->isShown(), sway.offered)
                    << "swaying " << sway.near << " to " << sway.far << " m off the way, frame " << frame;
        }
    }
    somebody.hide();
    // Moves out of reach and looks aside, so that the box is no longer reached for.
    walkTo(player, standingPlaceNear(lying - worldForward * 3.5f), {.within = 0.12f});
    turnView(player, yawOf(level(lying - walker().position())) + 90, 10);
    player.wait(0.3f);
    EXPECT_FALSE(box.object().get<InTheWay>().isReachedFor) << "left lying, it is in the way again";
}

TEST_F(BoxTest, ABinnedBoxCannotBeCaughtAndLeavesTheNextOneItsButtons) {
    open([] { prefs().setInt("Flour", 2); });
    // Held as a Ref because the box is destroyed in the bin, and the test later asks whether it
    // has gone.
    const Ref<BoxHandler> empty = pickUp(Flour);
    unpackBox(player);
    // Thrown away from the bin, the empty box stays in the world and the advice appears.
    hud().btn_Throw->click();
    player.wait(2.1f);
    EXPECT_TRUE(player.reads("Throw empty box in dustbin"));

    empty->OnPickBox();
    faceBin(player);
    hud().btn_Throw->click();
    // The box is already on its way into the bin. Taking it up now must leave the hands free, or
    // the next box could not be carried.
    empty->OnPickBox();
    EXPECT_FALSE(GameEvents::isHoldingItem);

    BoxHandler& next = pickUp(Flour);
    // Gives the binned box time to disappear before the reference is tested.
    player.wait(0.5f);
    EXPECT_FALSE(empty);
    // The advice must not return for a box that has been binned.
    EXPECT_FALSE(player.reads("Throw empty box in dustbin"));

    player.tap(hud().btn_Throw); // At the bin, which takes no full box.
    player.wait(1);
    EXPECT_FALSE(next.isPickup);
    // The full box was put down and not thrown away, so it still counts as a parcel.
    EXPECT_EQ(parcelsOf(Flour).size(), 1u);
}

// Left staring at the ceiling or the floor, with its back to the bin, the view is brought level as it looks round.
TEST_F(BoxTest, AViewTurnedAwayAndUpOrDownStillFindsTheBin) {
    open([] {
        // The character is chosen before the shop opens, so the shop starts in first person.
        setSelectedCharacter(firstPersonCharacter);
        prefs().setInt("Flour", 1);
    });
    pickUp(Flour);
    unpackBox(player);
    // Both extremes start from the same spot, with the empty box still in hand.
    for (const float downwards : {-60.0f, 60.0f}) {
        SCOPED_TRACE(testing::Message() << "looking " << downwards << " degrees down");
        walkTo(player, shopPlan::bin.inFront(1.9f));
        turnView(player, shopPlan::bin.yaw, downwards);
        faceBin(player);
        // Set only when the view ray rests on the bin, so turning to the right yaw is not enough
        // while the pitch is wrong.
        EXPECT_TRUE(RaycastController::current().Dustbin);
    }
}

TEST_F(BoxTest, TheBinAdviceGoesOnceReadOrTheBoxIsTakenUpOrAStationEntered) {
    open([] { prefs().setInt("Flour", 1); });
    const Ref<BoxHandler> empty = pickUp(Flour);
    unpackBox(player);
    // Evaluated afresh each time it is called, as the wait below needs.
    const auto advised = [&] { return player.reads("Throw empty box in dustbin"); };
    for (const char* untilWhat : {"taken up", "read", "at the till"}) {
        // Makes the comparisons below compare text; two plain character pointers would be compared
        // by address.
        const std::string_view until = untilWhat;
        // Each round starts by throwing the empty box, which brings the advice up again.
        hud().btn_Throw->click();
        player.waitUntil("the advice", advised, 3);
        if (until == "taken up")
            empty->OnPickBox();
        else if (until == "read")
            player.wait(5.1f);
        else
            counterStation().OnBuyerScreen();
        player.frame();
        EXPECT_FALSE(advised()) << until;
        // In two of the rounds the box is still on the floor and has to be taken up for the next
        // throw.
        if (until != "taken up")
            empty->OnPickBox();
        player.wait(0.5f);
    }
}

TEST_F(BoxTest, TheCartonSaysHowManyUnitsAreLeftInIt) {
    open([] { prefs().setInt("Flour", 1); });
    const BoxHandler& box = pickUp(Flour);
    // The label is looked up by name in the box's children and kept, so the checks below read the
    // text as it changes.
    const Object* label = box.object().findBelow("Count");
    ASSERT_TRUE(label);
    const Text& count = label->get<Text>();
    EXPECT_EQ(count.text, fmt::format("x{}", tuning::unitsPerBox));

    faceShelf(player, *shelfWithRoomFor(Flour));
    player.tap(hud().btn_Place);
    player.wait(0.5f);
    // One unit on the shelf is one fewer on the label; unpacking the rest must bring it to x0.
    EXPECT_EQ(count.text, fmt::format("x{}", tuning::unitsPerBox - 1));
    unpackBox(player);
    EXPECT_EQ(count.text, "x0");
}

TEST_F(BoxTest, ABoxThrownAtAWallStaysInTheShopAndLandsLevel) {
    for (const int character : {0, firstPersonCharacter}) {
        open([&] {
            setSelectedCharacter(character);
            prefs().setInt("Flour", 1);
        });
        const BoxHandler& box = pickUp(Flour);
        walkTo(player, {-5.2f, 0, 2.4f});
        // A yaw of 270 faces -x, towards the wall, with the view tilted slightly down.
        turnView(player, 270, 25);
        // The stick stays pushed until after the throw, so the box is released while it is pressed
        // against the wall.
        steer(player, -worldRight);
        player.wait(1.5f);
        player.tap(hud().btn_Throw);
        player.releaseStick();
        player.wait(2);

        EXPECT_TRUE(townPlan::shopFloor.contains(box.object().position())) << character;
        // This low, the box must be on the floor and not caught on something.
        EXPECT_LT(box.object().position().y, 0.25f) << character;
        // An upward component above 0.999 allows a tilt of less than about 2.6 degrees.
        EXPECT_GT(box.object().up().y, 0.999f) << character;
    }
}

/// How deep the deepest corner of a box lies inside the solid part of a shelf.
float depthInShelves(const Object& box) {
    // Starts at zero, so a box with every corner outside gives zero and not a negative depth.
    float deepest = 0;
    const Vec3 half = box.get<BoxCollider>().size / 2.0f;
    for (const ItemSheft* shelf : world().findAll<ItemSheft>())
        for (const auto& part : shelf->object().components()) {
            const auto* solid = dynamic_cast<const BoxCollider*>(part.get());
            // Triggers and switched-off colliders hold nothing back, so they do not count as
            // solid.
            if (!solid || solid->isTrigger || !solid->isRunning())
                continue;
            // The three bits of the number choose the sign on each axis: 5 is binary 101 and gives
            // +x, -y, +z.
            for (int corner = 0; corner < 8; ++corner) {
                const Vec3 toCorner{corner & 1 ? half.x : -half.x, corner & 2 ? half.y : -half.y,
                                    corner & 4 ? half.z : -half.z};
                // Measured in the collider's own space, where its faces lie along the axes however
                // the shelf is turned.
                const Vec3 point = solid->object().toLocal(box.toWorld(toCorner)) - solid->center;
                // The distance to the nearest face on each axis, negative outside. The smallest of
                // the three is the depth: (0.5, 1, 0.1) means 0.1 m inside.
                const Vec3 inside = solid->size / 2.0f - glm::abs(point);
                deepest = std::max(deepest, std::min({inside.x, inside.y, inside.z}));
            }
        }
    return deepest;
}

TEST_F(BoxTest, ABoxCarriedIntoAShelfOrAlongItStaysOutOfIt) {
    for (const int character : {0, firstPersonCharacter})
        for (const Vec3& along : {worldRight, -worldRight}) {
            SCOPED_TRACE(testing::Message()
                         << "character " << character << (along.x > 0 ? ", then right" : ", then left"));
            // Opening a new shop for each combination starts from an unmoved shelf and a full set
            // of parcels.
            open([&] {
                setSelectedCharacter(character);
                prefs().setInt("Flour", 1);
            });
            const BoxHandler& box = pickUp(Flour);
            walkTo(player, shopPlan::pantryShelf.inFront(1.7f));
            turnView(player, shopPlan::pantryShelf.yaw);
            float deepest = 0;
            // First straight into the shelf, then at a slant along it. The slanted direction is
            // normalised, so the stick is pushed equally far in both.
            for (const Vec3& way : {worldForward, normalizedOrZero(worldForward + along)}) {
                steer(player, way);
                for (float time = 0; time < 1.2f; time += player.frameSeconds) {
                    player.frame();
                    // The worst frame counts, so a box that dips in for a moment and comes out
                    // again is noticed.
                    deepest = std::max(deepest, depthInShelves(box.object()));
                }
            }
            EXPECT_LT(deepest, 0.05f);
        }
}

/// The corners of a box collider, in the world.
std::array<Vec3, 8> cornersOf(const Object& owner, const BoxCollider& box) {
    std::array<Vec3, 8> corners;
    // The bit order is relied on by overlapOf: corners 1, 2 and 4 each differ from corner 0 along
    // a single axis.
    for (int corner = 0; corner < 8; ++corner)
        corners[corner] =
            owner.toWorld(box.center + box.size * Vec3(corner & 1 ? 0.5f : -0.5f, corner & 2 ? 0.5f : -0.5f,
                                                       corner & 4 ? 0.5f : -0.5f));
    return corners;
}

/// How far two boxes overlap: the least they would have to be pushed apart, along any axis that could part them.
float overlapOf(const std::array<Vec3, 8>& one, const std::array<Vec3, 8>& other) {
    // The three edges that meet at corner 0, which give the directions of the box's faces.
    const auto edges = [](const std::array<Vec3, 8>& corners) {
        return std::array{corners[1] - corners[0], corners[2] - corners[0], corners[4] - corners[0]};
    };
    // Two boxes are apart exactly when some face direction or cross product of edges separates
    // them. The loops add the face directions more than once, which costs a little time but does
    // not change the result.
    std::vector<Vec3> axes;
    for (const Vec3& a : edges(one))
        for (const Vec3& b : edges(other)) {
            axes.push_back(a);
            axes.push_back(b);
            axes.push_back(glm::cross(a, b));
        }
    float least = 1e9f;
    for (const Vec3& axis : axes) {
        // Parallel edges have a cross product of zero, which has no direction and cannot be
        // normalised.
        if (glm::length(axis) < 1e-4f)
            continue;
        // With a unit axis the spans, and so the overlap, come out in metres.
        const Vec3 unit = glm::normalize(axis);
        const auto span = [&](const std::array<Vec3, 8>& corners) {
            // Starts as an inverted range, so that the first corner sets both ends.
            Vec2 range{1e9f, -1e9f};
            for (const Vec3& corner : corners)
                range = {std::min(range.x, glm::dot(corner, unit)), std::max(range.y, glm::dot(corner, unit))};
            return range;
        };
        const Vec2 a = span(one), b = span(other);
        // The length shared by the two spans: 0 to 1 and 0.8 to 2 share 0.2. It is negative when
        // there is a gap.
        least = std::min(least, std::min(a.y, b.y) - std::max(a.x, b.x));
        // One axis with no overlap proves the boxes apart, so the rest need not be tried.
        if (least <= 0)
            return 0;
    }
    return least;
}

/// How deep a box lies in the solid parts of the shelves, whatever part of it is inside.
float overlapWithShelves(const Object& box) {
    // Uses the full boxes and not just corners, so a shelf edge that enters the middle of a face
    // is measured too.
    const auto held = cornersOf(box, box.get<BoxCollider>());
    float deepest = 0;
    for (const ItemSheft* shelf : world().findAll<ItemSheft>())
        for (const auto& part : shelf->object().components())
            if (const auto* solid = dynamic_cast<const BoxCollider*>(part.get());
                solid && !solid->isTrigger && solid->isRunning())
                deepest = std::max(deepest, overlapOf(held, cornersOf(solid->object(), *solid)));
    return deepest;
}

// Pressed on into the shelf, the box is drawn in only a little way: then it holds the player back, as a box held
// against a shelf would, rather than come up into the eyes and fill the view.
TEST_F(BoxTest, InFirstPersonABoxPressedIntoAShelfStaysOutOfItAndOutOfTheEyesAtAnyTiltOfTheView) {
    open([] {
        setSelectedCharacter(firstPersonCharacter);
        prefs().setInt("Flour", 1);
    });
    const BoxHandler& box = pickUp(Flour);
    // The hold point's parent is what gets moved back towards the player, so the length of its
    // local position tells how far the box has been drawn in.
    const Object& drawnBack = *manager().holdPoint().parent();
    for (const float upwards : {-45.0f, -30.0f, -15.0f, 0.0f, 15.0f, 30.0f, 45.0f}) {
        SCOPED_TRACE(testing::Message() << "looking " << upwards << " degrees up");
        walkTo(player, shopPlan::pantryShelf.inFront(2.2f));
        // turnView takes the pitch as degrees downward, hence the minus sign.
        turnView(player, shopPlan::pantryShelf.yaw, -upwards);
        // Lets the box return to its usual place after the previous tilt, which the next check
        // depends on.
        player.wait(0.3f);
        EXPECT_LT(glm::length(drawnBack.localPosition()), 0.01f) << "with nothing near, the box is held as always";

        steer(player, worldForward);
        float deepest = 0;
        for (float time = 0; time < 1.5f; time += player.frameSeconds) {
            player.frame();
            // Taken in every frame, as the deepest moment may come on first contact.
            deepest = std::max(deepest, overlapWithShelves(box.object()));
        }
        // The two bounds belong together: less than 0.15 m would mean that the shelf was not
        // reached, and 0.45 m or more that the player kept walking while the box came to the eyes.
        EXPECT_GT(glm::length(drawnBack.localPosition()), 0.15f) << "it was pressed up against the shelf";
        EXPECT_LT(glm::length(drawnBack.localPosition()), 0.45f) << "it held the player back";
        player.releaseStick();
        player.frame();
        EXPECT_LT(deepest, 0.04f);
    }
}

TEST_F(BoxTest, TheCharacterChangesInPlaceButNotWithFullHands) {
    open([] { prefs().setInt("Flour", 1); });
    walkTo(player, {-2, 0, 3});
    BoxHandler& box = pickUp(Flour);
    // Clicks the button itself, to show that the change is refused even when the click arrives.
    manager().MainCanvas->findBelow("ViewButton")->get<Button>().click();
    EXPECT_EQ(selectedCharacter(), 0);

    box.OnThrow();
    // Remembered after the throw, because the new character must stand where the old one stood.
    const Vec3 place = walker().position();
    player.tap("ViewButton");
    EXPECT_EQ(selectedCharacter(), firstPersonCharacter);
    EXPECT_LT(glm::distance(walker().position(), place), 0.1f);
}

TEST_F(BoxTest, OnlyTheChosenCyclistIsShown) {
    open();
    Object& riders = world().add("Riders");
    // The parent is hidden, yet the chosen rider is expected to be shown below, so the check
    // concerns each rider's own state.
    riders.hide();
    auto& selection = riders.add<BicycleCharacterSelection>();
    for (int i = 0; i < 4; ++i)
        selection.Cyclists.emplace_back(riders.addChild("Rider"));
    setSelectedCharacter(2);
    // Called by hand after the choice is stored, since the selection reads it at this moment.
    selection.SelectCyclist();
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(selection.Cyclists[i]->isShown(), i == 2);
}

} // namespace
} // namespace pantry
