#pragma once

#include "engine/render/Picture.h"

namespace pantry {

/// Draws a model in studio light, without the graphics card: pictures work where there is no display.
Pixels paintPortrait(const Mesh& mesh, const Portrait& portrait);

} // namespace pantry
