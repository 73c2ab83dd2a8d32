/*
 * Plays the game on the desktop in one loop: wait for the frame, poll the window, then step, draw
 * and present. While the player is away it only waits and polls, at a lower rate.
 */
#include "app/Loop.h"

#include "app/FramePacer.h"
#include "engine/device/Window.h"

#include <atomic>
#include <csignal>

namespace pantry {
namespace {

constexpr int frameRateWhileAway = 10;

// Set inside a signal handler, where little else is allowed; the loop looks at it once a frame.
std::atomic<bool> stopSignalled = false;

void stopOnSignals() {
    for (const int signal : {SIGINT, SIGTERM, SIGHUP})
        std::signal(signal, [](int) { stopSignalled = true; });
}

bool shouldStop() {
    return stopSignalled || device().quitRequested;
}

/// A phone may end a game in the background without warning, so leaving saves just as quitting does.
void leave() {
    input().releaseAll();
    world().pause();
    storage().commit();
}

void play(Application& game) {
    Window& window = game.window();
    FramePacer pacer;
    bool away = false;
    while (!shouldStop()) {
        const float seconds = pacer.awaitFrame(away ? frameRateWhileAway : device().targetFrameRate);
        window.poll();
        if (away != window.isAway()) {
            away = window.isAway();
            audio().setPaused(away);
            away ? leave() : world().resume();
        }
        if (away)
            continue;
        game.step(seconds);
        game.draw();
        window.present();
    }
    // A game that is already away was saved when it went.
    if (!away)
        leave();
}

} // namespace

void playGame(const CommandLine& commandLine) {
    stopOnSignals();
    // Declared before the game, so the log outlives it and is still open during its destructor.
    const LogFile log(commandLine.options.paths.state / "pantry.log", commandLine.verbose);
    Application game(commandLine.options);
    play(game);
}

} // namespace pantry
