#pragma once

namespace pantry {

struct Gameplay;

/// The shelves, the bin, the door sign, the computer and the parcels. It needs the heads-up display.
void buildShopFloor(Gameplay& scene);

} // namespace pantry
