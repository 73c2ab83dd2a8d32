#pragma once

#include "engine/render/Mesh.h"

/// The garage is seen from -z. Its origin is the middle of the podium, on the floor.
namespace pantry::models {

namespace garage {
inline constexpr Vec3 roomSize{26, 7, 16}; ///< With the yard behind the door.
inline constexpr Vec3 doorFoot{0, 0, 3.7f};
inline constexpr Vec2 doorSize{2.5f, 2.4f};
inline constexpr float podiumHeight = 0.04f;
} // namespace garage

MeshPtr garageRoom();
/// Standing on its origin. Raised, it is hidden behind the wall.
MeshPtr garageDoor();
/// A loose cloud, about 5 m across and 1.6 m high.
MeshPtr confetti();

} // namespace pantry::models
