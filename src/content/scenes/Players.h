#pragma once

#include "content/scenes/TownPlan.h"
#include "engine/core/Math.h"

namespace pantry {

struct Gameplay;

/// The four walking characters and their cameras, all hidden: the game manager shows the selected one.
void buildPlayers(Gameplay& scene);

/// Where an orbit camera with these angles settles behind a character, if nothing is in its way.
Pose orbitCameraPose(Vec3 feet, float angleH, float angleV);

/// A room of the given floor and ceiling, whose walls an orbit camera keeps out of.
struct Room {
    townPlan::Area floor;
    float ceiling;
};
/// The same, with the camera pulled in as it pulls in at the room's walls.
Pose orbitCameraPose(Vec3 feet, float angleH, float angleV, const Room& room);
/// Where on the floor a character stands for an orbit camera with these angles, in the room, to have `point` on its
/// crosshair. The angles must look up or down, not level.
Vec3 orbitFeetFor(Vec3 point, float angleH, float angleV, const Room& room);

} // namespace pantry
