/*
 * Keeps one area's walkable mesh in step with the scenery standing on it, and answers route and
 * nearest-point questions from that mesh. `refresh` collects the ground rectangles of blocking
 * scenery and bakes again only if they differ from the last set; `bake` then leaves a Detour query
 * that the searches use. The searches never refresh, so a caller who wants current scenery has to
 * call `refresh` first. Without a usable mesh they still answer: a route is then the straight line
 * between its ends, marked as not arriving.
 */
#include "engine/navigation/NavigationMesh.h"

#include "engine/core/Object.h"
#include "engine/physics/Physics.h"

#include <DetourNavMeshQuery.h>

namespace pantry {
namespace {

/// Scenery is in the way if it reaches between these heights.
constexpr float stepHeight = 0.15f;
constexpr float headHeight = 1.7f;
// A corridor cut off at this length does not end in the goal's polygon, so `findPath` marks that
// route as not arriving.
constexpr int maxPolygons = 512;
constexpr int maxCorners = 128;

// An object tilted by more than about 8 degrees (cosine 0.99) gets the rectangle of its world
// bounds instead of its own turned one. The corners run round the rectangle, and `blockOut` relies
// on that order to find each corner's neighbours.
Footprint footprintOf(const Collider& collider) {
    const Object& object = collider.object();
    const RoundedBox shape = collider.shape();
    const bool upright = object.up().y > 0.99f;
    const Vec3 half = upright ? shape.halfCore + shape.radius : collider.bounds().halfSize();
    const Vec3 across = (upright ? object.right() : worldRight) * half.x;
    const Vec3 along = (upright ? object.forward() : worldForward) * half.z;
    const Vec3 center = object.toWorld(collider.center);
    const auto corner = [&](Vec3 offset) { return Vec2(center.x + offset.x, center.z + offset.z); };
    return {corner(-across - along), corner(across - along), corner(across + along), corner(-across + along)};
}

// A patch is flat, so its `y` is compared with the world's z. Merely touching edges do not count
// as standing on it.
bool standsOn(const Extent& extent, const GroundPatch& patch) {
    return extent.low.x < patch.high.x && extent.high.x > patch.low.x && extent.low.z < patch.high.y &&
           extent.high.z > patch.low.y;
}

} // namespace

// `area` is declared before `bounds`, so it is already filled when its first patch is read. An
// area without patches throws here. Nothing is baked until the first `refresh`.
NavigationMesh::NavigationMesh(NavigationArea wanted) : area(std::move(wanted)), bounds(area.patches.at(0)) {
    for (const GroundPatch& patch : area.patches)
        bounds = {glm::min(bounds.low, patch.low), glm::max(bounds.high, patch.high)};
}

// Defined here because the header only declares the Detour types, and `unique_ptr` needs them
// complete to delete them.
NavigationMesh::~NavigationMesh() = default;

std::vector<Footprint> NavigationMesh::findObstacles() const {
    std::vector<Footprint> found;
    if (!Physics::exists())
        return found;
    const Extent region{{bounds.low.x, stepHeight, bounds.low.y}, {bounds.high.x, headHeight, bounds.high.y}};
    for (const Collider* collider : physics().sceneryIn(region)) {
        if (collider->blocks != allLayers) // Such as what keeps the bicycle out of gardens.
            continue;
        // The limits work out as a low edge under about 0.57 and a top above 0.15: a crate from 0
        // to 1 counts, a box from 0.9 to 1.2 does not.
        const Extent extent = collider->bounds();
        // What starts well above the floor stands on something else, like goods on a counter, or hangs overhead.
        const bool grounded = extent.low.y < headHeight / 3 && extent.high.y > stepHeight;
        if (grounded && std::ranges::any_of(area.patches, [&](const auto& patch) { return standsOn(extent, patch); }))
            found.push_back(footprintOf(*collider));
    }
    return found;
}

void NavigationMesh::refresh() {
    const std::uint32_t latest = Physics::exists() ? physics().sceneryVersion() : 0;
    if (bakes > 0 && latest == sceneryVersion)
        return;
    // Stored before the footprints are compared, so a change that leaves them alike, such as
    // scenery moving elsewhere, is looked into only once.
    sceneryVersion = latest;

    std::vector<Footprint> found = findObstacles();
    if (bakes > 0 && std::ranges::is_permutation(found, obstacles))
        return;
    obstacles = std::move(found);
    bake();
    // Counted even if the bake found no room, so a hopeless area is not baked again until its
    // obstacles change.
    ++bakes;
}

NavigationMesh::Spot NavigationMesh::nearestSpot(Vec3 point) const {
    const dtQueryFilter everywhere;
    const Vec3 onGround = level(point);
    // The search box has corners further off than `reach`: a hit at (0.9, 0.9) is 1.27 away, and
    // something nearer may lie just outside the box. Such a hit is refused and the next, wider box
    // decides.
    for (const float reach : {1.0f, 8.0f, 1000.0f}) {
        Spot spot;
        const Vec3 box{reach, 2, reach};
        if (query)
            query->findNearestPoly(&onGround.x, &box.x, &everywhere, &spot.polygon, &spot.point.x);
        if (spot.polygon && glm::distance(level(spot.point), onGround) <= reach)
            return spot;
    }
    return {0, point};
}

Vec3 NavigationMesh::nearestPoint(Vec3 point) const {
    return level(nearestSpot(point).point);
}

Route NavigationMesh::findPath(Vec3 from, Vec3 to) const {
    const Spot start = nearestSpot(from);
    const Spot end = nearestSpot(to);
    if (!start.polygon || !end.polygon)
        return {{level(from), level(to)}, false};

    const dtQueryFilter everywhere;
    std::array<dtPolyRef, maxPolygons> corridor;
    int polygons = 0;
    query->findPath(start.polygon, end.polygon, &start.point.x, &end.point.x, &everywhere, corridor.data(), &polygons,
                    maxPolygons);
    std::array<Vec3, maxCorners> corners;
    int cornerCount = 0;
    query->findStraightPath(&start.point.x, &end.point.x, corridor.data(), polygons, &corners[0].x, nullptr, nullptr,
                            &cornerCount, maxCorners);

    // If the goal can't be reached, Detour's corridor ends as near to it as the search came. The
    // route still finishes at `to`, but its flag is false.
    Route route{{level(from)}, polygons > 0 && corridor[polygons - 1] == end.polygon};
    // Corners within a centimetre of the previous one or of the goal are dropped, since the true
    // ends are added separately and legs of no length have no direction.
    for (const Vec3& corner : std::span(corners.data(), cornerCount))
        if (glm::distance(level(corner), route.corners.back()) > 0.01f &&
            glm::distance(level(corner), level(to)) > 0.01f)
            route.corners.push_back(level(corner));
    route.corners.push_back(level(to));
    return route;
}

} // namespace pantry
