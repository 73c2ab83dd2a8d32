#pragma once

#include "engine/core/Object.h"
#include "engine/render/Mesh.h"

// What bobs in the world to draw the eye.
namespace pantry {

/// A marker that bobs over a point, facing the camera.
Object& addHoveringMarker(Object& parent, std::string name, MeshPtr mesh, Vec3 tip, float scale = 1);
/// One that turns as it bobs.
Object& addSpinningMarker(Object& parent, std::string name, MeshPtr mesh, Vec3 tip);
/// A pulsing fence of light round the patch of ground to ride into.
Object& addGlowingZone(Object& parent, Vec2 size, Vec3 middle = {});

} // namespace pantry
