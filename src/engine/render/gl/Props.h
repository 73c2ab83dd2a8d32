#pragma once

#include "engine/render/gl/DrawList.h"
#include "engine/render/gl/MeshCache.h"
#include "engine/render/gl/Viewpoint.h"

namespace pantry::gl {

/// The views that may move. Those that share a mesh and a finish are instances of one draw. For a software
/// renderer it leaves out the triangles that show on none of them; a graphics card has all of them, sent once.
class Props {
public:
    explicit Props(bool everyTriangle) : everyTriangle(everyTriangle) {}

    void collect(const Viewpoint& viewpoint, DrawList& list);

private:
    struct Model {
        Model(const Mesh& mesh, bool everyTriangle);

        SurfaceGeometry geometry;
        std::vector<Vec4> planes; ///< One for each triangle, when each pass chooses them.
    };

    struct Sighting {
        const MeshView* view;
        float distance;
        Mat4 matrix;
    };

    void findSightings(const Viewpoint& viewpoint);
    void addCopies(std::span<const Sighting> copies, const Viewpoint& viewpoint, DrawList& list);
    void chooseTriangles(const Model& model, std::span<const Sighting> copies, const Viewpoint& viewpoint);

    const bool everyTriangle;
    MeshCache<Model> models;
    std::vector<Sighting> sightings;
    std::vector<std::uint32_t> shows; ///< For each triangle, 1 or 0.
    std::vector<std::uint32_t> indices;
};

} // namespace pantry::gl
