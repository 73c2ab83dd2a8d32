/*
 * Rasterises a mesh on the processor into a picture with a transparent background. Vertices are
 * turned, lit and scaled once into sample coordinates, then the picture is painted in horizontal
 * bands that share one buffer of samples. For each band the buffer is cleared, the whole triangle
 * list is drawn through a depth test, and the samples are averaged into pixels before the next
 * band reuses them. Smaller depths are nearer.
 */
#include "engine/render/PortraitPainter.h"

namespace pantry {
namespace {

constexpr int samplesPerSide = 3;
constexpr float fill = 0.94f;
// Marks a sample that no triangle has reached, and lets the first surface drawn there pass the
// depth test.
constexpr float nothing = std::numeric_limits<float>::max();

struct Sample {
    Vec3 color{};
    float depth = nothing;
};

struct Corner {
    Vec3 place; ///< Samples from the top left, and depth.
    Vec3 color;
};

Vec3 studioLight(Vec3 normal) {
    // The normal comes in view space, so the light stays above, left and in front however the
    // model is turned. A face towards the viewer has a key of about 0.655, and its red is 0.70 +
    // 0.42 * 0.655, about 0.975.
    const float key = glm::max(glm::dot(normal, glm::normalize(Vec3(-0.45f, 0.6f, -0.65f))), 0.0f);
    return Vec3(0.70f, 0.70f, 0.74f) + 0.05f * normal.y + Vec3(0.42f, 0.40f, 0.34f) * key;
}

std::vector<Corner> project(const Mesh& mesh, const Portrait& portrait, int side) {
    const Quat toView = glm::conjugate(euler(portrait.pitch, portrait.yaw, 0));
    // Vertices inside the frame set the scale and the centre. The others are still projected, and
    // the bands cut off what falls outside the picture.
    Bounds seen;
    for (const Vertex& vertex : mesh.vertices)
        if (portrait.frame.isEmpty() || portrait.frame.distanceTo(vertex.position) == 0)
            seen.include(toView * vertex.position);
    const float scale = fill * float(side) / glm::max(seen.size().x, seen.size().y);

    std::vector<Corner> corners;
    for (const Vertex& vertex : mesh.vertices) {
        const Vec3 offset = (toView * vertex.position - seen.center()) * scale;
        corners.push_back(
            {{float(side) / 2 + offset.x, float(side) / 2 - offset.y, offset.z},
             glm::min(Vec3(vertex.color.unpacked()) * studioLight(toView * vertex.normal.unpacked()), 1.0f)});
    }
    return corners;
}

/// A few rows of the picture's samples. Painting band by band keeps them in the cache, where a large picture's
/// would take tens of megabytes.
class Band {
public:
    static constexpr int pixelRows = 16;

    explicit Band(int side) : side(side), samples(std::size_t(side) * rows) {}

    void beginAt(int pixelRow) {
        top = pixelRow * samplesPerSide;
        std::ranges::fill(samples, Sample{});
    }

    void fillTriangle(const Corner& a, const Corner& b, const Corner& c) {
        const int firstRow = std::max(int(std::min({a.place.y, b.place.y, c.place.y})), top);
        const int lastRow = std::min(int(std::max({a.place.y, b.place.y, c.place.y})), top + rows - 1);
        if (firstRow > lastRow)
            return;
        const float area = doubleArea(a.place, b.place, c.place);
        // Drops triangles wound the other way and those without area, by which the weights would
        // be divided. Put this way round, the test also rejects NaN.
        if (!(area > 0))
            return;

        // Each corner's weight changes evenly along a row, and the triangle is where none is negative.
        const Vec3 perColumn = Vec3(b.place.y - c.place.y, c.place.y - a.place.y, a.place.y - b.place.y) / area;
        const float left = std::max(std::floor(std::min({a.place.x, b.place.x, c.place.x})), 0.0f);
        const float right = std::min(std::max({a.place.x, b.place.x, c.place.x}), float(side - 1));
        const Vec3 depths{a.place.z, b.place.z, c.place.z};
        const glm::mat3 tints{a.color, b.color, c.color};
        for (int y = firstRow; y <= lastRow; ++y) {
            const Vec2 start = Vec2(left, y) + 0.5f;
            const Vec3 atStart = Vec3(doubleArea(b.place, c.place, start), doubleArea(c.place, a.place, start),
                                      doubleArea(a.place, b.place, start)) /
                                 area;
            // With corners (0, 0), (4, 0) and (0, 4), row 1 starts at weights 0.5, 0.125 and
            // 0.375, which change by -0.25, 0.25 and 0 a column: columns 0 to 2 are covered.
            const auto [first, last] = coveredColumns(atStart, perColumn, right - left);
            for (int column = first; column <= last; ++column) {
                const Vec3 weights = atStart + perColumn * float(column);
                const float depth = glm::dot(weights, depths);
                // Strictly nearer, so at equal depth the triangle that comes first in the mesh
                // stays.
                if (Sample& sample = samples[(y - top) * side + int(left) + column]; depth < sample.depth)
                    sample = {tints * weights, depth};
            }
        }
    }

    Color pixelAt(int x, int y) const {
        Vec4 sum{};
        for (int row = y * samplesPerSide; row < (y + 1) * samplesPerSide; ++row)
            for (int column = x * samplesPerSide; column < (x + 1) * samplesPerSide; ++column)
                if (const Sample& sample = samples[(row - top) * side + column]; sample.depth != nothing)
                    sum += Vec4(sample.color, 1);
        // Colour is averaged over the covered samples alone and coverage becomes alpha: with 3 of
        // 9 samples hit, an edge pixel keeps its full colour at alpha 1/3 instead of darkening.
        return sum.a > 0 ? Color(Vec3(sum) / sum.a, sum.a / (samplesPerSide * samplesPerSide)) : colors::clear;
    }

private:
    static constexpr int rows = pixelRows * samplesPerSide;

    /// The first and last of the columns from 0 to `width` in which no weight is negative.
    static std::pair<int, int> coveredColumns(Vec3 weights, Vec3 perColumn, float width) {
        weights += 1e-4f; // So that rounding leaves no crack between neighbours.
        float first = 0, last = width;
        // A rising weight bounds the span on the left, a falling one on the right, and a constant
        // negative one empties it.
        for (int i = 0; i < 3; ++i) {
            if (perColumn[i] > 0)
                first = std::max(first, -weights[i] / perColumn[i]);
            else if (perColumn[i] < 0)
                last = std::min(last, -weights[i] / perColumn[i]);
            else if (weights[i] < 0)
                last = -1;
        }
        // A span from 1.2 to 1.7 holds no whole column and gives 2 and 1, which the caller's loop
        // skips as it does 0 and -1.
        return first <= last ? std::pair(int(std::ceil(first)), int(last)) : std::pair(0, -1);
    }

    int side;
    int top = 0;
    std::vector<Sample> samples;
};

} // namespace

Pixels paintPortrait(const Mesh& mesh, const Portrait& portrait) {
    const int side = portrait.size * samplesPerSide;
    const std::vector<Corner> corners = project(mesh, portrait, side);
    Pixels picture(portrait.size, portrait.size);
    Band band(side);
    for (int top = 0; top < portrait.size; top += Band::pixelRows) {
        band.beginAt(top);
        for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3)
            band.fillTriangle(corners[mesh.indices[i]], corners[mesh.indices[i + 1]], corners[mesh.indices[i + 2]]);
        // The last band may be cut short: a size of 40 has bands at 0, 16 and 32, and the last
        // fills 8 pixel rows.
        for (int y = top; y < std::min(top + Band::pixelRows, portrait.size); ++y)
            for (int x = 0; x < portrait.size; ++x)
                picture.set(x, y, band.pixelAt(x, y));
    }
    return picture;
}

} // namespace pantry
