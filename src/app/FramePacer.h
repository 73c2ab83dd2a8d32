#pragma once

#include <chrono>

namespace pantry {

/// Holds a loop to a frame rate by sleeping.
class FramePacer {
public:
    /// Sleeps until the next frame is due, and returns the seconds since the last one.
    float awaitFrame(int framesPerSecond);

private:
    using Clock = std::chrono::steady_clock;

    Clock::time_point previous = Clock::now();
    Clock::time_point due = previous;
};

} // namespace pantry
