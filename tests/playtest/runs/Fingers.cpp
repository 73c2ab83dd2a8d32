#include "engine/physics/Body.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TouchControls.h"
#include "game/hud/GameplayUI.h"
#include "game/shop/BoxHandler.h"
#include "game/store/UIManager.h"
#include "playtest/Delivering.h"
#include "playtest/Run.h"
#include "playtest/Saves.h"
#include "playtest/Trading.h"
#include "playtest/glass/TouchScreen.h"

namespace pantry {
namespace {

/// Where the view looks, in degrees clockwise from north.
float viewYaw() {
    const Vec3 ahead = Camera::main()->object().forward();
    return glm::degrees(std::atan2(ahead.x, ahead.z));
}

/// From one heading to another, the short way round.
float turnBetween(float from, float to) {
    return std::remainder(to - from, 360.0f);
}

float levelDistance(Vec3 from, Vec3 to) {
    return glm::length(level(to - from));
}

template <class T>
bool landsOn(const Player& player, Vec2 point) {
    const Widget* hit = player.widgetAt(point);
    return hit && hit->object().find<T>();
}

/// A place on the view, clear of the controls and of a thing's shape, for a thumb to rest on.
Vec2 restingPlace(const Player& player, const std::vector<Vec2>& avoiding = {}) {
    const Rect screen = interface().safeArea();
    for (const Vec2& share : {Vec2(0.62f, 0.3f), Vec2(0.4f, 0.3f), Vec2(0.7f, 0.62f), Vec2(0.3f, 0.55f)}) {
        const Vec2 point = screen.at(share);
        const bool clear = std::ranges::none_of(avoiding, [&](Vec2 each) { return glm::distance(each, point) < 40; });
        if (clear && landsOn<LookArea>(player, point))
            return point;
    }
    player.fail("there is nowhere on the view to rest a thumb");
}

Vec2 middleOf(const std::vector<Vec2>& shape) {
    Vec2 middle{};
    for (const Vec2& point : shape)
        middle += point / float(shape.size());
    return middle;
}

/// Walks, and looks with the other thumb, both going down in the same frame.
void walkWhileLooking(Player& player) {
    player.step("walk while looking, both thumbs down in the same frame");
    turnView(player, 90);
    const Vec3 from = walker().position();
    const float yaw = viewYaw();
    player.pushStick({0, 1});
    player.nudgeView({2, 0});
    player.frame();
    for (int frames = 0; frames < 60; ++frames) {
        player.pushStick({0, 1});
        player.nudgeView({2, 0});
        player.frame();
    }
    player.shot("walking-and-looking");
    player.releaseStick();
    player.releaseView();
    player.wait(0.5f);
    const float walked = levelDistance(from, walker().position());
    const float turned = turnBetween(yaw, viewYaw());
    player.note("walked_looking_m", walked);
    player.note("turned_walking_deg", turned);
    player.expect(walked > 2, fmt::format("the character walked a second's way, not {:.2f} m", walked));
    player.expect(turned > 15, fmt::format("the view turned right as it walked, not {:.1f} degrees", turned));
}

/// The left thumb lands a little beside the stick, as it does on a phone, while a third finger rests on the view.
void thumbBesideTheStick(Player& player) {
    player.step("a left thumb beside the stick walks, while the right looks and another rests");
    turnView(player, 270);
    const Vec2 beside = Vec2(320, 600) / interface().pixelsPerUnit();
    player.expect(landsOn<Stick>(player, beside), "a thumb just beside the stick lands on it");
    const int resting = player.touch(restingPlace(player));
    const int thumb = player.touch(beside);
    player.frame();
    const Vec3 from = walker().position();
    const float yaw = viewYaw();
    player.moveFinger(thumb, beside + Vec2(0, -45));
    for (int frames = 0; frames < 60; ++frames) {
        player.nudgeView({-2, 0});
        player.frame();
    }
    player.shot("thumb-beside-the-stick");
    player.lift(thumb);
    player.releaseView();
    player.wait(0.5f);
    player.lift(resting);
    player.frame();
    const float walked = levelDistance(from, walker().position());
    const float turned = turnBetween(yaw, viewYaw());
    player.expect(walked > 2, fmt::format("the thumb beside the stick walked, {:.2f} m", walked));
    player.expect(turned < -15, fmt::format("the view turned left meanwhile, not {:.1f} degrees", turned));
}

/// Four fingers: the stick, sprint, a drag of the view, and one that rests on it.
void fourFingers(Player& player) {
    player.step("sprint while looking, with a fourth finger resting");
    turnView(player, 90);
    const int resting = player.touch(restingPlace(player));
    const int sprint = player.hold("Sprint");
    player.pushStick({0, 1});
    player.frame();
    player.wait(0.4f);
    const Vec3 from = walker().position();
    const float yaw = viewYaw();
    for (int frames = 0; frames < 60; ++frames) {
        player.pushStick({0, 1});
        player.nudgeView({1, 0});
        player.frame();
    }
    player.shot("four-fingers");
    const float speed = levelDistance(from, walker().position());
    const float turned = turnBetween(yaw, viewYaw());
    player.releaseStick();
    player.releaseView();
    player.lift(sprint);
    player.lift(resting);
    player.wait(0.5f);
    player.note("sprint_speed", speed);
    player.expect(speed > 5.5f, fmt::format("the character sprinted, at {:.2f} m/s", speed));
    player.expect(turned > 8, fmt::format("the view turned as it sprinted, {:.1f} degrees", turned));
}

/// In the store, one finger rests on the product list while another drags it.
void scrollPastARestingFinger(Player& player) {
    player.step("drag the product list while a finger rests on it");
    const Object& card = *Target(fmt::format("Card {}", parcelNameOf(ShopItem::Flour))).matches().at(0);
    const ScrollView& list = *card.findAbove<ScrollView>();
    const Rect window = list.widget().visibleRect();
    std::optional<Vec2> rest;
    for (float x = 0.1f; x < 0.95f && !rest; x += 0.1f)
        for (float y = 0.15f; y < 0.9f && !rest; y += 0.1f)
            if (const Widget* hit = player.widgetAt(window.at({x, y}));
                hit && hit->object().isAtOrBelow(list.object()) && !hit->object().find<Button>())
                rest = window.at({x, y});
    player.expect(rest.has_value(), "somewhere on the list lies between its buttons");
    const int resting = player.touch(*rest);
    player.wait(0.5f);
    const float before = list.value();
    const Vec2 from = window.centre() + Vec2(0, window.size().y * 0.3f);
    const int dragging = player.touch(from);
    for (int i = 1; i <= 10; ++i) {
        player.moveFinger(dragging, from - Vec2(0, window.size().y * 0.05f * float(i)));
        player.frame();
    }
    player.shot("list-dragged-past-a-resting-finger");
    player.wait(0.2f);
    player.lift(dragging);
    player.lift(resting);
    player.wait(0.5f);
    player.expect(
        list.value() < before - 0.05f,
        fmt::format("the list scrolled under the dragging finger, from {:.2f} to {:.2f}", before, list.value()));
    player.expect(UIManager::instance->buyItems.empty() && hud().Computer_UI->isShown(),
                  "the resting finger bought nothing and closed nothing");
    addToCart(player, ShopItem::Flour);
}

/// Faces the box and reaches for it, until it comes up. Somebody may step in between as the finger comes down: Pick
/// up goes, and nothing is lifted through them. A person sees that, lets them go by, and reaches again.
void reachUntilInHand(Player& player, BoxHandler& box, const std::string& inHand, const std::function<void()>& reach) {
    for (int tries = 1;; ++tries) {
        faceBox(player, box);
        reach();
        player.waitUntil(inHand, [&] { return box.isPickup || !hud().btn_Pick->isShown(); }, 3);
        if (box.isPickup)
            return;
        player.expect(tries < 3, fmt::format("{}, though somebody stepped in between at every try", inHand));
    }
}

/// A thumb held on a box for a minute, then lifted, picks nothing up.
void aMinutesPress(Player& player, BoxHandler& box) {
    player.step("press a box for a minute");
    faceBox(player, box);
    const int thumb = player.touch(middleOf(shapeOnScreen(player, box.object())));
    player.wait(60);
    player.lift(thumb);
    player.wait(1);
    player.expect(!box.isPickup && !boxInHand(), "a minute's press is not a tap");
}

/// A thumb rests on a box; another finger opens the pause panel; the thumb lifts under it, and play resumes.
void liftedUnderAPanel(Player& player, BoxHandler& box) {
    player.step("lift a thumb under the pause panel");
    faceBox(player, box);
    const Vec2 onBox = middleOf(shapeOnScreen(player, box.object()));
    const int thumb = player.touch(onBox);
    player.frame();
    player.tap("SettingsButton");
    player.expect(player.sees("Resume"), "the pause panel is open");
    player.expect(!landsOn<LookArea>(player, onBox), "the panel lies over the thumb");
    player.shot("thumb-under-the-pause-panel");
    player.lift(thumb);
    player.frame();
    player.tap("Resume");
    player.wait(1);
    player.expect(!box.isPickup && !boxInHand(), "the thumb lifted under the panel picked nothing up");
}

/// A thumb rests on the view; the other finger drags the view, and then taps the box.
void tapBesideARestingThumb(Player& player, BoxHandler& box) {
    player.step("drag and tap with one finger while a thumb rests");
    faceBox(player, box);
    const int resting = player.touch(restingPlace(player, shapeOnScreen(player, box.object())));
    player.wait(0.5f);
    const float yaw = viewYaw();
    player.dragView({-30, 0});
    player.wait(0.3f);
    const float turned = turnBetween(yaw, viewYaw());
    player.expect(turned < -5,
                  fmt::format("the drag turned the view beside the resting thumb, {:.1f} degrees", turned));
    reachUntilInHand(player, box, "the tapped box is in hand", [&] { tapThing(player, box.object()); });
    player.shot("tapped-beside-a-resting-thumb");
    player.lift(resting);
    player.wait(1);
    player.expect(boxInHand() == &box, "the resting thumb's lifting did nothing");
}

/// The mouse takes the same way in as the fingers: a click on the box picks it up, and a right-button drag looks.
void byMouse(Player& player, BoxHandler& box) {
    player.step("click the box, and drag the view with the right button");
    const float pixels = interface().pixelsPerUnit();
    reachUntilInHand(player, box, "the clicked box is in hand", [&] {
        const Vec2 onBox = middleOf(shapeOnScreen(player, box.object())) * pixels;
        touchScreen::moveMouse(onBox, false, false);
        touchScreen::pressMouse(onBox, false);
        player.frame();
        touchScreen::liftMouse(onBox, false);
    });

    const float yaw = viewYaw();
    const Vec2 from = restingPlace(player) * pixels;
    touchScreen::moveMouse(from, false, false);
    touchScreen::pressMouse(from, true);
    for (int i = 1; i <= 20; ++i) {
        touchScreen::moveMouse(from + Vec2(float(i) * 3 * pixels, 0), false, true);
        player.frame();
    }
    touchScreen::liftMouse(from + Vec2(60 * pixels, 0), true);
    player.wait(0.5f);
    const float turned = turnBetween(yaw, viewYaw());
    player.expect(turned > 5, fmt::format("the right button's drag turned the view, {:.1f} degrees", turned));
    player.expect(boxInHand() == &box, "and let go of nothing");
}

/// The most the bicycle's frame rises, and the fastest it goes up, over some frames of steering.
struct Lift {
    float rise = 0;
    float upwards = 0;
};

Lift steerFor(Player& player, int frames, Vec2 stick) {
    Object& bike = bicycle();
    const float from = bike.position().y;
    Lift lift;
    for (int i = 0; i < frames; ++i) {
        player.pushStick(stick);
        player.frame();
        lift.rise = std::max(lift.rise, bike.position().y - from);
        lift.upwards = std::max(lift.upwards, bike.get<Body>().velocity.y);
    }
    return lift;
}

float headingOf(const Object& thing) {
    return glm::degrees(std::atan2(thing.forward().x, thing.forward().z));
}

/// On the bicycle: steering with the left thumb, hops tapped with the right, then a wheelie held.
void hopAndWheelie(Player& player) {
    player.step("hop and wheelie while steering");
    const Vec2 stick{-0.5f, 1};
    steerFor(player, 90, stick);
    const Lift riding = steerFor(player, 30, stick);
    Widget& button = *Target("Hop").matches().at(0)->find<Widget>();

    // A quick tap, held for a few frames.
    const int quick = player.touch(button.visibleRect().centre());
    steerFor(player, 6, stick);
    player.lift(quick);
    const Lift hopped = steerFor(player, 40, stick);
    player.shot("hop-while-steering");
    steerFor(player, 60, stick);

    // A tap so quick that the finger goes down and up between two frames.
    const int tap = player.touch(button.visibleRect().centre());
    player.lift(tap);
    const Lift flicked = steerFor(player, 40, stick);
    player.note("hop_rise_m", hopped.rise);
    player.note("flick_hop_rise_m", flicked.rise);
    player.expect(hopped.rise > 0.1f, fmt::format("a quick tap of Hop lifts the bicycle, by {:.3f} m", hopped.rise));
    player.expect(flicked.upwards > riding.upwards + 0.3f,
                  fmt::format("a tap of Hop within one frame hops too, at {:.2f} m/s upwards", flicked.upwards));

    // A rider lifts the front wheel with the road ahead, not the shop's window and the passers-by before it: the
    // circle goes on until the bicycle faces away from the shops.
    // The circle may run into a bench or a wall too slowly to fall: a rider who finds the bicycle held there backs
    // away and goes on round.
    Object& bike = bicycle();
    float heldFor = 0;
    for (int frames = 0; frames < 300 && bike.forward().z > -0.6f; ++frames) {
        if (isThrownOff()) {
            getBackOn(player);
            player.countCrashRetry();
        }
        heldFor = bike.get<Body>().speed() < 0.4f ? heldFor + player.frameSeconds : 0;
        if (heldFor > 1) {
            player.pushStick({0.75f, -0.65f});
            player.wait(1.6f);
            heldFor = 0;
        }
        player.pushStick(stick);
        player.frame();
    }
    const float heading = headingOf(bike);
    const int wheelie = player.hold("Wheelie");
    float steepest = 0;
    for (int frames = 0; frames < 90; ++frames) {
        player.pushStick({-0.8f, 1});
        player.frame();
        steepest = std::max(steepest, glm::degrees(std::asin(glm::clamp(bike.forward().y, -1.0f, 1.0f))));
        if (frames == 45)
            player.shot("wheelie-while-steering");
    }
    player.lift(wheelie);
    const float turned = turnBetween(heading, headingOf(bike));
    player.releaseStick();
    player.wait(1);
    player.note("wheelie_deg", steepest);
    player.note("wheelie_turn_deg", turned);
    player.expect(steepest > 5, fmt::format("the front wheel came up, {:.1f} degrees", steepest));
    player.expect(turned < -5, fmt::format("the bicycle steered left meanwhile, {:.1f} degrees", turned));
}

const Run fingersRun{
    "fingers",
    "Two thumbs and more on a touch screen: walking while looking, resting thumbs on the view and on a list, a thumb "
    "lifted under a panel, a minute's press, four fingers, and the bicycle's stunts while steering",
    [](Player& player) {
        player.useTouchScreen();
        player.prepareSave([] {
            saveTutorialDone();
            saveLevel(15);
            saveStockedShelf("Shelf_Pantry", {ShopItem::Flour, ShopItem::Flour, ShopItem::Flour});
        });
        player.launchOptions.developer = true; // For the key that rings a call.
        launchIntoShop(player);
        claimLevelsAsTheyCome(player);

        walkTo(player, {-2, 0, -9});
        walkWhileLooking(player);
        walkTo(player, {-2, 0, -9});
        thumbBesideTheStick(player);
        walkTo(player, {-8, 0, -9});
        fourFingers(player);

        openStore(player);
        scrollPastARestingFinger(player);
        buyCart(player);
        awaitDeliveries(player, true);
        BoxHandler& box = *parcelsOf().at(0);
        aMinutesPress(player, box);
        liftedUnderAPanel(player, box);
        tapBesideARestingThumb(player, box);
        for (int twice = 0; twice < 2; ++twice) {
            player.tap(hud().btn_Throw);
            player.waitUntil("the box to be thrown", [] { return !boxInHand(); }, 3);
            if (twice == 0)
                byMouse(player, box);
        }

        player.step("take an order and set out");
        player.pressKey('o');
        acceptCall(player);
        setOut(player);
        hopAndWheelie(player);
    }};

} // namespace
} // namespace pantry
