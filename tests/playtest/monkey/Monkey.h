#pragma once

#include "engine/core/Random.h"
#include "playtest/Player.h"
#include "playtest/monkey/Watchdog.h"

namespace pantry {

class Monkey;

/// Something that a monkey may take into its head.
struct Whim {
    const char* name;
    int weight;
    bool (*isPossible)();
    void (*act)(Monkey&);
};

/// What a shopkeeper does, and what nobody should.
std::span<const Whim> chores();
std::span<const Whim> mischief();

/// A player with no patience and no manners. It starts on ordinary work, to get into the game's situations, and breaks
/// off at any moment to do something else. Failing at a whim is nothing to it: only a logged error, or a complaint of
/// its `Watchdog`, ends the run.
class Monkey {
public:
    Monkey(Player& player, std::uint64_t seed);
    Monkey(const Monkey&) = delete;
    ~Monkey();

    /// For this many seconds of game time.
    void runWild(double seconds);
    /// Does the sensible thing, over and over, until `done` holds. Being unable to is a soft-lock.
    void persist(std::string_view goal, double limit, const Player::Condition& done, const std::function<void()>& act);
    void relaunch();
    /// Notes how far it got.
    void report();

    Player& player;
    Random luck;

private:
    struct Distracted {};

    const Whim* choose(std::span<const Whim> whims);
    void attempt(const char* name, double patience, const std::function<void()>& act);
    bool isHeldUp();
    void changePace();
    void beforeFrame();
    void afterFrame();

    Watchdog watchdog;
    LogRecorder errors{LogLevel::Error};
    double gameSeconds = 0;
    float usualFrame = 1.0f / 30;
    bool stutters = false;

    // The attempt under way
    std::optional<double> deadline;
    float fickleness = 0; ///< The chance of breaking off right after each tap.
    double nextGlance = 0;
    bool wasCovered = false;
    std::string scene;
    std::string lastFailure;

    int finished = 0;
    int abandoned = 0;
};

} // namespace pantry
