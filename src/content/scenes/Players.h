#pragma once

#include "engine/core/Math.h"

namespace pantry {

struct Gameplay;

/// The four walking characters and their cameras, all hidden: the game manager shows the selected one.
void buildPlayers(Gameplay& scene);

/// Where an orbit camera with these angles settles behind a character, if nothing is in its way.
Pose orbitCameraPose(Vec3 feet, float angleH, float angleV);

} // namespace pantry
