#pragma once

#include "engine/render/Mesh.h"

/// The smaller things of the shop floor. Each shows its front to -z.
namespace pantry::models {

inline constexpr Vec3 cartonSize{0.58f, 0.36f, 0.42f};
/// An open cardboard box, centred on its origin, with a blank label on its front and back.
MeshPtr carton();
/// One of its two flaps, lying shut: hinged on the z axis and reaching along +x.
MeshPtr cartonFlap();

inline constexpr Vec3 binSize{0.8f, 1.02f, 0.76f};
MeshPtr binBody();
/// Lying shut: hinged on the x axis and reaching along -z.
MeshPtr binLid();

inline constexpr Vec3 signBoardSize{0.86f, 0.5f, 0.05f};
inline constexpr float signBoardHeight = 1.2f; ///< Of the board's middle.
MeshPtr signStand();
/// Centred on its origin, and the same from both sides.
MeshPtr signBoard(bool open);

inline constexpr Vec3 deskSize{1.7f, 0.92f, 0.8f};
inline constexpr Vec3 monitorMiddle{0, 1.42f, 0.1f};
/// A desk with its computer, standing on its origin.
MeshPtr computerDesk();

/// A pointer that hangs over something worth a visit, its tip on the origin.
MeshPtr attentionMarker();

} // namespace pantry::models
