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
    /// Where on the screen, in interface units, what is walked to is shown, if it is: the view is turned toward it a
    /// little at a time along the way, as a person keeps it ahead, in place of looking along the way.
    std::function<std::optional<Vec2>()> keepInView;
};

/// The selected character.
Object& walker();
Vec3 standingPlaceNear(Vec3 point);

/// Walks round whatever is in the way, and comes to a stop.
void walkTo(Player& player, Vec3 point, const Stride& stride = {});
/// Where a thing is drawn on the screen just now: points of the meshes at and below it that lie in view, in front of
/// whatever else is drawn there and clear of the controls. In units; empty if none can be seen.
std::vector<Vec2> shapeOnScreen(const Player& player, const Object& thing);
/// Taps the middle of the thing's drawn shape, which must be in view.
void tapThing(Player& player, const Object& thing);
/// Drags the view towards the thing's drawn shape, a drag at a time and each from what the screen then shows, until
/// `found` holds. Out of sight, it turns the way the lesson's pointer shows, or else looks round. Returns every drag
/// made; after `limit` drags toward the shape, or a whole turn round, it fails, or returns -1 for a caller who will
/// try from elsewhere.
int lookAt(Player& player, const Object& thing, const Player::Condition& found, int limit = 6, bool mustFind = true);
/// The same, true if it was found.
bool tryToLookAt(Player& player, const Object& thing, const Player::Condition& found, int limit = 4);
/// Turns the view to these angles; a positive pitch looks down.
void turnView(Player& player, float yaw, float pitch = 13);
/// Holds the stick towards a direction of the world. Runs no frame.
void steer(Player& player, Vec3 direction, float push = 1);

} // namespace pantry
