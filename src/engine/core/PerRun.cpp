/*
 * Keeps the callbacks that put static variables back to their launch values, and runs them in the
 * order of registration.
 */
#include "engine/core/PerRun.h"

namespace pantry {
namespace {

std::vector<std::function<void()>>& launchResets() {
    // Built on first use, so static initializers may register in whatever order they run.
    static std::vector<std::function<void()>> resets;
    return resets;
}

} // namespace

void addLaunchReset(std::function<void()> reset) {
    launchResets().push_back(std::move(reset));
}

void resetStaticState() {
    for (const auto& reset : launchResets())
        reset();
}

} // namespace pantry
