#pragma once

#include "engine/render/Atmosphere.h"

namespace pantry::gl {

/// The light of one frame, gathered from the scene.
struct Lighting {
    /// `range` is how far the camera sees; the haze is complete there.
    Lighting(Vec3 eye, float range);

    Vec3 eye;
    Vec3 toSun;
    Vec3 sunColor;
    Vec3 skyLight;
    Vec3 groundLight;
    Vec3 fogColor;
    float fogStart;
    float fogEnd;
    std::array<Bounds, 2> rooms; ///< Far underground where the scene has fewer.
};

} // namespace pantry::gl
