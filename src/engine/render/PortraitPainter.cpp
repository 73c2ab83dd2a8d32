#include "engine/render/PortraitPainter.h"

namespace pantry {
namespace {

constexpr int samplesPerSide = 3;
constexpr float fill = 0.94f;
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
    const float key = glm::max(glm::dot(normal, glm::normalize(Vec3(-0.45f, 0.6f, -0.65f))), 0.0f);
    return Vec3(0.70f, 0.70f, 0.74f) + 0.05f * normal.y + Vec3(0.42f, 0.40f, 0.34f) * key;
}

std::vector<Corner> project(const Mesh& mesh, const Portrait& portrait, int side) {
    const Quat toView = glm::conjugate(euler(portrait.pitch, portrait.yaw, 0));
    Bounds seen;
    for (const Vertex& vertex : mesh.vertices)
        if (portrait.frame.isEmpty() || portrait.frame.distanceTo(vertex.position) == 0)
            seen.include(toView * vertex.position);
    const float scale = fill * float(side) / glm::max(seen.size().x, seen.size().y);

    std::vector<Corner> corners;
    for (const Vertex& vertex : mesh.vertices) {
        const Vec3 offset = (toView * vertex.position - seen.center()) * scale;
        corners.push_back({{float(side) / 2 + offset.x, float(side) / 2 - offset.y, offset.z},
                           glm::min(Vec3(vertex.color) * studioLight(toView * vertex.normal), 1.0f)});
    }
    return corners;
}

float doubleArea(Vec2 a, Vec2 b, Vec2 c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

void fillTriangle(std::vector<Sample>& samples, int side, const Corner& a, const Corner& b, const Corner& c) {
    const float area = doubleArea(a.place, b.place, c.place);
    if (!(area > 0))
        return;
    const glm::ivec2 low = glm::max(glm::min(glm::min(a.place, b.place), c.place), 0.0f);
    const glm::ivec2 high = glm::min(glm::max(glm::max(a.place, b.place), c.place), float(side - 1));
    for (int y = low.y; y <= high.y; ++y)
        for (int x = low.x; x <= high.x; ++x) {
            const Vec2 point = Vec2(x, y) + 0.5f;
            const float toA = doubleArea(b.place, c.place, point) / area;
            const float toB = doubleArea(c.place, a.place, point) / area;
            const float toC = 1 - toA - toB;
            if (std::min({toA, toB, toC}) < -1e-5f)
                continue;
            const float depth = toA * a.place.z + toB * b.place.z + toC * c.place.z;
            if (Sample& sample = samples[y * side + x]; depth < sample.depth)
                sample = {toA * a.color + toB * b.color + toC * c.color, depth};
        }
}

Color average(const std::vector<Sample>& samples, int side, int x, int y) {
    Vec4 sum{};
    for (int row = y * samplesPerSide; row < (y + 1) * samplesPerSide; ++row)
        for (int column = x * samplesPerSide; column < (x + 1) * samplesPerSide; ++column)
            if (const Sample& sample = samples[row * side + column]; sample.depth != nothing)
                sum += Vec4(sample.color, 1);
    return sum.a > 0 ? Color(Vec3(sum) / sum.a, sum.a / (samplesPerSide * samplesPerSide)) : colors::clear;
}

} // namespace

Pixels paintPortrait(const Mesh& mesh, const Portrait& portrait) {
    const int side = portrait.size * samplesPerSide;
    const std::vector<Corner> corners = project(mesh, portrait, side);
    std::vector<Sample> samples(std::size_t(side) * side);
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3)
        fillTriangle(samples, side, corners[mesh.indices[i]], corners[mesh.indices[i + 1]],
                     corners[mesh.indices[i + 2]]);

    Pixels picture(portrait.size, portrait.size);
    for (int y = 0; y < portrait.size; ++y)
        for (int x = 0; x < portrait.size; ++x)
            picture.set(x, y, average(samples, side, x, y));
    return picture;
}

} // namespace pantry
