/*
 * Finds the first drawn triangle that a ray meets among the running mesh views, going by what is
 * drawn and not by colliders. Each view is first sifted by visibility and bounds, then the ray is
 * taken into the mesh's own space and tested against its triangles, directly for small meshes and
 * through a cached TriangleCells for large ones. Hits are turned back into distances along the
 * original ray, so that those from differently scaled objects compare.
 */
#include "playtest/DrawnScenery.h"

#include "engine/core/Object.h"
#include "engine/render/MeshView.h"

#include <memory>
#include <unordered_map>
#include <vector>

namespace pantry {
namespace {

/// The triangles of a large mesh by the cells of a coarse grid that they reach, so that a short ray looks at few.
class TriangleCells {
public:
    explicit TriangleCells(const Mesh& mesh) {
        for (std::uint32_t first = 0; first + 2 < mesh.indices.size(); first += 3) {
            Bounds box;
            for (int corner = 0; corner < 3; ++corner)
                box.include(mesh.vertices[mesh.indices[first + corner]].position);
            const glm::ivec3 low = cellOf(box.low), high = cellOf(box.high);
            for (int x = low.x; x <= high.x; ++x)
                for (int y = low.y; y <= high.y; ++y)
                    for (int z = low.z; z <= high.z; ++z)
                        cells[key({x, y, z})].push_back(first);
        }
    }

    /// The first index of every triangle in a cell that the box from `low` to `high` reaches; some more than once.
    template <class Each>
    void within(Vec3 low, Vec3 high, Each&& each) const {
        // Both ends are included, so the box must have `low` no greater than `high` on each axis,
        // or nothing is visited.
        const glm::ivec3 from = cellOf(low), to = cellOf(high);
        for (int x = from.x; x <= to.x; ++x)
            for (int y = from.y; y <= to.y; ++y)
                for (int z = from.z; z <= to.z; ++z)
                    if (const auto found = cells.find(key({x, y, z})); found != cells.end())
                        for (const std::uint32_t first : found->second)
                            each(first);
    }

private:
    static constexpr float cell = 1;
    // The floor matters below zero: -0.5 belongs to cell -1, where a bare cast would cut it to 0
    // and merge two cells.
    static glm::ivec3 cellOf(Vec3 point) { return glm::ivec3(glm::floor(point / cell)); }
    // Packs 21 bits of each coordinate side by side. Masking keeps negative cells apart too, -1
    // becoming 0x1FFFFF; coordinates from -1048576 to 1048575 get keys of their own.
    static std::int64_t key(glm::ivec3 at) {
        return (std::int64_t(at.x & 0x1FFFFF) << 42) | (std::int64_t(at.y & 0x1FFFFF) << 21) | (at.z & 0x1FFFFF);
    }
    std::unordered_map<std::int64_t, std::vector<std::uint32_t>> cells;
};

/// How far along the ray it crosses the triangle's plane inside the triangle, from either side.
std::optional<float> crossing(const Ray& ray, Vec3 a, Vec3 b, Vec3 c) {
    // Solves for the crossing as weights u and v of the two edges from a. The result may be
    // negative, behind the origin, so the caller has to check its range.
    const Vec3 ab = b - a, ac = c - a, p = glm::cross(ray.direction, ac);
    const float det = glm::dot(ab, p);
    // Near zero when the ray runs along the plane or the triangle has no area; either would divide
    // by nothing.
    if (std::abs(det) < 1e-12f)
        return std::nullopt;
    const Vec3 s = ray.origin - a;
    const float u = glm::dot(s, p) / det;
    const Vec3 q = glm::cross(s, ab);
    const float v = glm::dot(ray.direction, q) / det;
    if (u < 0 || v < 0 || u + v > 1)
        return std::nullopt;
    return glm::dot(ac, q) / det;
}

} // namespace

std::optional<DrawnHit> firstDrawnHit(const Ray& ray, float maxDistance, const Object* ignore) {
    // Each grid keeps a look at its mesh, so that another mesh made later at the same address is not taken for it.
    struct Cached {
        std::weak_ptr<const Mesh> mesh;
        std::unique_ptr<TriangleCells> cells;
    };
    static std::unordered_map<const Mesh*, Cached> grids;
    std::optional<DrawnHit> first;
    const Vec3 end = ray.origin + ray.direction * maxDistance;
    for (const MeshView* view : MeshView::allRunning()) {
        const Object& object = view->object();
        // Things that are see-through, tinted to less than nearly full opacity, or switched off do
        // not stop the ray, nor does `ignore` with all below it.
        if (!view->mesh || view->seeThrough || view->tint.a < 0.99f || !object.isActive() ||
            (ignore && object.isAtOrBelow(*ignore)))
            continue;
        const Mat4 toWorld = object.matrix(), toLocal = glm::inverse(toWorld);
        const Vec3 from = toLocal * Vec4(ray.origin, 1), to = toLocal * Vec4(end, 1);
        const Mesh& mesh = *view->mesh;
        const Vec3 low = glm::min(from, to), high = glm::max(from, to);
        if (mesh.bounds.isEmpty() || glm::any(glm::lessThan(mesh.bounds.high, low)) ||
            glm::any(glm::greaterThan(mesh.bounds.low, high)))
            continue;
        const float length = glm::distance(from, to);
        if (length < 1e-6f)
            continue;
        const Ray local{from, (to - from) / length};
        const auto meet = [&](std::uint32_t index) {
            const Vec3 a = mesh.vertices[mesh.indices[index]].position,
                       b = mesh.vertices[mesh.indices[index + 1]].position,
                       c = mesh.vertices[mesh.indices[index + 2]].position;
            const auto along = crossing(local, a, b, c);
            if (!along || *along < 0 || *along > length)
                return;
            // The fraction of the way is the same in both spaces. With maxDistance 2 and an object
            // at scale 0.5, the local length is 4, and a crossing at 1 is 1 / 4 of the way, so
            // 0.5.
            const float distance = *along / length * maxDistance;
            // A triangle listed in several cells comes by again at the same distance and is
            // dropped here.
            if (first && first->distance <= distance)
                return;
            // Normals go by the inverse transpose of the object's matrix, so that they stay square
            // to the surface under uneven scale.
            const Vec3 normal = normalizedOrZero(Vec3(glm::transpose(toLocal) * Vec4(glm::cross(b - a, c - a), 0)));
            // A normal pointing the same way as the ray means that it met the triangle from
            // behind.
            first = DrawnHit{distance, normal, glm::dot(normal, ray.direction) > 0, object.name};
        };
        if (mesh.triangleCount() < 200) {
            for (std::uint32_t index = 0; index + 2 < mesh.indices.size(); index += 3)
                meet(index);
            continue;
        }
        Cached& grid = grids[&mesh];
        // An expired look means that the mesh the grid was made from is gone, so the grid is made
        // again for the present one.
        if (!grid.cells || grid.mesh.expired())
            grid = {view->mesh, std::make_unique<TriangleCells>(mesh)};
        grid.cells->within(low, high, meet);
    }
    return first;
}

} // namespace pantry
