/*
 * Turns SDL events into calls on `input()`, and keeps `away`, the screen size and the quit request
 * up to date. `handle` sorts events by type and passes the longer cases to helpers. Mouse buttons
 * and fingers both become numbered pointers placed in screen pixels, and keys become the game's
 * own codes. `Window::Native` keeps the finger slots and the open gamepad between events.
 */
#include "engine/device/WindowNative.h"

#include "engine/device/Device.h"
#include "engine/input/Input.h"

namespace pantry {
namespace {

// Marks an empty slot in `Native::fingers`, so no real finger may carry this id.
constexpr SDL_FingerID noFinger = std::numeric_limits<SDL_FingerID>::min();

int keyCodeOf(const SDL_Keysym& key) {
    // Letters go by their place, so that the four that steer lie together on every layout.
    if (key.scancode >= SDL_SCANCODE_A && key.scancode <= SDL_SCANCODE_Z)
        return 'a' + (key.scancode - SDL_SCANCODE_A);
    // SDL numbers keypad 1 to 9 in a row but puts 0 after 9, so 0 has its own case below.
    if (key.sym >= SDLK_KP_1 && key.sym <= SDLK_KP_9)
        return '1' + (key.sym - SDLK_KP_1);
    switch (key.sym) {
    case SDLK_KP_0: return '0';
    case SDLK_KP_PERIOD: return '.';
    case SDLK_KP_COMMA:
    case SDLK_KP_DECIMAL: return ',';
    case SDLK_KP_ENTER: return keys::enter;
    case SDLK_AC_BACK: return keys::escape;
    case SDLK_UP: return keys::up;
    case SDLK_DOWN: return keys::down;
    case SDLK_LEFT: return keys::left;
    case SDLK_RIGHT: return keys::right;
    case SDLK_F2: return keys::f2;
    case SDLK_F3: return keys::f3;
    case SDLK_LSHIFT:
    case SDLK_RSHIFT: return keys::leftShift;
    case SDLK_LCTRL:
    case SDLK_RCTRL: return keys::leftControl;
    // Below 128 SDL's key codes are ASCII; keys without a character have far larger ones, and
    // `handleKey` drops those not listed above.
    default: return key.sym < 128 ? key.sym : keys::none;
    }
}

} // namespace

void Window::handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT: device().quitRequested = true; break;
    case SDL_APP_WILLENTERBACKGROUND: away = true; break;
    case SDL_APP_DIDENTERFOREGROUND: away = false; break;
    case SDL_WINDOWEVENT: handleWindowEvent(event); break;
    case SDL_TEXTINPUT: input().typeText(event.text.text); break;
    case SDL_MOUSEWHEEL: input().turnWheel(event.wheel.preciseY); break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: handleKey(event); break;
    case SDL_MOUSEMOTION:
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: handleMouse(event); break;
    case SDL_JOYDEVICEADDED:
    case SDL_JOYDEVICEREMOVED:
    case SDL_JOYBUTTONDOWN:
    case SDL_JOYBUTTONUP: handleGamepad(event); break;
    case SDL_FINGERMOTION:
    case SDL_FINGERDOWN:
    case SDL_FINGERUP: handleFinger(event); break;
    default: break;
    }
}

void Window::handleWindowEvent(const SDL_Event& event) {
    switch (event.window.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED: measure(); break;
    // The releases of keys and buttons held now may go to another window, so they are let go here
    // and would otherwise stick.
    case SDL_WINDOWEVENT_FOCUS_LOST: input().releaseAll(); break;
    case SDL_WINDOWEVENT_HIDDEN:
    case SDL_WINDOWEVENT_MINIMIZED: away = true; break;
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_RESTORED: away = false; break;
    default: break;
    }
}

void Window::handleKey(const SDL_Event& event) {
    const int code = keyCodeOf(event.key.keysym);
    if (code == keys::none)
        return;
    if (event.type == SDL_KEYUP)
        input().keyUp(code);
    else if (!event.key.repeat || device().textInput)
        input().keyDown(code);
}

void Window::handleMouse(const SDL_Event& event) {
    if (event.type == SDL_MOUSEMOTION) {
        const Vec2 pixel = Vec2(event.motion.x, event.motion.y) * native->pixelsPerPoint;
        input().pointerMove(Input::mouse, pixel);
        if (event.motion.state & SDL_BUTTON_RMASK)
            input().pointerMove(Input::lookMouse, pixel);
        return;
    }
    if (event.button.button != SDL_BUTTON_LEFT && event.button.button != SDL_BUTTON_RIGHT)
        return;
    const int pointer = event.button.button == SDL_BUTTON_LEFT ? Input::mouse : Input::lookMouse;
    const Vec2 pixel = Vec2(event.button.x, event.button.y) * native->pixelsPerPoint;
    event.type == SDL_MOUSEBUTTONDOWN ? input().pointerDown(pointer, pixel) : input().pointerUp(pointer, pixel);
}

void Window::handleGamepad(const SDL_Event& event) {
    if (event.type == SDL_JOYDEVICEADDED || event.type == SDL_JOYDEVICEREMOVED) {
        // Only the first is open, so only its buttons are heard. SDL closes it on quitting.
        if (native->gamepad)
            SDL_JoystickClose(native->gamepad);
        // Whatever was plugged in or pulled out, the first joystick left is opened afresh, or
        // none.
        native->gamepad = SDL_NumJoysticks() > 0 ? SDL_JoystickOpen(0) : nullptr;
    } else if (event.jbutton.button == 7) {
        event.type == SDL_JOYBUTTONDOWN ? input().keyDown(keys::gamepadButton7) : input().keyUp(keys::gamepadButton7);
    }
}

void Window::handleFinger(const SDL_Event& event) {
    // A laptop's touchpad reports fingers too, but they are not on the screen.
    if (SDL_GetTouchDeviceType(event.tfinger.touchId) != SDL_TOUCH_DEVICE_DIRECT)
        return;
    std::vector<SDL_FingerID>& fingers = native->fingers;
    const auto numberOf = [&](SDL_FingerID id) { return int(std::ranges::find(fingers, id) - fingers.begin()); };
    // SDL gives a finger's place as a share of the window from 0 to 1, so 0.5 across 1280 pixels
    // is 640.
    const Vec2 pixel = Vec2(event.tfinger.x, event.tfinger.y) * device().screenSize;

    if (event.type == SDL_FINGERDOWN) {
        // The lowest empty slot, or one past the end. With fingers in slots 0 and 1, lifting the
        // first empties slot 0 and the next finger takes it, while the other stays pointer 1.
        const int free = numberOf(noFinger);
        fingers.resize(std::max(int(fingers.size()), free + 1));
        fingers[free] = event.tfinger.fingerId;
        return input().pointerDown(free, pixel);
    }
    const int number = numberOf(event.tfinger.fingerId);
    if (number == std::ssize(fingers))
        return;
    if (event.type == SDL_FINGERMOTION)
        return input().pointerMove(number, pixel);
    // Emptied, not erased: erasing would shift the slots after it and change the numbers of
    // fingers still down.
    fingers[number] = noFinger;
    input().pointerUp(number, pixel);
}

} // namespace pantry
