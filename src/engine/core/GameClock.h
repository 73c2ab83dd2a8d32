#pragma once

#include "engine/core/Service.h"

#include <cstdint>

namespace pantry {

/// Game time and real time, in seconds. Only `World::runFrame` advances it.
class GameClock : public Service<GameClock> {
public:
    static constexpr float physicsStep = 0.02f;

    /// How fast game time runs against real time.
    float scale = 1;
    /// While above 0 game time stands still, whatever `scale` says: something is covering the game.
    int holds = 0;

    /// Game time in this frame; `physicsStep` inside a physics step.
    float frameTime = 0;
    float realFrameTime = 0;
    double now = 0;
    double realNow = 0;
    std::int64_t frameCount = 0;
    /// How far this frame lies past the last physics step, from 0 to 1.
    float stepFraction = 0;
};

inline GameClock& gameClock() {
    return GameClock::current();
}

inline float frameTime() {
    return gameClock().frameTime;
}

} // namespace pantry
