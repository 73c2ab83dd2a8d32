#pragma once

#include "engine/render/Mesh.h"

/// Speech bubbles, seen from -z, with the tip of the tail on the origin.
namespace pantry::models {

MeshPtr happyBubble();
MeshPtr delightedBubble();
MeshPtr angryBubble();

} // namespace pantry::models
