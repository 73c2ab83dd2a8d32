#pragma once

#include "engine/render/Atmosphere.h"
#include "engine/render/gl/FlatShapes.h"

namespace pantry::gl {

/// Fills in the sky above the horizon, wherever nothing has been drawn.
class SkyPass {
public:
    void draw(FlatPainter& painter, const Mat4& worldToClip, const Sky& sky, Vec3 toSun);

private:
    FlatShapes dome;
    FlatShapes ornaments;
};

} // namespace pantry::gl
