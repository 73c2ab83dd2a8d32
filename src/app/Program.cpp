/*
 * Takes the program from its arguments to its exit status, either printing a reply or playing the
 * game, and reports failures on the error stream.
 */
#include "app/Program.h"

#include "app/CommandLine.h"
#include "app/Loop.h"

namespace pantry {
namespace {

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
        playGame(commandLine);
        return 0;
    } catch (const BadInput& failure) {
        // `BadInput` is itself a `std::exception`, so it has to be caught first to get its own
        // status.
        return complain(failure, 2);
    } catch (const std::exception& failure) {
        return complain(failure, 1);
    }
}

} // namespace pantry
