#pragma once

#include "engine/render/MeshView.h"
#include "engine/render/gl/FlatShapes.h"
#include "engine/render/gl/MeshCache.h"
#include "engine/render/gl/Viewpoint.h"

namespace pantry::gl {

/// Marks each outlined shape in the stencil buffer, then draws a swollen copy wherever the mark is not.
class OutlinePass {
public:
    /// `viewHeight` is how many metres of a thing one metre away fit on the screen.
    void draw(FlatPainter& painter, const Viewpoint& viewpoint, float viewHeight);

private:
    /// A direction for each vertex, the same for all that share a place, so that a swollen copy has no cracks.
    struct Swelling : std::vector<Vec3> {
        explicit Swelling(const Mesh& mesh);
    };

    void addMeshes(const Outline& outline);
    template <class Place>
    void addMesh(const MeshPtr& mesh, Color color, Place place);

    MeshCache<Swelling> swellings;
    FlatShapes mask;
    FlatShapes swollen;
    Vec3 eye{};
    float widthAtOneMetre = 0;
};

} // namespace pantry::gl
