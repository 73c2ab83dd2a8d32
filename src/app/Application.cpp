/*
 * Assembles the game: the engine, the online services and, where a display calls for one, a window
 * with its renderer. The constructor applies the options and picks the first scene; `step` then
 * runs the world, while drawing and picture taking paint the interface into one reused overlay and
 * hand it to the renderer. With `Pictures`, the window and renderer are opened on demand and
 * closed by `capture`.
 */
#include "app/Application.h"

#include "Version.h"
#include "content/scenes/Scenes.h"
#include "content/screens/SaveNoticeScreen.h"
#include "engine/device/Window.h"
#include "engine/ui/Painter.h"
#include "game/state/SaveSystem.h"
#include "game/state/SavedKeys.h"

namespace pantry {
namespace {

OnlineSettings withVersion(OnlineSettings settings) {
    settings.appVersion = PANTRY_VERSION;
    return settings;
}

} // namespace

// Members are built in the order the header declares them and torn down in reverse, so the
// renderer goes before its window, and both before the engine.
Application::Application(const ApplicationOptions& options)
    : engine({.seed = options.seed, .saveFolder = options.paths.saves, .sound = options.sound}),
      services(withVersion(options.configuration.online), options.paths.state),
      display(options.display),
      size(options.size),
      fullscreen(options.fullscreen) {
    device().screenSize = options.size;
    if (display != Display::None && display != Display::Pictures)
        openDisplay();

    checkSavedKeys();
    Developer::keys = options.developer;
    Developer::opening = options.opening;
    if (options.opening != Developer::Opening::Usual)
        prefs().remove(CommonValues::Tutorial);
    links = options.configuration.links;

    world().build(buildSaveNotice);
    addScenes();
    if (options.scene)
        world().addScene("Custom", options.scene);
    world().loadScene(options.scene ? "Custom" : firstScene);
}

Application::~Application() {
    // The world is emptied here, while the engine and the renderer still exist; members are
    // destroyed only after this body.
    world().clear();
}

void Application::openDisplay() {
    // `draw` may have left a renderer open, which `capture` then uses.
    if (ownRenderer)
        return;
    ownWindow = std::make_unique<Window>(WindowSettings{
        .title = "Pedal & Pantry", .size = size, .fullscreen = fullscreen, .offscreen = display != Display::Window});
    ownRenderer.emplace();
}

void Application::step(float seconds) {
    world().runFrame(seconds);
}

const Overlay& Application::paintOverlay() {
    overlay.clear();
    paintInterface(overlay);
    return overlay;
}

DrawCost Application::draw() {
    if (display == Display::Pictures)
        openDisplay();
    return renderer().draw(paintOverlay());
}

Pixels Application::capture() {
    if (display != Display::Pictures)
        return renderer().photograph(paintOverlay());
    openDisplay();
    Pixels shot = renderer().photograph(paintOverlay());
    // The renderer goes before the context that its names belong to.
    ownRenderer.reset();
    ownWindow.reset();
    return shot;
}

void Application::screenshot(const std::filesystem::path& png) {
    capture().savePng(png);
}

} // namespace pantry
