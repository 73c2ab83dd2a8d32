#pragma once

#include "playtest/Player.h"

// Getting about on the bicycle, by its on-screen controls alone.
namespace pantry {

class Collider;

/// So far, less than a shoe's sole, the drawn body may go into what it lies against.
inline constexpr float thrownRiderSinks = 0.06f;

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
/// Finds its own way by road to a place, as one who knows the town would, and rides there in the same way.
void rideTo(Player& player, Vec3 place, const Ride& ride = {});
/// Pedals straight at a point for a while, whatever is in the way, steering as it goes.
void rideAt(Player& player, Vec3 point, float seconds);
/// Sprints straight at a point, which should lie behind something solid 15 m or more away, until thrown off.
void crashInto(Player& player, Vec3 point);
void getBackOn(Player& player);
bool isThrownOff();

/// How deep a point lies inside a collider: below zero outside it.
float depthInside(const Collider& collider, Vec3 point);

/// How deep the thrown rider, as drawn, lies inside anything solid but the ground, and in what; 0 while on the bicycle.
struct Sunk {
    float depth = 0;
    std::string into;
    Vec3 at{};
};
Sunk thrownRiderSunk();

} // namespace pantry
