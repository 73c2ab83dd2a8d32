#pragma once

#include "playtest/Player.h"

namespace pantry {

/// Knows what must never stay true for long, however the game is played, and fails the run when it does.
class Watchdog {
public:
    /// Call it after every frame.
    void look(const Player& player);
    bool hasComplained() const { return complained; }

private:
    void watchClock(const Player& player);
    void watchPlayer();
    void watchBoxes();
    void watchShoppers();
    /// Something is amiss with a subject. That is a fault once it has lasted for `grace` seconds.
    void suspect(bool amiss, float grace, std::string_view what, const Object* subject = nullptr);

    struct Suspicion {
        Ref<Object> subject;
        std::string_view what;
        float grace = 0;
        float lasted = 0;
    };
    std::vector<Suspicion> suspicions;
    std::vector<Suspicion> earlier;
    float sinceLastLook = 0; ///< Game time.
    float realSinceLastLook = 0;
    bool complained = false;
};

} // namespace pantry
