#pragma once

#include "engine/render/gl/Gl.h"
#include "engine/render/gl/Viewpoint.h"

namespace pantry::gl {

/// The depth of what the sun sees of the ground ahead of the camera.
class ShadowMap {
public:
    explicit ShadowMap(int side);

    /// Makes the map the target, empty, and returns the view to draw into it.
    Viewpoint begin(const Viewpoint& camera, Vec3 cameraForward, Vec3 toSun);

    const int side;
    Texture depth;
    Mat4 worldToMap{1};
    float texelSize = 0; ///< In metres.

private:
    Framebuffer target;
};

} // namespace pantry::gl
