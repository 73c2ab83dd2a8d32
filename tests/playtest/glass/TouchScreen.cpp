/*
 * Builds SDL finger and mouse events by hand and puts them on SDL's own queue. The finger calls go
 * through sendFinger and the button calls through sendButton, while mouse motion fills in its own
 * event; all end in push. Each event carries the id of the current OpenGL window, so a window must
 * be current on the calling thread. No finger is remembered here: the caller must give the same
 * finger number from press through move to lift.
 */
#include "playtest/glass/TouchScreen.h"

#include <SDL.h>

#include <stdexcept>
#include <string>

namespace pantry::touchScreen {
namespace {

// SDL offers no call that adds a touch screen. It adds a direct one of its own, though, while it is asked to turn the
// mouse's presses into touches, and keeps it when that is switched off again; the game switches it off.
constexpr SDL_TouchID screen = SDL_MOUSE_TOUCHID;

// SDL copies the event, so the caller's local may go out of scope at once. A negative result is an
// error; 0 means an event filter dropped the event, and that passes silently.
void push(SDL_Event& event) {
    if (SDL_PushEvent(&event) < 0)
        throw std::runtime_error(std::string("SDL took no event: ") + SDL_GetError());
}

// Looked up afresh for each event, so an id from a window closed by an earlier launch is never
// reused.
Uint32 gameWindow() {
    SDL_Window* window = SDL_GL_GetCurrentWindow();
    if (!window)
        throw std::runtime_error("the game has no window to touch");
    return SDL_GetWindowID(window);
}

void sendFinger(Uint32 type, std::int64_t finger, Vec2 place, Vec2 step) {
    SDL_Event event{};
    event.tfinger = {.type = type,
                     .timestamp = SDL_GetTicks(),
                     .touchId = screen,
                     .fingerId = finger,
                     .x = place.x,
                     .y = place.y,
                     .dx = step.x,
                     .dy = step.y,
                     .pressure = type == SDL_FINGERUP ? 0.0f : 1.0f,
                     .windowID = gameWindow()};
    push(event);
}

// The casts cut fractions off: a point at 12.9 is sent as 12.
void sendButton(Uint32 type, Vec2 point, bool right) {
    SDL_Event event{};
    event.button = {.type = type,
                    .timestamp = SDL_GetTicks(),
                    .windowID = gameWindow(),
                    .which = 0,
                    .button = Uint8(right ? SDL_BUTTON_RIGHT : SDL_BUTTON_LEFT),
                    .state = Uint8(type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED),
                    .clicks = 1,
                    .padding1 = 0,
                    .x = int(point.x),
                    .y = int(point.y)};
    push(event);
}

} // namespace

void connect() {
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "1");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // SDL reports an invalid type for an id it does not know, so this one check shows whether
    // switching the hint on added the device.
    if (SDL_GetTouchDeviceType(screen) != SDL_TOUCH_DEVICE_DIRECT)
        throw std::runtime_error("SDL knows of no touch screen");
}

void press(std::int64_t finger, Vec2 place) {
    sendFinger(SDL_FINGERDOWN, finger, place, {});
}

void move(std::int64_t finger, Vec2 place, Vec2 step) {
    sendFinger(SDL_FINGERMOTION, finger, place, step);
}

void lift(std::int64_t finger, Vec2 place) {
    sendFinger(SDL_FINGERUP, finger, place, {});
}

void pressMouse(Vec2 point, bool right) {
    sendButton(SDL_MOUSEBUTTONDOWN, point, right);
}

// Both buttons held give a state of 1 | 4 = 5. The relative motion stays zero, so a listener can
// follow the mouse only by its position.
void moveMouse(Vec2 point, bool leftHeld, bool rightHeld) {
    SDL_Event event{};
    event.motion = {.type = SDL_MOUSEMOTION,
                    .timestamp = SDL_GetTicks(),
                    .windowID = gameWindow(),
                    .which = 0,
                    .state = (leftHeld ? SDL_BUTTON_LMASK : 0u) | (rightHeld ? SDL_BUTTON_RMASK : 0u),
                    .x = int(point.x),
                    .y = int(point.y),
                    .xrel = 0,
                    .yrel = 0};
    push(event);
}

void liftMouse(Vec2 point, bool right) {
    sendButton(SDL_MOUSEBUTTONUP, point, right);
}

} // namespace pantry::touchScreen
