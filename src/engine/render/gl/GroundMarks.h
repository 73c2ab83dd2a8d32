#pragma once

#include "engine/render/gl/FlatShapes.h"
#include "engine/render/gl/Viewpoint.h"

namespace pantry::gl {

/// Draws what lies on the ground: blob shadows and route ribbons.
class GroundMarks {
public:
    void draw(FlatPainter& painter, const Viewpoint& viewpoint);

private:
    FlatShapes shapes;
};

} // namespace pantry::gl
