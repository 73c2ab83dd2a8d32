#pragma once

#include "playtest/Player.h"

// Getting about on the bicycle, by its on-screen controls alone.
namespace pantry {

struct Ride {
    /// Ends the ride once it holds. Without one, the ride ends at the end of the line.
    Player::Condition until;
    bool sprint = false;
    float limit = 90; ///< Seconds.
};

/// The frame of the delivery bicycle.
Object& bicycle();

/// Follows the route line. On the way it turns round, backs away from what it has run into, and gets back on.
void rideAlong(Player& player, const Ride& ride = {});
/// Sprints straight at a point, which should lie behind something solid 15 m or more away, until thrown off.
void crashInto(Player& player, Vec3 point);
void getBackOn(Player& player);
bool isThrownOff();

} // namespace pantry
