/*
 * Merges static views into one vertex buffer in world space and picks out of it what each
 * viewpoint sees. update() has to run first: it merges new or changed views as pieces, cuts them
 * into blocks of nearby triangles, and fills `shown`, which findWalls() and collect() go through.
 * collect() gathers the visible blocks as `sightings` and lists them either triangle by triangle
 * in a fresh index buffer, or as ranges of the lasting one. `shown` and `sightings` point into
 * `pieces`, so they hold only until the next update().
 */
#include "engine/render/gl/Scenery.h"

#include "engine/core/Object.h"

namespace pantry::gl {
namespace {

constexpr float groundHeight = 0.2f;
constexpr float blockSide = 4;
/// For a graphics card, blocks lie in the index buffer by squares of this side, so that those in view make long runs.
constexpr float districtSide = 16;
/// A triangle counts as a wall from this many square metres, and while it fills this much of the view at one metre.
constexpr float smallestWall = 0.6f;
constexpr float smallestWallSeen = 0.002f;

/// Towards the end of its draw distance a piece loses its smallest triangles first, so that it does not pop.
float coarseness(float shareOfDrawDistance) {
    // Up to half the draw distance the factor is 1, at three quarters it is 1 + 40 * 0.5 * 0.5 =
    // 11, and at the full distance 41.
    const float fade = glm::smoothstep(0.5f, 1.0f, shareOfDrawDistance);
    return 1 + 40 * fade * fade;
}

/// A large triangle above the ground, which hides what is behind it.
bool isWall(const Vec4& plane, const std::array<Vec3, 3>& points) {
    return glm::length(Vec3(plane)) > 2 * smallestWall &&
           std::max({points[0].y, points[1].y, points[2].y}) > groundHeight;
}

bool isScenery(const MeshView& view) {
    return view.isStatic && view.mesh;
}

} // namespace

bool Scenery::Piece::matches(const MeshView& current) const {
    return view == &current && mesh == current.mesh && tint == current.tint &&
           poseVersion == current.object().poseVersion();
}

void Scenery::update() {
    const std::size_t sentBefore = Geometry::cost.bytesSent;
    std::erase_if(pieces, [](const auto& entry) { return !entry.second.view; });

    std::size_t needed = 0;
    std::size_t missing = 0;
    shown.clear();
    for (const MeshView* view : MeshView::allRunning()) {
        if (!isScenery(*view))
            continue;
        Piece& piece = pieces[view];
        // An unordered_map keeps its entries in place as it grows, so these pointers survive the
        // insertions still to come.
        shown.emplace_back(view, &piece);
        needed += view->mesh->vertices.size();
        // A changed view counts in full, since its vertices are written again at the end and the
        // old ones stay behind unused.
        missing += piece.matches(*view) ? 0 : view->mesh->vertices.size();
    }
    if (missing == 0)
        return;

    // The buffer only fills up. When it is full it starts over, which also drops what has gone.
    if (used + missing > capacity) {
        // Resetting the pieces makes every shown view be merged again, `needed` vertices in all,
        // which the new buffer holds. With 160,000 needed there is room for 10,000 more before the
        // next restart.
        capacity = needed + needed / 16;
        used = 0;
        geometry.allocateVertices(capacity * sizeof(SurfaceVertex), nullptr, GL_STATIC_DRAW);
        for (auto& [view, piece] : pieces)
            piece = {};
    }
    for (const auto& [view, piece] : shown)
        if (!piece->matches(*view))
            merge(*view, *piece);
    if (!everyTriangle)
        layOutIndices();
    Geometry::cost.sceneryBytesSent += Geometry::cost.bytesSent - sentBefore;
}

// Runs over all pieces, not just those merged now, because a new block shifts the `firstIndex` of
// those behind it. The finish leads the order, so that neighbours in the buffer can share a draw.
void Scenery::layOutIndices() {
    struct Placed {
        Finish finish;
        glm::ivec2 district;
        std::uint64_t serial;
        int number;
        Block* block;
    };
    std::vector<Placed> order;
    std::size_t count = 0;
    for (auto& [view, piece] : pieces)
        for (int number = 0; Block & block : piece.blocks) {
            const Vec3 middle = block.bounds.center() / districtSide;
            // floor() rather than a cast keeps the squares on both sides of zero apart: a block
            // centred at x = -3 falls in square -1 and one at 3 in square 0.
            order.push_back(
                {Finish::of(*piece.view), glm::floor(Vec2(middle.x, middle.z)), piece.serial, number++, &block});
            count += 3 * block.triangles.size();
        }
    std::ranges::sort(order, {}, [](const Placed& each) {
        return std::tuple(each.finish, each.district.x, each.district.y, each.serial, each.number);
    });

    indices.resize(count);
    std::uint32_t* next = indices.data();
    for (const Placed& each : order) {
        each.block->firstIndex = int(next - indices.data());
        for (const Triangle& triangle : each.block->triangles)
            next = std::ranges::copy(triangle.corners, next).out;
    }
    geometry.setIndices(indices, GL_STATIC_DRAW);
    // The driver keeps its own copy.
    indices = {};
}

void Scenery::merge(const MeshView& view, Piece& piece) {
    const Mesh& mesh = *view.mesh;
    const Mat4 matrix = view.object().matrix();
    // The inverse transpose keeps normals at right angles to their surfaces under uneven scaling.
    // Its determinant has the same sign as the matrix's own, so it also tells of mirroring.
    const glm::mat3 turn = glm::transpose(glm::inverse(glm::mat3(matrix)));
    const bool mirrored = glm::determinant(turn) < 0;
    piece = {&view, view.mesh, view.object().poseVersion(), view.tint, mesh.bounds.transformed(matrix)};
    piece.serial = merges++;

    std::vector<SurfaceVertex> vertices;
    vertices.reserve(mesh.vertices.size());
    for (const Vertex& vertex : mesh.vertices)
        vertices.emplace_back(matrix * Vec4(vertex.position, 1), normalizedOrZero(turn * vertex.normal.unpacked()),
                              vertex.color.unpacked() * view.tint, vertex);
    geometry.writeVertices(used * sizeof(SurfaceVertex), std::as_bytes(std::span(vertices)));

    // Each triangle goes into the block of its cell. Sorting them by cell, in the mesh's order within each, lets a
    // piece hold them all in one allocation of the right size.
    struct Sorted {
        std::tuple<int, int, bool> cell;
        std::uint32_t number;
        Triangle triangle;
    };
    std::vector<Sorted> sorted;
    sorted.reserve(mesh.indices.size() / 3);
    std::size_t wallCount = 0;
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        // A mirrored matrix turns the winding round, so the second and third corners swap: with
        // `mirrored` as 1 their offsets become 2 and 1.
        const std::uint32_t a = mesh.indices[i], b = mesh.indices[i + 1 + mirrored], c = mesh.indices[i + 2 - mirrored];
        const std::array points{vertices[a].position, vertices[b].position, vertices[c].position};
        const Vec4 plane = planeThrough(points[0], points[1], points[2]);
        // Measured from the low corner of the piece's bounds, so that the cast rounds down. A
        // triangle centred 9 metres along x from there lands in cell 2. The height is left out of
        // the sorting key.
        const glm::ivec3 cell = ((points[0] + points[1] + points[2]) / 3.0f - piece.bounds.low) / blockSide;
        const auto first = std::uint32_t(used);
        // Long triangles are kept apart, or they would stretch the bounds of all the small ones around them.
        const bool isLong = glm::distance(points[0], points[1]) + glm::distance(points[0], points[2]) > blockSide;
        sorted.push_back({{cell.x, cell.z, isLong}, std::uint32_t(i / 3), {plane, {first + a, first + b, first + c}}});
        wallCount += isWall(plane, points);
    }
    std::ranges::sort(sorted, {}, [](const Sorted& each) { return std::tie(each.cell, each.number); });

    piece.triangles.reserve(sorted.size());
    piece.walls.reserve(wallCount);
    for (const Sorted& each : sorted) {
        const Triangle& triangle = each.triangle;
        // `corners` count from the start of the shared buffer and `vertices` from this piece, so
        // `used` must not move on until this loop is done.
        const auto corner = [&](int n) { return vertices[triangle.corners[n] - used].position; };
        const std::array points{corner(0), corner(1), corner(2)};
        // `triangles` grows in step with `sorted`, so its size less one is the entry before this
        // one.
        if (piece.triangles.empty() || sorted[piece.triangles.size() - 1].cell != each.cell)
            piece.blocks.push_back({});
        piece.triangles.push_back(triangle);
        for (const Vec3& point : points)
            piece.blocks.back().bounds.include(point);
        if (isWall(triangle.plane, points))
            piece.walls.push_back({triangle.plane, points});
    }
    piece.blocks.shrink_to_fit();
    // The spans are set once `triangles` is complete, as they point into its storage. Blocks were
    // opened above at these same changes of cell, so both loops agree on which triangles belong to
    // which block.
    for (std::size_t first = 0; Block & block : piece.blocks) {
        std::size_t end = first + 1;
        while (end < sorted.size() && sorted[end].cell == sorted[first].cell)
            ++end;
        block.triangles = std::span(piece.triangles).subspan(first, end - first);
        first = end;
    }
    used += vertices.size();
}

void Scenery::findWalls(const Viewpoint& viewpoint, Occlusion& occlusion) const {
    occlusion.begin(viewpoint.worldToClip);
    for (const auto& [view, piece] : shown) {
        const float drawDistance = drawDistanceOf(view->drawDistance, piece->bounds);
        if (view->seeThrough || !viewpoint.sees(piece->bounds, drawDistance))
            continue;
        const float reach = glm::min(drawDistance * viewpoint.detail, viewpoint.range);
        for (const Wall& wall : piece->walls) {
            const float distance = glm::distance(wall.corners[0], viewpoint.eye);
            // The product below is twice the area times the eye's height above the plane, and the
            // share of the view is area times height over the distance cubed. At 20 metres the
            // threshold is 2 * 0.002 * 8000 = 32, so a triangle seen head on needs more than 0.8
            // square metres.
            const float threshold = 2 * smallestWallSeen * distance * distance * distance;
            if (distance < reach && glm::dot(wall.plane, viewpoint.watcher) > threshold)
                occlusion.add(wall.corners);
        }
    }
}

void Scenery::findSightings(const Viewpoint& viewpoint) {
    sightings.clear();
    for (const auto& [view, piece] : shown) {
        if (viewpoint.castersOnly && (!view->castsShadow || view->seeThrough))
            continue;
        const float drawDistance = drawDistanceOf(view->drawDistance, piece->bounds);
        if (!viewpoint.sees(piece->bounds, drawDistance))
            continue;
        for (const Block& block : piece->blocks)
            if (const auto distance = viewpoint.sees(block.bounds, drawDistance)) {
                // Solid things go from front to back, and the ground, which hides nothing, after them all.
                const float order = block.bounds.high.y < groundHeight ? 1000 - block.bounds.high.y : *distance;
                const float threshold =
                    viewpoint.facingThreshold(*distance) * coarseness(*distance / (drawDistance * viewpoint.detail));
                // A graphics card sorts what is solid by depth itself, and draws longer runs in the lasting order.
                const float solidOrder = everyTriangle ? order : float(block.firstIndex);
                // Negating turns the order round: see-through ground comes first, the lowest layer
                // before higher ones, then the rest from far to near.
                sightings.push_back({Finish::of(*view), view->seeThrough ? -order : solidOrder, threshold, &block});
            }
    }
    std::ranges::sort(sightings, {},
                      [](const Sighting& each) { return std::tie(each.finish, each.order, each.block); });
}

void Scenery::collect(const Viewpoint& viewpoint, DrawList& list) {
    const std::size_t sentBefore = Geometry::cost.bytesSent;
    findSightings(viewpoint);
    everyTriangle ? listTriangles(viewpoint, list) : listRanges(viewpoint, list);
    Geometry::cost.sceneryBytesSent += Geometry::cost.bytesSent - sentBefore;
}

void Scenery::listTriangles(const Viewpoint& viewpoint, DrawList& list) {
    std::size_t most = 0;
    for (const Sighting& sighting : sightings)
        most += 3 * sighting.block->triangles.size();
    // Sized as if every triangle showed, so the writes below stay inside. It never shrinks here,
    // so later passes seldom have to grow it.
    indices.resize(std::max(indices.size(), most));

    std::uint32_t* next = indices.data();
    for (const Sighting* previous = nullptr; const Sighting& sighting : sightings) {
        // `previous` is null at first, so a draw that was already in the list is never extended.
        if (!previous || previous->finish != sighting.finish)
            list.draws.push_back({.geometry = &geometry,
                                  .finish = sighting.finish,
                                  .distance = sighting.finish.seeThrough ? 0 : viewpoint.range,
                                  .firstIndex = int(next - indices.data())});
        // Writing each triangle and stepping past only those that show spares an unpredictable branch.
        for (const Triangle& triangle : sighting.block->triangles) {
            std::ranges::copy(triangle.corners, next);
            next += glm::dot(triangle.plane, viewpoint.watcher) > sighting.threshold ? 3 : 0;
        }
        list.draws.back().indexCount = int(next - indices.data()) - list.draws.back().firstIndex;
        previous = &sighting;
    }
    geometry.setIndices({indices.data(), next});
}

void Scenery::listRanges(const Viewpoint& viewpoint, DrawList& list) const {
    for (const Sighting* previous = nullptr; const Sighting& sighting : sightings) {
        const Block& block = *sighting.block;
        // A run that starts at index 300 and has 60 indices goes on with a block at 360; a block
        // left out between two others ends it.
        const bool continues = previous && previous->finish == sighting.finish &&
                               list.draws.back().firstIndex + list.draws.back().indexCount == block.firstIndex;
        if (!continues)
            list.draws.push_back({.geometry = &geometry,
                                  .finish = sighting.finish,
                                  .distance = sighting.finish.seeThrough ? 0 : viewpoint.range,
                                  .firstIndex = block.firstIndex});
        list.draws.back().indexCount += int(3 * block.triangles.size());
        previous = &sighting;
    }
}

} // namespace pantry::gl
