#include "app/Program.h"

#include "app/CommandLine.h"
#include "app/FramePacer.h"
#include "engine/device/Window.h"

#include <atomic>
#include <csignal>

namespace pantry {
namespace {

constexpr int frameRateWhileAway = 10;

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
    if (!away)
        leave();
}

int complain(const std::exception& failure, int status) {
    fmt::print(stderr, "pantry: {}\n", failure.what());
    return status;
}

} // namespace

int runProgram(std::vector<std::string> arguments) {
    try {
        const CommandLine commandLine = CommandLine::parse(std::move(arguments));
        if (!commandLine.reply.empty()) {
            fmt::print("{}", commandLine.reply);
            return 0;
        }
        Window::requireDisplay(); // Before the log, the save and the sound, which all leave files.
        stopOnSignals();
        const LogFile log(commandLine.options.paths.state / "pantry.log", commandLine.verbose);
        Application game(commandLine.options);
        play(game);
        return 0;
    } catch (const BadInput& failure) {
        return complain(failure, 2);
    } catch (const std::exception& failure) {
        return complain(failure, 1);
    }
}

} // namespace pantry
