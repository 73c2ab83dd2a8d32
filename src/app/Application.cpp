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

Application::Application(const ApplicationOptions& options)
    : engine({.seed = options.seed, .saveFolder = options.paths.saves, .sound = options.sound}),
      services(withVersion(options.configuration.online), options.paths.state) {
    device().screenSize = options.size;
    if (options.display != Display::None) {
        ownWindow = std::make_unique<Window>(WindowSettings{.title = "Pedal & Pantry",
                                                            .size = options.size,
                                                            .fullscreen = options.fullscreen,
                                                            .offscreen = options.display == Display::Offscreen});
        ownRenderer.emplace();
    }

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
    world().clear();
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
    return renderer().draw(paintOverlay());
}

Pixels Application::capture() {
    return renderer().photograph(paintOverlay());
}

void Application::screenshot(const std::filesystem::path& png) {
    capture().savePng(png);
}

} // namespace pantry
