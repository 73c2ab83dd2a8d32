#pragma once

#include "game/bicycle/BicycleStatus.h"

namespace pantry {

/// The stick, look area and buttons of a ride, on a hidden canvas named "CycleControl".
Object& buildRidingControls(TarvoScripts::BicycleStatus& status);

} // namespace pantry
