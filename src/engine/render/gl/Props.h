#pragma once

#include "engine/render/gl/DrawList.h"
#include "engine/render/gl/MeshCache.h"
#include "engine/render/gl/Viewpoint.h"

namespace pantry::gl {

/// The views that may move. Those that share a mesh and a finish are instances of one draw.
class Props {
public:
    void collect(const Viewpoint& viewpoint, DrawList& list);

private:
    struct Uploaded : SurfaceGeometry {
        explicit Uploaded(const Mesh& mesh);
    };

    struct Sighting {
        const MeshView* view;
        float distance;
        Mat4 matrix;
    };

    MeshCache<Uploaded> uploaded;
    std::vector<Sighting> sightings;
};

} // namespace pantry::gl
