/*
 * Gives the player eyes and hands: it judges what could be pressed from the interface as it
 * stands, and turns taps, swipes, typing and steering into touches and keys. Named widgets are
 * found through reach(), which waits and scrolls until one is free to press. Touches end in
 * touch(), moveFinger() and lift(), which share the table of fingers that are down and pass each
 * on to the game's input or to the touch screen. The thumbs on the stick and the look area stay
 * down over many frames, and take a fresh hold when they have lost their control.
 */
#include "playtest/Player.h"

#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Motion.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextField.h"
#include "engine/ui/TouchControls.h"
#include "playtest/glass/TouchScreen.h"

#include <algorithm>

namespace pantry {
namespace {

/// Why a finger could not press it; empty if it could.
std::string obstacleTo(Object& object) {
    auto& widget = object.get<Widget>();
    const Rect visible = widget.visibleRect();
    // The widget's own centre must show, not just some part of it: a row 100 units high with only
    // 40 inside its scroll view is still out of sight.
    if (visible.isEmpty() || !visible.contains(widget.layout.bounds().centre()) || widget.layout.opacity < 0.5f)
        return "it is out of sight";
    const Widget* hit = interface().widgetAt(visible.centre());
    // Landing on a child counts, such as a label within a button; landing on anything outside the
    // object means that it is covered.
    if (!hit || !hit->object().isAtOrBelow(object))
        return hit ? fmt::format("a press there lands on {}", pathOf(hit->object())) : "it takes no presses";
    if (const auto* control = hit->object().find<Control>(); control && !control->interactable)
        return "it is not interactable";
    if (interface().comesTooSoon(visible.centre()))
        return "it has only just come where the finger pressed";
    // An entrance on any ancestor moves this widget along with it.
    for (const Object* above = &object; above; above = above->parent())
        if (const auto* entrance = above->find<Appear>(); entrance && entrance->isPlaying())
            return "it is still moving";
    return {};
}

Widget* pressable(const Target& target) {
    // Several objects may match, so one that is covered does not rule out the next.
    for (Object* object : target.matches())
        if (obstacleTo(*object).empty())
            return &object->get<Widget>();
    return nullptr;
}

/// A point at which a press would land on a `T`.
template <class T>
std::optional<Vec2> freeSpotOn(const Player& player) {
    const Rect screen = interface().safeArea();
    // Several places are tried in turn, since something may lie over one part of the control and
    // leave another free.
    for (const Vec2& share :
         {Vec2(0.1f, 0.82f), Vec2(0.6f, 0.42f), Vec2(0.45f, 0.55f), Vec2(0.5f, 0.2f), Vec2(0.8f, 0.5f)})
        if (const Widget* hit = player.widgetAt(screen.at(share)); hit && hit->object().find<T>())
            return screen.at(share);
    return {};
}

/// A touch screen's way of giving a place.
Vec2 shareOfScreen(Vec2 point) {
    // Units become pixels, then a fraction of the screen: at 2 pixels a unit on a screen 1280
    // wide, 320 units are 640 pixels, or 0.5.
    return point * interface().pixelsPerUnit() / device().screenSize;
}

/// The `T` that a finger, put down there, has a hold of or is about to.
template <class T>
T* controlUnder(const Player& player, Vec2 point) {
    const Widget* hit = player.widgetAt(point);
    return hit ? hit->object().find<T>() : nullptr;
}

} // namespace

bool Player::sees(const Target& target) const {
    return std::ranges::any_of(target.matches(), [](const Object* object) {
        auto* widget = object->find<Widget>();
        return widget && !widget->visibleRect().isEmpty();
    });
}

bool Player::reads(std::string_view words) const {
    for (const Canvas* canvas : interface().layOut())
        for (const Object* object : canvas->object().subtree())
            if (const auto* text = object->find<Text>(); text && text->isRunning())
                if (text->plainText().find(words) != std::string::npos)
                    return true;
    return false;
}

bool Player::canTap(const Target& target) const {
    return pressable(target) != nullptr;
}

Widget& Player::reach(const Target& target, float limit) {
    // Five seconds at 1/60 are 300 frames, with a scroll tried at once and then every 30th. The
    // frames that a scroll runs are not counted against the limit.
    for (long frames = std::lround(limit / frameSeconds); frames >= 0; --frames) {
        if (Widget* widget = pressable(target))
            return *widget;
        if (frames % 30 == 0)
            scrollTo(target);
        frame();
    }
    const std::vector<Object*> found = target.matches();
    fail(fmt::format("cannot press \"{}\": {}", target.name(),
                     found.empty() ? "it is not showing" : obstacleTo(*found[0])));
}

int Player::touch(Vec2 point) {
    int finger = 0;
    // Takes the lowest free number, so numbers are used again, while those for the touch screen
    // are not: two taps in a row are both finger 0, but 1 and then 2 on the glass.
    while (fingers.contains(finger))
        ++finger;
    fingers[finger] = point;
    if (onGlass) {
        glassFingers[finger] = ++lastGlassFinger;
        touchScreen::press(lastGlassFinger, shareOfScreen(point));
    } else {
        input().pointerDown(finger, point * interface().pixelsPerUnit());
    }
    return finger;
}

void Player::moveFinger(int finger, Vec2 point) {
    // The old place is kept because the touch screen wants the movement as well as the new place.
    // The finger must be down, or at() throws.
    const Vec2 from = std::exchange(fingers.at(finger), point);
    if (onGlass)
        touchScreen::move(glassFingers.at(finger), shareOfScreen(point), shareOfScreen(point) - shareOfScreen(from));
    else
        input().pointerMove(finger, point * interface().pixelsPerUnit());
}

void Player::lift(int finger) {
    // A finger that is not down is passed over, so lifting twice, or lifting the -1 of a thumb
    // that holds nothing, is harmless. releaseStick() and releaseView() count on it.
    const auto down = fingers.extract(finger);
    if (!down)
        return;
    if (onGlass)
        touchScreen::lift(glassFingers.extract(finger).mapped(), shareOfScreen(down.mapped()));
    else
        input().pointerUp(finger, down.mapped() * interface().pixelsPerUnit());
}

void Player::letGo() {
    while (!fingers.empty())
        lift(fingers.begin()->first);
    stickThumb = viewThumb = {};
    reflexesHeld = false;
    for (Reflex& reflex : reflexes)
        reflex.busy = false;
}

int Player::hold(const Target& target, float limit) {
    return touch(reach(target, limit).visibleRect().centre());
}

void Player::tap(const Target& target, float limit) {
    // An ad or a dialog may come up under the finger, or the panel may make room for a banner and move the widget
    // from under it, or the widget may come where another was pressed just as the finger lands. That press is lost,
    // and is made again.
    for (bool lost = true; lost;) {
        // Held by Ref, as the frame in which the finger is down may destroy the widget.
        const Ref<Widget> widget = reach(target, limit);
        const Vec2 point = widget->visibleRect().centre();
        pressAt(point, [&] {
            // Judged while the finger is still down. A widget that is gone or inactive by then
            // counts as pressed; to try again would be to wait for something that has left.
            lost = widget && widget->object().isActive() &&
                   (!interface().isReachable(*widget) || !widget->visibleRect().contains(point) ||
                    interface().comesTooSoon(point));
        });
    }
}

void Player::tapAt(Vec2 point) {
    // A person who sees something new come where they have just tapped looks at it before tapping again.
    waitUntil("what has just come under the finger to be seen", [&] { return !interface().comesTooSoon(point); }, 2);
    pressAt(point, [] {});
}

void Player::pressAt(Vec2 point, const std::function<void()>& beforeLifting) {
    ++taps;
    // No reflex comes between a finger's going down and its coming up.
    const bool wereHeld = std::exchange(reflexesHeld, true);
    const int finger = touch(point);
    frame();
    beforeLifting();
    lift(finger);
    // Asked between the lift and the frame that acts on it, while the button still counts as held.
    // That frame's afterFrame can then read the name.
    if (const Widget* hit = interface().widgetAt(point))
        if (const auto* button = hit->object().find<Button>(); button && button->isHeld())
            clicked = pathOf(hit->object());
    // Restored before the last frame, so a reflex may already answer what the tap brings up.
    reflexesHeld = wereHeld;
    frame();
}

void Player::swipe(Vec2 from, Vec2 to, int frames) {
    const int finger = touch(from);
    for (int i = 1; i <= frames; ++i) {
        // The last step lands exactly on the end: with 4 frames the finger is a quarter, half,
        // three quarters and then all of the way there.
        moveFinger(finger, blend(from, to, float(i) / float(frames)));
        frame();
    }
    // Resting before lifting flings nothing.
    wait(0.15f);
    lift(finger);
    frame();
}

void Player::scrollTo(const Target& target) {
    for (int swipes = 0; swipes < 20; ++swipes) {
        const std::vector<Object*> found = target.matches();
        const ScrollView* view = found.empty() ? nullptr : found[0]->findAbove<ScrollView>();
        if (!view)
            return;
        const Rect window = view->widget().visibleRect();
        const Rect wanted = found[0]->get<Widget>().rect();
        // A swipe starts at the window's centre, so 0.4 of its height keeps the finger inside. In
        // a window 500 high, a widget 650 past the centre is brought nearer by 200 at a time.
        const float reach = window.size().y * 0.4f;
        const float way = std::clamp(window.centre().y - wanted.centre().y, -reach, reach);
        const Widget* under = interface().widgetAt(window.centre());
        // A drag towards positive y can go no further once the value is 1, nor one the other way
        // at 0. Without this test it would go on swiping at a list that cannot move.
        const bool atEnd = view->value() == (way > 0 ? 1 : 0);
        if (window.grown(1).contains(wanted) || std::abs(way) < 10 || atEnd || !under ||
            !under->object().isAtOrBelow(view->object()))
            return;
        swipe(window.centre(), window.centre() + Vec2(0, way), 4);
    }
}

void Player::slide(const Target& target, float value) {
    const auto& slider = reach(target, 5).object().get<Slider>();
    const Rect track = slider.track();
    // The value as a fraction of the slider's range: 7.5 between 0 and 10 is 0.75 of the track.
    // The swipe starts from the present share, where the handle is.
    const float share = (value - slider.minValue()) / (slider.maxValue() - slider.minValue());
    swipe(track.at({slider.share(), 0.5f}), track.at({share, 0.5f}), 8);
}

void Player::type(const Target& target, std::string_view text) {
    const Ref<TextField> field = reach(target, 5).object().get<TextField>();
    tap(field);
    // If the field took no keys, the loop below would never empty it.
    expect(field->isEditing(), "the field takes typing");
    while (!field->text.empty())
        pressKey(keys::backspace);
    input().typeText(text);
    frame();
    pressKey(keys::enter);
}

void Player::pressKey(int code) {
    input().keyDown(code);
    // A frame passes between down and up, so the game gets to see the key held.
    frame();
    input().keyUp(code);
    frame();
}

const Widget* Player::widgetAt(Vec2 point) const {
    // The first question after a frame lays the interface out, and later ones reuse that, so
    // trying all the spots in freeSpotOn() costs one layout.
    return std::exchange(isLaidOut, true) ? interface().widgetAsLaidOut(point) : interface().widgetAt(point);
}

bool Player::canSteer() const {
    return freeSpotOn<Stick>(*this).has_value();
}

bool Player::canLook() const {
    return freeSpotOn<LookArea>(*this).has_value();
}

void Player::pushStick(Vec2 deflection) {
    const Stick* stick = stickThumb.finger >= 0 ? controlUnder<Stick>(*this, stickThumb.start) : nullptr;
    // The stick may have been hidden, covered or let go since the last push, in which case the old
    // finger is lifted and a new one put down.
    if (!stick || !stick->isHeld()) {
        releaseStick();
        // While the stick is hidden or covered there is nothing to push, as for anyone.
        const std::optional<Vec2> spot = freeSpotOn<Stick>(*this);
        if (!spot)
            return;
        stickThumb = {touch(*spot), *spot};
        stick = controlUnder<Stick>(*this, *spot);
    }
    // A full push goes a tenth past the rim, so that rounding cannot leave it short: with a reach
    // of 80, (0, 1) moves the finger 88 units. It is measured from where the thumb went down, so
    // repeated pushes do not add up, and y is flipped because up is positive here.
    const float pastRim = glm::length(deflection) > 0.999f ? 1.1f : 1;
    moveFinger(stickThumb.finger, stickThumb.start + deflection * Vec2(1, -1) * stick->reach * pastRim);
}

void Player::releaseStick() {
    lift(std::exchange(stickThumb, {}).finger);
}

void Player::nudgeView(Vec2 drag) {
    if (viewThumb.finger >= 0) {
        const LookArea* area = controlUnder<LookArea>(*this, viewThumb.start);
        // A drag that would leave the screen also ends the hold; the thumb then goes down at a
        // free spot and carries on from there.
        if (!area || !area->isHeld() || !interface().screen().contains(fingers.at(viewThumb.finger) + drag))
            releaseView();
    }
    if (viewThumb.finger < 0) {
        const std::optional<Vec2> spot = freeSpotOn<LookArea>(*this);
        if (!spot)
            return;
        viewThumb = {touch(*spot), *spot};
        // Out and back, so that even the smallest drag is not taken for a tap.
        moveFinger(viewThumb.finger, *spot + Vec2(16, 0));
        moveFinger(viewThumb.finger, *spot);
    }
    // Measured from where the finger is now, so nudges add up, unlike pushes of the stick.
    moveFinger(viewThumb.finger, fingers.at(viewThumb.finger) + drag);
}

void Player::releaseView() {
    lift(std::exchange(viewThumb, {}).finger);
}

void Player::dragView(Vec2 drag, float seconds) {
    waitUntil("the view can be dragged", [&] { return canLook(); }, 5);
    // At least one frame, or the division below would be by zero. By default 0.3 s gives 18
    // frames, so a drag of 180 units goes 10 at a time. A share that finds no free spot is
    // dropped, not made up later.
    const long frames = std::max(1L, std::lround(seconds / frameSeconds));
    for (long i = 0; i < frames; ++i) {
        nudgeView(drag / float(frames));
        frame();
    }
    releaseView();
    frame();
}

} // namespace pantry
