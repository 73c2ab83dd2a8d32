#pragma once

#include "engine/core/Math.h"

#include <memory>
#include <string>

union SDL_Event;

namespace pantry {

struct WindowSettings {
    std::string title;
    glm::ivec2 size{1280, 720};
    bool fullscreen = false;
    /// Needs no display and takes no input: for screenshots and measurements.
    bool offscreen = false;
};

/// The system's window with its OpenGL ES 3 context. It feeds `input()` and carries out what `device()` was asked.
class Window {
public:
    /// Throws, with a line for the player, if there is no display or no OpenGL ES 3.
    explicit Window(const WindowSettings& settings);
    ~Window();
    /// Throws as the constructor does if there is no display to open a window on. A program calls it before it writes
    /// anything, so that a start that could never be seen leaves no files behind.
    static void requireDisplay();

    /// Takes in what has happened since the last call.
    void poll();
    void present();
    /// Minimised, or behind another application on a phone.
    bool isAway() const { return away; }

private:
    struct Native;

    void handle(const SDL_Event& event);
    void handleWindowEvent(const SDL_Event& event);
    void handleKey(const SDL_Event& event);
    void handleMouse(const SDL_Event& event);
    void handleGamepad(const SDL_Event& event);
    void handleFinger(const SDL_Event& event);
    void measure();
    void obeyDevice();

    std::unique_ptr<Native> native;
    bool away = false;
};

} // namespace pantry
