/*
 * Reads the command line, then either lists the runs or plays one with a new Player and prints how
 * it went. The exit code tells the outcomes apart: 0 for success, 1 for a run that failed, 2 for a
 * command line that could not be parsed or an exception that got as far as main. Failures inside a
 * run are gathered into one text, which decides both the last line printed and the code.
 */
#include "app/CommandLine.h"
#include "playtest/Run.h"

#include <CLI/CLI.hpp>

namespace pantry {
namespace {

// Listens from construction to destruction, so the log is echoed just as long as the object lives.
class LogEcho final : public LogSink {
public:
    LogEcho() { attach(); }
    ~LogEcho() override { detach(); }
    void write(LogLevel, std::string_view line) override { fmt::print("         | {}\n", line); }
};

struct Request {
    std::string run;
    PlayerOptions player;
    bool list = false;
    bool verbose = false;
    bool log = false;
    bool strict = false;
};

int play(const Run& run, const Request& request) {
    // Declared before the player, and so destroyed after it: what is logged while the player
    // starts up or is torn down is echoed too.
    const auto echo = request.log ? std::make_unique<LogEcho>() : nullptr;
    Player player(request.player);
    player.narrates = request.verbose || request.log;
    std::string failure;
    try {
        // Two layers, because a handler cannot catch what a sibling handler of the same try
        // throws. Any other exception goes through player.fail inside the inner one, so that a
        // Stuck thrown there still reaches the outer handler.
        try {
            run.play(player);
            player.quit();
        } catch (const Stuck&) {
            throw;
        } catch (const std::exception& other) {
            player.fail(other.what());
        }
    } catch (const Stuck& stuck) {
        failure = stuck.what();
    }

    for (const std::string& fault : player.layoutFaults())
        fmt::print(stderr, "layout: {}\n", fault);
    // Faults are printed in any case, but fail the run only when strict, and never replace an
    // earlier failure.
    if (failure.empty() && request.strict && !player.layoutFaults().empty())
        failure = "the layout has faults";
    // Figures that a run measured are shown even when a budget then failed it, ahead of the failure.
    if (!player.lastLine.empty())
        fmt::print("{}\n", player.lastLine);
    // A run that passes and leaves a last line of its own gets no "ok" line; a failure is always
    // printed.
    if (!failure.empty() || player.lastLine.empty())
        fmt::print("{}: {}\n", request.run, failure.empty() ? "ok " + player.figures() : failure);
    return failure.empty() ? 0 : 1;
}

int runPlaytest(int argc, char** argv) {
    Request request;
    std::string size = "1280x720";
    CLI::App options("Plays the game as a player does.");
    options.add_option("run", request.run, "What to play");
    options.add_flag("--list", request.list, "Name the runs");
    options.add_option("--seed", request.player.seed, "Seed of the random draws");
    options.add_option("--save-dir", request.player.saveFolder, "Keep the save here, not in a temporary folder");
    options.add_option("--shots", request.player.shotsFolder, "Draw, and save screenshots here");
    options.add_option("--size", size, "Of the screen, as WxH");
    options.add_flag("--strict", request.strict, "Fail on a fault of the layout");
    options.add_flag("--verbose", request.verbose, "Print each step");
    options.add_flag("--log", request.log, "Print the game's log too");
    try {
        options.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // Asking for help also arrives here as a ParseError, with exit code 0; every other code
        // becomes 2.
        return options.exit(error) == 0 ? 0 : 2;
    }
    request.player.size = parseSize(size);

    if (request.list) {
        for (const auto& [name, run] : Run::all())
            fmt::print("{:<12}{}\n", name, run->summary);
        return 0;
    }
    const auto found = Run::all().find(request.run);
    if (found == Run::all().end())
        throw BadInput(fmt::format("there is no run \"{}\"; --list names them", request.run));
    return play(*found->second, request);
}

} // namespace
} // namespace pantry

int main(int argc, char** argv) {
    try {
        return pantry::runPlaytest(argc, argv);
    } catch (const std::exception& error) {
        fmt::print(stderr, "playtest: {}\n", error.what());
        return 2;
    }
}
