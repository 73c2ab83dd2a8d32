#pragma once

#include "game/bicycle/BicycleController.h"

namespace pantry {

/// Makes `rider`, which stands in the bicycle model's space, the chosen character with hands and feet on those parts.
void buildRider(Object& rider, const TarvoScripts::CycleGeometry& bicycle);

/// The chosen character, thrown off.
Template ragdollTemplate();

} // namespace pantry
