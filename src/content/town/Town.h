#pragma once

#include "engine/core/Object.h"

namespace pantry {

class GameManager;

/// Builds the streets, the buildings and the empty shop, with their colliders and the maps for getting about, on a
/// sunny day. The meshes are made once and shared by every scene.
Object& buildTown();

/// Hands the town's day and night looks to the manager that switches between them.
void bindDayAndNight(Object& town, GameManager& manager);

} // namespace pantry
