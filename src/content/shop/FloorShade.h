#pragma once

#include "content/town/Site.h"
#include "engine/core/Object.h"
#include "engine/render/MeshView.h"

namespace pantry {

/// Darkens the floor round a fixture's footprint, so that it stands rather than floats.
inline void addFloorShade(Object& fixture, Vec3 middle, Vec2 footprint) {
    town::Site site("Shade", 0);
    site.contactShadow(middle, footprint, 0.3f, 0.3f);
    auto& view = fixture.addChild("Shade").add<MeshView>(site.shade.build());
    view.isStatic = view.seeThrough = view.unlit = true;
}

} // namespace pantry
