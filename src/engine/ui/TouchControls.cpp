#include "engine/ui/TouchControls.h"

#include "engine/input/Input.h"
#include "engine/ui/Interface.h"

namespace pantry {
namespace {

constexpr float deadZone = 0.12f;
/// At the rim, a push whose smaller part is below this is taken as straight.
constexpr float straightWithin = 0.1f;
constexpr int framesBetweenChecks = 6;

Vec2 directionKeys() {
    const auto either = [](int a, int b) { return float(input().keyboard(a).held || input().keyboard(b).held); };
    return {either('d', keys::right) - either('a', keys::left), either('w', keys::up) - either('s', keys::down)};
}

Vec2 shaped(Vec2 push) {
    const float length = glm::length(push);
    if (length < deadZone)
        return {};
    if (length < 1)
        return push;
    push /= length;
    return std::min(std::abs(push.x), std::abs(push.y)) < straightWithin ? glm::round(push) : push;
}

} // namespace

void Stick::onDisable() {
    framesUntilCheck = 0;
    report({});
}

void Stick::press(const Touch& touch) {
    thumb = {};
    onRing = !base && widget().layout.bounds().contains(touch.start);
    if (base) {
        const Rect ring = base->rect();
        onRing = glm::distance(touch.start, ring.centre()) <= ring.size().x / 2;
        baseShift = touch.start - ring.centre();
        base->offset += baseShift;
    }
}

void Stick::drag(const Touch& touch) {
    thumb = shaped((touch.position - touch.start) * Vec2(1, -1) / reach);
}

// A thumb that lands beside the stick takes it, but one that only taps there meant what lies under it: beside its
// ring as drawn, for its widget reaches further, to where a thumb that means to walk may land.
void Stick::release(const Touch& touch, bool /*inside*/) {
    cancel();
    if (touch.isTap() && touch.pointer != Input::lookMouse && !onRing)
        input().addTap(touch.start * interface().pixelsPerUnit());
}

void Stick::cancel() {
    thumb = {};
    if (base)
        base->offset -= baseShift;
    baseShift = {};
}

void Stick::update() {
    const Vec2 keys = directionKeys();
    if (isHeld() || keys == Vec2{}) {
        framesUntilCheck = 0;
        report(thumb);
        return;
    }
    if (--framesUntilCheck < 0) {
        framesUntilCheck = framesBetweenChecks;
        keysBlocked = !isReachable();
    }
    report(keysBlocked ? Vec2{} : keys);
}

void Stick::report(Vec2 next) {
    if (next == deflection)
        return;
    deflection = next;
    const Vec2 axes = glm::sign(next) * glm::clamp((glm::abs(next) - axisStart) / (axisFull - axisStart), 0.0f, 1.0f);
    input().setAxis("Horizontal", axes.x);
    input().setAxis("Vertical", axes.y);
    if (knob)
        knob->offset = next / std::max(1.0f, glm::length(next)) * Vec2(reach, -reach);
}

void LookArea::onDisable() {
    if (Input::exists())
        input().dropLook();
}

void LookArea::drag(const Touch& touch) {
    input().addLook(touch.step * Vec2(1, -1) / Interface::screenHeight);
}

void LookArea::release(const Touch& touch, bool inside) {
    if (inside && touch.isTap() && touch.pointer != Input::lookMouse)
        input().addTap(touch.start * interface().pixelsPerUnit());
}

void KeyButton::onDisable() {
    keyHeld = false;
    pressedNow = false;
    depth = 0;
    report(false);
}

void KeyButton::press(const Touch&) {
    pressedNow = true;
    report(true);
}

// A rule that reads only whether it is held still sees a tap that went down and up between two frames.
void KeyButton::update() {
    const Press mirror = key != keys::none ? input().keyboard(key) : Press{};
    keyHeld = (mirror.held || mirror.down) && (keyHeld || isReachable());
    report(isHeld() || keyHeld || std::exchange(pressedNow, false));
    sinkTowards(reported);
}

void KeyButton::report(bool down) {
    if (down == reported)
        return;
    reported = down;
    if (!button.empty())
        input().setButton(button, down);
    if (code != keys::none)
        input().setKey(code, down);
}

} // namespace pantry
