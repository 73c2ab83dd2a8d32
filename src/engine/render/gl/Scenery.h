#pragma once

#include "engine/render/gl/DrawList.h"
#include "engine/render/gl/Viewpoint.h"

#include <unordered_map>

namespace pantry::gl {

/// Every static view, merged into one buffer of world-space vertices and cut into blocks, so that showing or
/// hiding a part of it costs nothing. Each pass leaves out the blocks that it cannot see.
///
/// For a software renderer each pass lists the triangles that face it from the blocks that it sees, so a whole
/// town is one draw call for each finish. For a graphics card the triangles are sent once, block after block and
/// finish after finish, and a pass draws the runs of blocks that it sees.
class Scenery {
public:
    explicit Scenery(bool everyTriangle) : everyTriangle(everyTriangle) {}

    /// Takes in the static views that are new or have changed.
    void update();
    /// Draws the large, solid triangles in view into `occlusion`.
    void findWalls(const Viewpoint& viewpoint, Occlusion& occlusion) const;
    void collect(const Viewpoint& viewpoint, DrawList& list);

private:
    struct Triangle {
        Vec4 plane;
        std::array<std::uint32_t, 3> corners;
    };

    struct Block {
        Bounds bounds;
        std::span<const Triangle> triangles; ///< Of its piece.
        int firstIndex = 0; ///< Where its triangles start in the lasting index buffer of a graphics card.
    };

    struct Wall {
        Vec4 plane;
        Occlusion::Triangle corners;
    };

    /// A view as it was when it was merged.
    struct Piece {
        Ref<const MeshView> view;
        MeshPtr mesh;
        std::uint32_t poseVersion = 0;
        Color tint{};
        Bounds bounds;
        std::vector<Triangle> triangles; ///< Block after block.
        std::vector<Block> blocks;
        std::vector<Wall> walls;
        std::uint64_t serial = 0; ///< Counts the merges, so that the lasting indices are laid out the same each run.

        bool matches(const MeshView& current) const;
    };

    struct Sighting {
        Finish finish;
        float order;
        float threshold; ///< See `Viewpoint::facingThreshold`.
        const Block* block;
    };

    void merge(const MeshView& view, Piece& piece);
    /// Sends every piece's triangles, in blocks, grouped by finish.
    void layOutIndices();
    void findSightings(const Viewpoint& viewpoint);
    void listTriangles(const Viewpoint& viewpoint, DrawList& list);
    void listRanges(const Viewpoint& viewpoint, DrawList& list) const;

    const bool everyTriangle;

    SurfaceGeometry geometry;
    std::size_t capacity = 0;
    std::size_t used = 0;
    std::uint64_t merges = 0;
    std::unordered_map<const MeshView*, Piece> pieces;
    std::vector<std::pair<const MeshView*, Piece*>> shown;
    std::vector<Sighting> sightings;
    std::vector<std::uint32_t> indices;
};

} // namespace pantry::gl
