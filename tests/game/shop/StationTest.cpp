#include "content/scenes/ShopPlan.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/shop/OnScreenView.h"
#include "game/shop/ShopOpenClose.h"
#include "game/shop/ShopTest.h"
#include "game/shop/TapTargets.h"
#include "game/state/GameEvents.h"
#include "game/state/GameReferance.h"

namespace pantry {
namespace {

using StationTest = ShopTest;

/// Whether the crosshair itself rests on the thing, from wherever the camera stands.
bool crosshairMeets(const Object& thing) {
    const Object& lens = Camera::main()->object();
    const auto hit = physics().raycast({lens.position(), lens.forward()}, 12,
                                       {.layers = ~layerNamed("Ignore"), .hitTriggers = true});
    return hit && hit->object().isAtOrBelow(thing);
}

TEST_F(StationTest, TheCounterTakesOverTheViewAndLeavesThePlayerBehindIt) {
    open();
    OnScreenView& counter = counterStation();
    for (int visit = 0; visit < 2; ++visit) {
        counter.OnBuyerScreen();
        player.wait(0.9f);
        EXPECT_FALSE(hud().CounterLeave->isShown());
        player.wait(0.2f);
        EXPECT_EQ(&Camera::main()->object(), counter.ScreenCamera);
        EXPECT_FALSE(manager().MainCanvas->isShown() || manager().RaycastDot->isEnabled());
        EXPECT_EQ(hud().btn_Leave->onClick.count(), 1);

        leaveStation(player);
        EXPECT_EQ(&Camera::main()->object(), manager().Cameras[0]);
        EXPECT_LT(glm::distance(walker().position(), counter.PlayerDes->position()), 0.1f);
        EXPECT_TRUE(manager().MainCanvas->isShown() && manager().RaycastDot->isEnabled());
    }
}

// Whoever stands where a station is used and faces it is offered it, whether they look at its top or straight ahead.
TEST_F(StationTest, StandingAtAStationAndFacingItIsEnough) {
    open();
    for (const int character : {0, firstPersonCharacter}) {
        if (character != selectedCharacter())
            player.tap("ViewButton");
        for (const OnScreenView* station : {&counterStation(), &computerStation()}) {
            const Object& place = station->object();
            const Vec3 spot = station->PlayerDes ? station->PlayerDes->position() : place.toWorld({0, 0, -0.9f});
            walkTo(player, spot, {.within = 0.15f});
            for (const float yaw : {-8.0f, 0.0f, 8.0f})
                for (const float pitch : {-5.0f, 0.0f, 15.0f, 35.0f}) {
                    turnView(player, yawOf(place.position() - spot) + yaw, pitch);
                    EXPECT_TRUE(station->btn->isShown())
                        << place.name << " in view " << character << ", " << yaw << " right and " << pitch << " down";
                }
        }
    }
}

// Behind the character the view swings round it, and so moves what is near less than the thumb: there, what lies a few
// degrees beside the crosshair is offered too, but no further.
TEST_F(StationTest, BehindTheCharacterTheCrosshairReachesAFewDegreesAside) {
    open();
    const OnScreenView& computer = computerStation();
    const Object& thing = computer.object();
    // From further than arm's reach, so that only the crosshair finds it.
    walkTo(player, standingPlaceNear(thing.toWorld({0, 0, -2.6f})), {.within = 0.15f});
    const float ahead = yawOf(thing.position() - walker().position());
    turnView(player, ahead, 10);
    const Vec3 sight = thing.position() - Camera::main()->object().position();
    const float down = glm::degrees(std::atan2(-sight.y, glm::length(level(sight))));
    // Turning off either side: as far as the crosshair meets it, and as far as it is offered.
    for (const float way : {-1.0f, 1.0f}) {
        std::optional<float> met, offered;
        for (float aside = 0; aside <= 45 && !offered; aside += 1) {
            turnView(player, ahead + way * aside, down);
            if (!met && !crosshairMeets(thing))
                met = aside;
            if (!offered && !computer.btn->isShown())
                offered = aside;
        }
        ASSERT_TRUE(met && offered) << way;
        EXPECT_GT(*offered, *met + 2) << way;
        EXPECT_LT(*offered, *met + 25) << way;
    }
}

// What the crosshair itself rests on is offered from anywhere in the shop, but the help that reaches a few degrees
// aside does so only within reach of the station.
TEST_F(StationTest, JustBesideTheCrosshairAStationIsOfferedOnlyWithinReach) {
    open();
    const OnScreenView& computer = computerStation();
    const Object& thing = computer.object();
    for (const auto& [out, offeredAside] : {std::pair{2.4f, true}, std::pair{3.4f, false}}) {
        SCOPED_TRACE(testing::Message() << out << " m out");
        walkTo(player, standingPlaceNear(thing.toWorld({0, 0, -out})), {.within = 0.15f});
        const float ahead = yawOf(thing.position() - walker().position());
        const Vec3 sight = thing.position() - Camera::main()->object().position();
        const float down = glm::degrees(std::atan2(-sight.y, glm::length(level(sight))));
        turnView(player, ahead, down);
        ASSERT_TRUE(crosshairMeets(thing));
        EXPECT_TRUE(computer.btn->isShown()) << "on the crosshair";
        float aside = 0;
        while (crosshairMeets(thing) && aside < 45)
            turnView(player, ahead + ++aside, down);
        ASSERT_FALSE(crosshairMeets(thing));
        EXPECT_EQ(computer.btn->isShown(), offeredAside) << "just beside the crosshair";
    }
}

// The crosshair may rest on a station's top from across the shop, but the till is offered only to someone who stands
// at it, however far behind the camera is. Near the station, its reach holds for the look ray's fallbacks too.
TEST_F(StationTest, AStationIsOfferedAtItsSpotAndWithinArmsReach) {
    open();
    for (const int character : {0, firstPersonCharacter}) {
        if (character != selectedCharacter())
            player.tap("ViewButton");
        for (const OnScreenView* station : {&counterStation(), &computerStation()}) {
            const Object& place = station->object();
            const struct {
                float out; ///< Metres in front of the station's middle.
                bool offered;
            } stands[] = {{1.1f, true}, {2.2f, true}};
            for (const auto& stand : stands) {
                const Vec3 spot = standingPlaceNear(place.toWorld({0.3f, 0, -stand.out}));
                walkTo(player, spot, {.within = 0.15f});
                int aimed = 0;
                for (float pitch = 0; pitch <= 45; pitch += 5) {
                    turnView(player, yawOf(place.position() - walker().position()), pitch);
                    if (!crosshairMeets(place))
                        continue;
                    ++aimed;
                    EXPECT_EQ(station->btn->isShown(), stand.offered)
                        << place.name << " from " << stand.out << " m in view " << character << ", " << pitch
                        << " down";
                }
                EXPECT_GT(aimed, 0) << place.name << " under the crosshair from " << stand.out << " m";
            }
            walkTo(player, placeToUse(*station), {.within = 0.15f});
        }
    }
}

// So close to the counter, a view swinging round the cashier hardly moves the crosshair on to it, and one looking down
// past their back puts the counter below them: on the till's own spot, the till in view is enough. What the crosshair
// rests on comes first, and off the spot only the crosshair and its near helps count.
TEST_F(StationTest, OnTheTillsOwnSpotTheTillInViewIsOffered) {
    open();
    const OnScreenView& counter = counterStation();
    const OnScreenView& computer = computerStation();
    for (const int character : {0, firstPersonCharacter}) {
        if (character != selectedCharacter())
            player.tap("ViewButton");
        walkTo(player, placeToUse(counter), {.within = 0.15f});
        const float facing = yawOf(counter.PlayerDes->forward());
        const float toDesk = yawOf(computer.object().position() - walker().position());
        // Turned right round, the eyes see the shop; the lens behind the cashier looks over the counter on to them.
        const bool seesBack = character != firstPersonCharacter;
        const struct {
            float yaw, pitch;
            const OnScreenView* offered;
        } views[] = {
            {facing, 13, &counter},
            {facing - 80, 13, &counter},
            {facing + 80, 13, &counter},
            {facing - 80, 45, &counter},
            {facing + 180, 0, seesBack ? &counter : nullptr},
            {toDesk, 13, &computer},
        };
        for (const auto& view : views) {
            turnView(player, view.yaw, view.pitch);
            for (const OnScreenView* station : {&counter, &computer})
                EXPECT_EQ(station->btn->isShown(), station == view.offered)
                    << station->object().name << " in view " << character << ", " << view.yaw - facing
                    << " right of the cashier's way and " << view.pitch << " down";
        }
        // A step along the counter, the same glance along it offers nothing.
        walkTo(player, standingPlaceNear(counter.PlayerDes->toWorld({-1.2f, 0, 0})), {.within = 0.15f});
        turnView(player, facing - 80, 13);
        EXPECT_FALSE(counter.btn->isShown()) << "off the spot, in view " << character;
    }
}

TEST_F(StationTest, TheObjectiveFollowsTheDoorSign) {
    open();
    ShopOpenClose& sign = *GameReferance::instance->shopOpenClose;
    EXPECT_TRUE(player.reads("Your shop is closed"));
    sign.OnShopHandler();
    EXPECT_TRUE(sign.Close->isShown());
    player.wait(0.25f);
    EXPECT_TRUE(sign.Open->isShown() && !sign.Close->isShown());
    EXPECT_FALSE(player.reads("Your shop is closed"));
    EXPECT_TRUE(player.reads("out of stock"));
}

TEST_F(StationTest, ATapOnTheSignFromTooFarSaysSoAndOneWithinReachTurnsIt) {
    open();
    const Object& sign = GameReferance::instance->shopOpenClose->object();
    // From across the front of the shop, with the camera well behind, and from just before it; and from the street,
    // far off and just outside the window that it stands behind, through which no hand reaches it.
    const struct {
        Vec3 stand;
        std::string_view says; ///< Or turns, if nothing.
    } stands[] = {{{0.4f, 0, 1.4f}, "Too far away"},
                  {shopPlan::doorSign.inFront(1.8f), ""},
                  {{-4.6f, 0, -4}, "Behind the glass"},
                  {{-4.4f, 0, -0.9f}, "Behind the glass"}};
    for (const auto& [stand, says] : stands) {
        const float metres = glm::distance(level(stand), level(sign.position()));
        walkTo(player, standingPlaceNear(stand), {.within = 0.2f});
        turnView(player, yawOf(level(sign.position() - walker().position())), 5);
        player.wait(0.5f);
        if (says == "Behind the glass")
            EXPECT_FALSE(hud().btn_DoorOpenClose->isShown()) << metres << " m away, nor offered";
        const bool wasOpen = ShopOpenClose::isOpen;
        tapThing(player, sign);
        player.wait(0.3f);
        EXPECT_EQ(ShopOpenClose::isOpen != wasOpen, says.empty()) << metres << " m away";
        for (const std::string_view words : {"Too far away", "Behind the glass"})
            EXPECT_EQ(player.reads(words), words == says) << metres << " m away";
        player.wait(3);
        EXPECT_FALSE(player.reads("Too far away") || player.reads("Behind the glass")) << "it goes by itself";
    }
}

TEST_F(StationTest, ATapOnAStationFromAcrossTheShopSaysToComeCloser) {
    open();
    for (const OnScreenView* station : {&computerStation(), &counterStation()}) {
        const Object& place = station->object();
        const Vec3 spot = station->PlayerDes ? station->PlayerDes->position() : place.toWorld({0, 0, -0.9f});
        for (const auto& [stand, near] : {std::pair{Vec3(-1.5f, 0, 4.5f), false}, {spot, true}}) {
            walkTo(player, standingPlaceNear(stand), {.within = 0.2f});
            turnView(player, yawOf(level(place.position() - walker().position())), 10);
            player.wait(0.5f);
            tapThing(player, place);
            player.wait(0.3f);
            EXPECT_EQ(player.reads("Too far away"), !near) << place.name << " from " << stand.x << ", " << stand.z;
            EXPECT_EQ(station->btn->isShown(), near) << place.name;
            player.wait(3);
        }
    }
}

TEST_F(StationTest, TheShopWindowStopsWhatMovesButNotALook) {
    open();
    // Bodies and the camera collide with what lies in the default layer.
    const Ray inward{{-4.4f, 1.5f, -2}, worldForward};
    const auto hit = physics().raycast(inward, 4, {.layers = defaultLayer});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->object().tag, "Glass");
    EXPECT_NEAR(hit->point.z, 0, 0.01f);
    EXPECT_TRUE(hit->collider->blocks & defaultLayer);
}

TEST_F(StationTest, AnOfferIsBoundOnceAndComesBackWhenAnotherRuleTakesItAway) {
    open([] { prefs().setInt("Flour", 1); });
    BoxHandler& box = *parcelsOf(ShopItem::Flour).at(0);
    faceBox(player, box);
    Button& pick = *hud().btn_Pick;
    ASSERT_TRUE(pick.isShown());
    pick.onClick.listen(pick, [] {}); // As a sound of the button's own would.
    player.frame();
    EXPECT_EQ(pick.onClick.count(), 2) << "bound afresh while the box stayed in view";

    for (const auto& takeAway : {std::function([&] { pick.onClick.clear(); }), std::function([&] { pick.hide(); })}) {
        takeAway();
        player.frame();
        EXPECT_TRUE(pick.isShown() && pick.onClick.heardBy(box));
    }
    player.tap(hud().btn_Pick);
    EXPECT_EQ(boxInHand(), &box);
}

// The look ray meets triggers, so one that offers nothing would hide what lies behind it.
TEST_F(StationTest, EveryTriggerButTheLookTargetsLetsTheRayThrough) {
    open([] { prefs().setInt("Flour", 1); });
    const std::set<std::string> targets{"itemBox",  "Shelf",       "PriceTag", "Dustbin",
                                        "ShopOpen", "cashCounter", "Computer", "BiCycleEnterExit"};
    for (const Collider* collider : world().findAll<Collider>()) {
        const Object& owner = collider->object();
        EXPECT_TRUE(!collider->isTrigger || targets.contains(owner.tag) || owner.layer == layerNamed("Ignore"))
            << owner.name;
    }
    for (const Ref<Object>& character : GameManager::Instance->Characters)
        EXPECT_EQ(character->layer, layerNamed("Ignore")) << character->name;
}

TEST_F(StationTest, ASensorKeepsOneTapActionPending) {
    open();
    auto& holder = world().add("Sensor").add<RaycastDataHolder>();
    Object& sign = GameReferance::instance->shopOpenClose->object();
    holder.ObjectRef("ShopOpen", sign);
    GameEvents::ActionPerform();
    EXPECT_TRUE(*ShopOpenClose::isOpen);

    holder.ObjectRef("ShopOpen", sign); // A second report clears it.
    GameEvents::ActionPerform();
    EXPECT_TRUE(*ShopOpenClose::isOpen);
}

} // namespace
} // namespace pantry
