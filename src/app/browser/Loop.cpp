#include "app/Loop.h"

#include "engine/device/Window.h"
#include "engine/storage/StoragePlatform.h"

#include <emscripten.h>
#include <emscripten/html5.h>

// In Loop.js.
extern "C" {
void pantryTellPageStarted();
void pantryTellPageFailed(const char* reason);
}

namespace pantry {
namespace {

/// A display may refresh faster than the game's frame rate; a frame that comes this much early waits for the next.
constexpr double earlyFraction = 0.8;

/// What outlives `playGame`, for as long as the page is open.
struct Session {
    CommandLine commandLine;
    std::optional<LogFile> log;
    std::unique_ptr<Application> game;
    double lastFrame = 0; ///< In milliseconds, by the page's clock.
    bool away = false;
};

Session* session = nullptr;

/// The browser may close a hidden page without warning, so leaving saves just as closing does.
void leave() {
    input().releaseAll();
    world().pause();
    storage().commit();
}

void goAway(bool away) {
    if (!session->game || away == session->away)
        return;
    session->away = away;
    audio().setPaused(away);
    away ? leave() : world().resume();
    session->lastFrame = emscripten_get_now();
}

void stopWith(const std::exception& failure) {
    emscripten_cancel_main_loop();
    fmt::print(stderr, "pantry: {}\n", failure.what());
    pantryTellPageFailed(failure.what());
}

void start() {
    const CommandLine& commandLine = session->commandLine;
    session->log.emplace(commandLine.options.paths.state / "pantry.log", commandLine.verbose);
    session->game = std::make_unique<Application>(commandLine.options);
    session->lastFrame = emscripten_get_now();
    // A hidden page gets no frames, so it is told at once, not at its next frame.
    emscripten_set_visibilitychange_callback(nullptr, false,
                                             [](int, const EmscriptenVisibilityChangeEvent* change, void*) -> EM_BOOL {
                                                 goAway(change->hidden);
                                                 return false;
                                             });
    emscripten_set_beforeunload_callback(nullptr, [](int, const void*, void*) -> const char* {
        if (session->game && !session->away)
            storage().commit();
        return nullptr;
    });
    pantryTellPageStarted();
}

/// One frame, called by the browser before it paints.
void frame() {
    try {
        if (!session->game) {
            if (storagePlatform::isReady())
                start();
            return;
        }
        const double now = emscripten_get_now();
        const double period = 1000.0 / std::max(device().targetFrameRate, 1);
        if (now - session->lastFrame < earlyFraction * period)
            return;
        const float seconds = float((now - session->lastFrame) / 1000);
        session->lastFrame = now;

        Application& game = *session->game;
        Window& window = game.window();
        window.poll();
        goAway(window.isAway());
        if (session->away)
            return;
        game.step(seconds);
        game.draw();
        window.present();
    } catch (const std::exception& failure) {
        stopWith(failure);
    }
}

} // namespace

void playGame(const CommandLine& commandLine) {
    session = new Session{.commandLine = commandLine};
    storagePlatform::open(commandLine.options.paths.saves);
    emscripten_set_main_loop(frame, 0, false);
}

} // namespace pantry
