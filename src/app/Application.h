#pragma once

#include "app/Configuration.h"
#include "engine/Engine.h"
#include "engine/device/Paths.h"
#include "engine/render/Renderer.h"
#include "game/state/Developer.h"
#include "online/Online.h"

namespace pantry {

class Window;

enum class Display {
    None,      ///< No OpenGL at all. The game runs just the same.
    Offscreen, ///< Draws when asked to, and needs no display.
    /// As `Offscreen`, for one who only takes pictures: OpenGL is opened for each and closed once it is read back, so
    /// that nothing is kept for drawing between them, which on a software renderer is tens of MiB.
    Pictures,
    Window,
};

struct ApplicationOptions {
    Display display = Display::None;
    glm::ivec2 size{1280, 720};
    bool fullscreen = false;
    std::uint64_t seed = 1;
    Paths paths; ///< `Paths::allIn(folder)`, say. Left empty, nothing is written to disk.
    Configuration configuration;
    AudioOutput sound = AudioOutput::Silent;
    bool developer = false;
    Developer::Opening opening = Developer::Opening::Usual;
    /// Builds the first scene in place of the game's own.
    std::function<void()> scene;
};

/// The whole game, assembled. One exists at a time; a new one starts from nothing but the save.
///
///     Application game({.display = Display::Offscreen, .scene = [] { ... }});
///     game.step();
///     game.screenshot("shop.png");
class Application {
public:
    /// The first scene is built by the first `step`. Throws, with a line for the player, if the game cannot start.
    explicit Application(const ApplicationOptions& options = {});
    ~Application();

    /// One frame of the game, without drawing.
    void step(float seconds = 1.0f / 60);

    // These need a display.

    /// With `Display::Pictures`, it opens OpenGL, and leaves it open until the next picture is taken.
    DrawCost draw();
    /// Both draw first.
    Pixels capture();
    void screenshot(const std::filesystem::path& png);
    Window& window() { return *ownWindow; }
    Renderer& renderer() { return ownRenderer.value(); }

private:
    const Overlay& paintOverlay();
    void openDisplay();

    Engine engine;
    Online services;
    std::unique_ptr<Window> ownWindow;
    std::optional<Renderer> ownRenderer;
    Overlay overlay;
    Display display;
    glm::ivec2 size;
    bool fullscreen;
};

} // namespace pantry
