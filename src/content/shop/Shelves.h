#pragma once

namespace pantry {

struct Gameplay;

/// The shelves, the fridge and the racks, the two pieces that are bought later, and the stock list over them all.
void buildShelves(Gameplay& scene);

} // namespace pantry
