#pragma once

#include "engine/navigation/Navigation.h"

class dtNavMesh;
class dtNavMeshQuery;

namespace pantry {

/// The ground that a piece of scenery takes up: a rectangle's corners, as (x, z), in order.
using Footprint = std::array<Vec2, 4>;

/// One map: an area, baked with Recast round the scenery on it, and searched with Detour.
class NavigationMesh {
public:
    explicit NavigationMesh(NavigationArea area);
    ~NavigationMesh();

    /// Bakes it if the scenery on it is not what it was baked round.
    void refresh();
    /// Changes with every bake.
    std::uint32_t version() const { return bakes; }

    Route findPath(Vec3 from, Vec3 to) const;
    Vec3 nearestPoint(Vec3 point) const;

private:
    struct Spot {
        unsigned polygon = 0;
        Vec3 point{};
    };

    std::vector<Footprint> findObstacles() const;
    void bake();
    Spot nearestSpot(Vec3 point) const;

    NavigationArea area;
    GroundPatch bounds;
    std::vector<Footprint> obstacles;
    std::uint32_t sceneryVersion = 0;
    std::uint32_t bakes = 0;
    std::unique_ptr<dtNavMesh> mesh;
    std::unique_ptr<dtNavMeshQuery> query;
};

} // namespace pantry
