#pragma once

#include "engine/device/Window.h"

#include <SDL.h>

#include <vector>

namespace pantry {

/// The window's share of SDL. It tidies up after a start that failed halfway, too.
struct Window::Native {
    Native() = default;
    Native(const Native&) = delete;
    Native& operator=(const Native&) = delete;
    ~Native();

    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    SDL_Joystick* gamepad = nullptr;
    SDL_Haptic* motor = nullptr;
    float motorStrength = 0;
    Vec2 pixelsPerPoint{1};
    std::vector<SDL_FingerID> fingers; ///< A finger's place here is its pointer number.
};

} // namespace pantry
