/*
 * Builds soft-edged discs as corners and indices, and draws such lists with a small unlit shader.
 * Corners hold colour already multiplied by alpha and the shader passes it on unchanged, so the
 * caller applies a matching blend state before drawing. The whole list is sent to the driver again
 * on each draw.
 */
#include "engine/render/gl/FlatShapes.h"

namespace pantry::gl {
namespace {

constexpr const char* vertexShader = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec4 color;
uniform mat4 toClip;
out vec4 shade;
void main() {
    gl_Position = toClip * vec4(position, 1.0);
    shade = color;
}
)";

constexpr const char* fragmentShader = R"(
in vec4 shade;
out vec4 pixel;
void main() { pixel = shade; }
)";

constexpr std::array<Attribute, 2> layout{{{3, GL_FLOAT, offsetof(FlatShapes::Corner, position)},
                                           {4, GL_UNSIGNED_BYTE, offsetof(FlatShapes::Corner, color)}}};

} // namespace

void FlatShapes::softDisc(Vec3 center, Vec3 across, Vec3 along, float core, Color color, int sides) {
    const std::uint32_t middle = corner(center, color);
    for (int side = 0; side < sides; ++side) {
        const float angle = 2 * pi * float(side) / float(sides);
        const Vec3 spoke = across * std::cos(angle) + along * std::sin(angle);
        const std::uint32_t inner = corner(center + spoke * core, color);
        const std::uint32_t outer = corner(center + spoke, colors::clear);
        // Each side adds an inner and an outer corner, so side s has its inner one at middle + 1 +
        // 2s. With 14 sides, side 13 wraps round to middle + 1.
        const std::uint32_t nextInner = middle + 1 + 2 * ((side + 1) % sides);
        // At a core of zero the inner ring falls on the centre, and these triangles would have no
        // area.
        if (core > 0)
            triangle(middle, inner, nextInner);
        quad(inner, outer, nextInner + 1, nextInner);
    }
}

FlatPainter::FlatPainter() : program(vertexShader, fragmentShader), geometry(layout, sizeof(FlatShapes::Corner)) {}

void FlatPainter::draw(const FlatShapes& shapes, const Mat4& toClip) {
    if (shapes.indices.empty())
        return;
    program.use();
    program.set("toClip", toClip);
    geometry.setVertices(shapes.corners);
    geometry.setIndices(shapes.indices);
    geometry.draw(0, int(shapes.indices.size()));
}

} // namespace pantry::gl
