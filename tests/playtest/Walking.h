#pragma once

#include "playtest/Player.h"

// Getting about on foot, by stick and by dragging the view, in either camera mode.
namespace pantry {

struct Stride {
    float within = 0.25f; ///< How near is there, in metres. Give more for a place that cannot be stood on.
    bool sprint = false;
    bool lookAhead = true; ///< Turns the view along the way.
    /// Gives up the rest of the way once this holds.
    Player::Condition until;
};

/// The selected character.
Object& walker();
Vec3 standingPlaceNear(Vec3 point);

/// Walks round whatever is in the way, and comes to a stop.
void walkTo(Player& player, Vec3 point, const Stride& stride = {});
/// Brings the crosshair to rest on a point. Stand a metre or more from it.
void aimAt(Player& player, Vec3 point);
/// The same, for a caller who will try from elsewhere if a wall keeps the camera from coming to rest.
void tryToAimAt(Player& player, Vec3 point);
/// Walks until a point is `distance` away over the ground, then aims at it.
void approach(Player& player, Vec3 point, float distance = 1.6f);
/// Turns the view to these angles; a positive pitch looks down.
void turnView(Player& player, float yaw, float pitch = 13);
/// Holds the stick towards a direction of the world. Runs no frame.
void steer(Player& player, Vec3 direction, float push = 1);

} // namespace pantry
