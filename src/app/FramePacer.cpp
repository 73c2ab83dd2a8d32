#include "app/FramePacer.h"

#include <thread>

namespace pantry {

float FramePacer::awaitFrame(int framesPerSecond) {
    const auto period = std::chrono::nanoseconds(std::chrono::seconds(1)) / std::max(framesPerSecond, 1);
    // A late frame is not made up for by hurrying the next ones.
    due = std::max(due + period, Clock::now());
    std::this_thread::sleep_until(due);

    const Clock::time_point now = Clock::now();
    const std::chrono::duration<float> elapsed = now - previous;
    previous = now;
    return elapsed.count();
}

} // namespace pantry
