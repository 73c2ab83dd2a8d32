/*
 * Stores a model as points and triangles that refer to them by index, and turns these into a mesh.
 * Adding only ever appends, so a pair of counts taken beforehand marks where a shape starts; group
 * and add rely on this to return a Shape for what they added. build then drops collapsed triangles
 * and decides which corners can share a vertex. The free functions at the end make outlines and
 * paths to feed the shapes.
 */
#include "content/models/ModelBuilder.h"

#include <algorithm>

namespace pantry {

// The index stays good because later points go behind this one. Glow, bones and the rest keep the
// defaults of Point.
std::uint32_t ModelBuilder::addPoint(Vec3 position, Vec3 normal, Color color) {
    points.push_back({position, normal, color});
    return std::uint32_t(points.size() - 1);
}

void ModelBuilder::addTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    // The cross product is twice the triangle's area long, so its square is tested to save a root.
    // Its direction is then compared with the sum of the corner normals, so these must be set
    // before the triangle is added.
    const Vec3 area = glm::cross(points[b].position - points[a].position, points[c].position - points[a].position);
    if (glm::dot(area, area) < 1e-18f)
        return;
    if (glm::dot(area, points[a].normal + points[b].normal + points[c].normal) < 0)
        std::swap(b, c);
    triangles.push_back({a, b, c});
}

// The corners must go round the edge in order, as the quad is split from a to c. Where two corners
// coincide, as at a point, one half is dropped and the other remains.
void ModelBuilder::addQuad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    addTriangle(a, b, c);
    addTriangle(a, c, d);
}

void ModelBuilder::joinRings(std::uint32_t start, int ringSize) {
    for (int side = 0; side < ringSize; ++side) {
        // The remainder closes the ring: with start 8 and four sides, the last quad joins 11 to 8
        // below and 15 to 12 above.
        const std::uint32_t here = start + side, next = start + (side + 1) % ringSize;
        addQuad(here, next, next + ringSize, here + ringSize);
    }
}

Shape ModelBuilder::group(const std::function<void()>& describe) {
    const auto start = mark();
    describe();
    return {*this, start};
}

Shape ModelBuilder::add(const ModelBuilder& other) {
    const auto start = mark();
    points.insert(points.end(), other.points.begin(), other.points.end());
    // The other model counts its points from 0, so its indices move up by the number of points
    // already here.
    for (const auto& [a, b, c, flat] : other.triangles)
        triangles.push_back({a + start.point, b + start.point, c + start.point, flat});
    return {*this, start};
}

MeshPtr ModelBuilder::build() const {
    constexpr std::uint32_t unused = ~0u;
    std::vector<std::uint32_t> placeOf(points.size(), unused);
    // Counted first, so that a town's worth of corners is allocated once, at its size.
    const auto areaOf = [&](const Triangle& triangle) {
        const Vec3 a = points[triangle.a].position;
        return glm::cross(points[triangle.b].position - a, points[triangle.c].position - a);
    };
    // This pass must make the same choices as the one below, or the reserved sizes would be wrong.
    // Here 0 only means that a corner has been seen, so the table is cleared before real positions
    // go in.
    std::size_t vertexCount = 0, indexCount = 0;
    for (const Triangle& triangle : triangles) {
        if (areaOf(triangle) == Vec3{})
            continue;
        indexCount += 3;
        for (std::uint32_t corner : {triangle.a, triangle.b, triangle.c})
            if (triangle.flat || placeOf[corner] == unused) {
                vertexCount += 1;
                placeOf[corner] = 0;
            }
    }
    std::ranges::fill(placeOf, unused);

    Mesh mesh;
    mesh.vertices.reserve(vertexCount);
    mesh.indices.reserve(indexCount);

    for (const Triangle& triangle : triangles) {
        const auto& [a, b, c, flat] = triangle;
        const Vec3 area = areaOf(triangle);
        // A shape may have been squashed flat after its triangles were added. Normalizing an area
        // of zero would give a normal that is not a number.
        if (area == Vec3{})
            continue;
        for (std::uint32_t corner : {a, b, c}) {
            // A flat triangle gets new vertices for its own normal, while smooth ones share them.
            // Two triangles forming a square take six vertices when flat and four when smooth,
            // with six indices either way.
            if (flat || placeOf[corner] == unused) {
                placeOf[corner] = std::uint32_t(mesh.vertices.size());
                const Point& point = points[corner];
                // A point without a normal takes that of the first triangle to use it.
                const Vec3 normal = glm::normalize(flat || point.normal == Vec3{} ? area : point.normal);
                mesh.vertices.push_back(
                    {point.position, normal, point.color, point.glow, point.indoor, point.bones, point.weight});
            }
            mesh.indices.push_back(placeOf[corner]);
        }
    }
    return share(std::move(mesh));
}

std::vector<Vec2> arcPoints(Vec2 centre, Vec2 radii, float fromDegrees, float toDegrees, int steps) {
    std::vector<Vec2> arc;
    arc.reserve(steps + 1);
    // Gives steps + 1 points, so steps must be at least 1 for the division.
    for (int step = 0; step <= steps; ++step) {
        const float angle = wrapDegrees(blend(fromDegrees, toDegrees, float(step) / float(steps)));
        arc.push_back(centre + radii * Vec2{cosDegrees(angle), sinDegrees(angle)});
    }
    return arc;
}

std::vector<Vec2> roundedRectangle(Vec2 size, float cornerRadius, int cornerSteps) {
    // Limited to half the shorter side, so that opposite corners cannot overlap. At that limit
    // neighbouring arcs meet and a point appears twice.
    const float radius = std::min({cornerRadius, size.x / 2, size.y / 2});
    std::vector<Vec2> outline;
    float angle = 0;
    // The corners run anticlockwise from the upper right, in step with the angle: 0, 90, 180, 270.
    // With three steps a corner this makes 16 points.
    for (const Vec2& corner : {Vec2{1, 1}, {-1, 1}, {-1, -1}, {1, -1}}) {
        std::ranges::copy(arcPoints(corner * (size / 2.f - radius), Vec2(radius), angle, angle + 90, cornerSteps),
                          std::back_inserter(outline));
        angle += 90;
    }
    return outline;
}

std::vector<Vec3> smoothPath(const std::vector<Vec3>& through, int stepsPerSpan) {
    const int last = int(through.size()) - 1;
    // The slope at a point is half the way between its neighbours. At either end the point stands
    // in for the missing neighbour.
    const auto slopeAt = [&](int i) { return (through[std::min(i + 1, last)] - through[std::max(i - 1, 0)]) / 2.f; };
    std::vector<Vec3> path;
    for (int span = 0; span < last; ++span)
        for (int step = 0; step < stepsPerSpan; ++step) {
            // Each span starts exactly on its point, where t is 0, and leaves out its end, which
            // the next span or the last push adds. Four points at two steps a span give seven. The
            // path needs at least one point.
            const float t = float(step) / float(stepsPerSpan), u = 1 - t;
            path.push_back(glm::mix(through[span], through[span + 1], glm::smoothstep(0.f, 1.f, t)) +
                           (slopeAt(span) * u - slopeAt(span + 1) * t) * t * u);
        }
    path.push_back(through.back());
    return path;
}

} // namespace pantry
