#pragma once

#include "engine/render/Mesh.h"

namespace pantry::models {

inline constexpr Vec3 crateSize{0.58f, 0.24f, 0.44f};
/// Slatted and open, centred on its origin.
MeshPtr crate();
/// A taped carton of groceries, held between two hands at its origin. Shut, it shows no goods that the order lacks.
MeshPtr groceries();

/// Road paint for a bicycle that stands along z.
MeshPtr parkingBay(Vec2 size);
/// A see-through fence of light round a patch of ground.
MeshPtr glowingZone(Vec2 size, Color color);
/// Map pins, their tips on the origin.
MeshPtr housePin();
MeshPtr cratePin();
MeshPtr bicyclePin();
/// Lying flat and pointing along +z.
MeshPtr directionArrow();
/// A bunch, tied at the origin.
MeshPtr balloons();

} // namespace pantry::models
