/*
 * Turns an area's patches and obstacle footprints into a mesh that Detour can search. Recast first
 * rasterizes the patches as a flat floor, then the obstacles are cut out, the rest is shrunk by
 * the walker's clearance, and what remains is traced into polygons. Those are packed into Detour's
 * own format, after which the Recast data is released. A failure at any stage ends in a null mesh
 * and no query, which the searches in `NavigationMesh` allow for.
 */
#include "engine/core/Log.h"
#include "engine/navigation/NavigationMesh.h"

#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <Recast.h>

namespace pantry {
namespace {

/// The ground is level, so heights matter only as far as Recast needs some.
constexpr float cellHeight = 0.05f;
// In units of `cellHeight`: 30 cells are 1.5 high, and the climb of 2 cells is 0.1.
constexpr int headroomCells = 30;
constexpr int climbCells = 2;
constexpr float outlineErrorCells = 1.1f;
constexpr int searchNodes = 2048;

// Ties a Recast allocation to its matching free function, so that every early return releases it.
template <class T>
auto owned(T* pointer, void (*free)(T*)) {
    return std::unique_ptr<T, void (*)(T*)>(pointer, free);
}

void layPatch(rcContext& context, rcHeightfield& field, const GroundPatch& patch) {
    const Vec2 origin{field.bmin[0], field.bmin[2]};
    // Cells run from `first` up to but not including `end`, so patches sharing an edge neither
    // overlap nor leave a gap. With cells of 0.5 and an origin of -0.5, a patch from 0 to 2 fills
    // cells 1 to 4.
    const glm::ivec2 first = glm::round((patch.low - origin) / field.cs);
    const glm::ivec2 end = glm::round((patch.high - origin) / field.cs);
    for (int z = first.y; z < end.y; ++z)
        for (int x = first.x; x < end.x; ++x)
            rcAddSpan(&context, field, x, z, 0, 1, RC_WALKABLE_AREA, climbCells);
}

/// Recast takes out the cells whose centres are covered, so a thin wall is first widened by half a cell each way.
void blockOut(rcContext& context, rcCompactHeightfield& ground, const Footprint& footprint) {
    std::array<Vec3, 4> corners;
    const auto corner = [&](int i) { return Vec3(footprint[i % 4].x, 0, footprint[i % 4].y); };
    for (int i = 0; i < 4; ++i) {
        // Adds the unit vectors pointing away from both neighbours; `i + 3` is the previous
        // corner, modulo 4. At a right angle that moves the corner by 0.49 cells along each edge:
        // with cells of 0.2, (1, 1) becomes (1.098, 1.098).
        const Vec3 outwards = normalizedOrZero(corner(i) - corner(i + 1)) + normalizedOrZero(corner(i) - corner(i + 3));
        corners[i] = corner(i) + outwards * (ground.cs * 0.49f);
    }
    rcMarkConvexPolyArea(&context, &corners[0].x, 4, -1, 1, RC_NULL_AREA, ground);
}

bool buildPolygons(const NavigationArea& area, const GroundPatch& bounds, const std::vector<Footprint>& obstacles,
                   rcPolyMesh& polygons) {
    rcContext context(false);
    // One empty cell is left all round. Starting a cell height below zero puts the top of the
    // one-cell floor at exactly 0.
    const Vec3 low{bounds.low.x - area.cellSize, -cellHeight, bounds.low.y - area.cellSize};
    const Vec3 high{bounds.high.x + area.cellSize, 2, bounds.high.y + area.cellSize};
    int width = 0;
    int depth = 0;
    rcCalcGridSize(&low.x, &high.x, area.cellSize, &width, &depth);

    const auto field = owned(rcAllocHeightfield(), rcFreeHeightField);
    if (!rcCreateHeightfield(&context, *field, width, depth, &low.x, &high.x, area.cellSize, cellHeight))
        return false;
    for (const GroundPatch& patch : area.patches)
        layPatch(context, *field, patch);

    const auto ground = owned(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
    if (!rcBuildCompactHeightfield(&context, headroomCells, climbCells, *field, *ground))
        return false;
    // Obstacles have to be cut out before the erosion below, or the clearance would be kept only
    // from the edge of the area and not from them.
    for (const Footprint& footprint : obstacles)
        blockOut(context, *ground, footprint);

    // Short edges keep the polygons stout, and a search through slivers picks roundabout ways.
    const int longestEdgeCells = 40;
    const auto outlines = owned(rcAllocContourSet(), rcFreeContourSet);
    // Each step reads what the one before it wrote, and the first failure skips the rest.
    // Clearance is rounded to whole cells, possibly downwards: 0.3 with cells of 0.125 is 2.4, so
    // 2 cells or 0.25.
    return rcErodeWalkableArea(&context, int(std::round(area.clearance / area.cellSize)), *ground) &&
           rcBuildDistanceField(&context, *ground) && rcBuildRegions(&context, *ground, 0, 16, 400) &&
           rcBuildContours(&context, *ground, outlineErrorCells, longestEdgeCells, *outlines) &&
           rcBuildPolyMesh(&context, *outlines, DT_VERTS_PER_POLYGON, polygons);
}

std::unique_ptr<dtNavMesh> makeSearchable(rcPolyMesh& polygons) {
    // Detour's default filter passes over polygons without any flag set, so each needs one to be
    // found at all.
    std::fill_n(polygons.flags, polygons.npolys, 1);
    dtNavMeshCreateParams source{};
    source.verts = polygons.verts;
    source.vertCount = polygons.nverts;
    source.polys = polygons.polys;
    source.polyAreas = polygons.areas;
    source.polyFlags = polygons.flags;
    source.polyCount = polygons.npolys;
    source.nvp = polygons.nvp;
    source.walkableHeight = headroomCells * cellHeight;
    source.walkableClimb = climbCells * cellHeight;
    source.cs = polygons.cs;
    source.ch = polygons.ch;
    source.buildBvTree = true;
    std::copy_n(polygons.bmin, 3, source.bmin);
    std::copy_n(polygons.bmax, 3, source.bmax);

    unsigned char* data = nullptr;
    int size = 0;
    auto mesh = std::make_unique<dtNavMesh>();
    // Creation fails when there are no polygons, as when obstacles cover everything. Once `init`
    // succeeds, `DT_TILE_FREE_DATA` makes the mesh the owner of `data`.
    if (!dtCreateNavMeshData(&source, &data, &size) || dtStatusFailed(mesh->init(data, size, DT_TILE_FREE_DATA)))
        return nullptr;
    return mesh;
}

} // namespace

void NavigationMesh::bake() {
    // The query keeps a plain pointer to the mesh, so it has to go before the mesh is replaced.
    query.reset();
    const auto polygons = owned(rcAllocPolyMesh(), rcFreePolyMesh);
    mesh = buildPolygons(area, bounds, obstacles, *polygons) ? makeSearchable(*polygons) : nullptr;
    if (!mesh)
        return logError("A navigation area has no room to move in");
    query = std::make_unique<dtNavMeshQuery>();
    query->init(mesh.get(), searchNodes);
}

} // namespace pantry
