#pragma once

#include "playtest/Player.h"

#include <chrono>

namespace pantry {

class Stopwatch {
public:
    double milliseconds() const { return std::chrono::duration<double, std::milli>(Clock::now() - began).count(); }

private:
    using Clock = std::chrono::steady_clock;
    Clock::time_point began = Clock::now();
};

/// Times the player's frames for as long as it lives, leaving out the player's own thinking.
class Meter {
public:
    /// If the game can draw, every third frame is drawn, and only those are timed.
    explicit Meter(Player& player);
    Meter(const Meter&) = delete;
    Meter& operator=(const Meter&) = delete;
    ~Meter();

    struct Readings {
        double median = 0; ///< Milliseconds.
        double p99 = 0;
        DrawCost worst;
        double kibSent = 0; ///< Into the driver, in the median drawn frame.
        double sceneryKibSent = 0;
        std::size_t count = 0; ///< Of the frames timed.
    };
    Readings readings() const;

    bool isRunning = true;

private:
    void measure();

    Player& player;
    Stopwatch frame;
    std::vector<double> times;
    std::vector<double> kibSent, sceneryKibSent;
    DrawCost worst;
};

/// Returns once the picture is complete.
DrawCost drawFrame(Player& player);

} // namespace pantry
