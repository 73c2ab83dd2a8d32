/*
 * Gathers input as it arrives and holds it for readers until `endFrame`. Real input comes through
 * the pointer, key, wheel and text methods; virtual axes, buttons and keys are set by name or code
 * and kept apart from the real keys. Held states last across frames, while edges, events, strokes
 * and typed text are dropped by `endFrame`, which must therefore run after the frame's readers.
 */
#include "engine/input/Input.h"

#include "engine/core/GameClock.h"

#include <algorithm>
#include <utility>

namespace pantry {
namespace {

constexpr float axisPerNotch = 0.1f;

// An edge is set only on a real change and stays until `endFrame`. A press and release within one
// frame leave both `down` and `up` set and `held` false, so a quick tap still shows.
void change(Press& press, bool held) {
    if (press.held == held)
        return;
    press.held = held;
    (held ? press.down : press.up) = true;
}

template <class Map, class Key>
typename Map::mapped_type valueOrDefault(const Map& map, const Key& key) {
    const auto found = map.find(key);
    return found == map.end() ? typename Map::mapped_type{} : found->second;
}

template <class Map>
void forgetEdges(Map& presses) {
    for (auto& [name, press] : presses)
        press.down = press.up = false;
}

} // namespace

Input::~Input() {
    closeWorld();
}

float Input::axis(std::string_view name) const {
    if (name == "Mouse X")
        return look().x;
    if (name == "Mouse Y")
        return look().y;
    if (name == "Mouse ScrollWheel")
        return wheelTurn * axisPerNotch;
    return valueOrDefault(axes, name);
}

Press Input::button(std::string_view name) const {
    return valueOrDefault(buttons, name);
}

Press Input::key(int code) const {
    return valueOrDefault(virtualKeys, code);
}

Press Input::keyboard(int code) const {
    // Real keys are hidden while typing, but `keyDown` still records their strokes.
    return typing ? Press{} : valueOrDefault(realKeys, code);
}

// Neither part exceeds 1 in a frame, and `endFrame` takes off just what was given. An owed (3,
// 1.5) comes out as (1, 0.5) in each of three frames.
Vec2 Input::look() const {
    // Shortened as a whole, so that a fast diagonal drag keeps its direction.
    return lookOwed / std::max({1.0f, std::abs(lookOwed.x), std::abs(lookOwed.y)});
}

Vec2 Input::lookSpeed() const {
    const float elapsed = gameClock().realFrameTime;
    return elapsed > 0 ? frameDrag * lookSpeedPerScreen / elapsed : Vec2{};
}

bool Input::isHeld() const {
    return !pointersDown.empty() || std::ranges::any_of(realKeys, [](const auto& key) { return key.second.held; });
}

double Input::secondsUntouched() const {
    return gameClock().realNow - touchedAt;
}

void Input::pointerDown(int pointer, Vec2 pixel) {
    if (std::ranges::count(pointersDown, pointer) > 0)
        return;
    touchedAt = gameClock().realNow;
    pointersDown.push_back(pointer);
    events.push_back({PointerEvent::Phase::Down, pointer, pixel});
}

void Input::pointerMove(int pointer, Vec2 pixel) {
    // Negative pointers have their place kept even when not down. The window numbers fingers from
    // 0, so those count only while pressed.
    if (pointer < 0)
        mouseAt = pixel;
    if (std::ranges::count(pointersDown, pointer) > 0) {
        touchedAt = gameClock().realNow;
        events.push_back({PointerEvent::Phase::Move, pointer, pixel});
    }
}

void Input::pointerUp(int pointer, Vec2 pixel) {
    if (std::erase(pointersDown, pointer) > 0) {
        touchedAt = gameClock().realNow;
        events.push_back({PointerEvent::Phase::Up, pointer, pixel});
    }
}

void Input::keyDown(int code) {
    touchedAt = gameClock().realNow;
    strokes.push_back(code);
    change(realKeys[code], true);
}

void Input::keyUp(int code) {
    touchedAt = gameClock().realNow;
    change(realKeys[code], false);
}

void Input::turnWheel(float notches) {
    wheelTurn += notches;
}

void Input::typeText(std::string_view utf8) {
    typed += utf8;
}

void Input::releaseAll() {
    // A release that arrives later finds its pointer gone from the list and adds no second end.
    for (const int pointer : std::exchange(pointersDown, {}))
        events.push_back({PointerEvent::Phase::Cancel, pointer});
    for (auto& [code, press] : realKeys)
        change(press, false);
}

void Input::setAxis(std::string_view name, float value) {
    axes[std::string(name)] = value;
}

void Input::setButton(std::string_view name, bool held) {
    change(buttons[std::string(name)], held);
}

void Input::setKey(int code, bool held) {
    change(virtualKeys[code], held);
}

void Input::addLook(Vec2 drag) {
    frameDrag += drag;
    lookOwed += drag * lookPerScreen;
}

void Input::dropLook() {
    frameDrag = lookOwed = {};
}

float Input::takeWheel() {
    // Whoever takes the wheel leaves 0 for later readers in the frame, the scroll axis included.
    return std::exchange(wheelTurn, 0);
}

void Input::endFrame() {
    events.clear();
    strokes.clear();
    typed.clear();
    worldTaps.clear();
    wheelTurn = 0;
    frameDrag = {};
    lookOwed -= look();
    forgetEdges(buttons);
    forgetEdges(virtualKeys);
    forgetEdges(realKeys);
}

} // namespace pantry
