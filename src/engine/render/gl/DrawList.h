#pragma once

#include "engine/render/MeshView.h"
#include "engine/render/gl/Gl.h"

namespace pantry::gl {

/// A `Vertex` as the graphics card holds it.
struct SurfaceVertex {
    /// As it is in the mesh.
    explicit SurfaceVertex(const Vertex& source)
        : position(source.position), normal(source.normal.bytes), color(source.color.bits), light(lightOf(source)) {}
    /// Moved, turned or tinted.
    SurfaceVertex(Vec3 position, Vec3 unitNormal, Color color, const Vertex& source)
        : position(position), normal(PackedNormal(unitNormal).bytes), color(packColor(color)), light(lightOf(source)) {}

    Vec3 position;
    glm::i8vec4 normal;
    std::uint32_t color;
    std::uint32_t light;

private:
    static std::uint32_t lightOf(const Vertex& source) {
        return source.glow.byte | std::uint32_t(source.indoor.byte) << 8;
    }
};

struct SurfaceGeometry : Geometry {
    static constexpr std::array<Attribute, 4> layout{{{3, GL_FLOAT, offsetof(SurfaceVertex, position)},
                                                      {4, GL_BYTE, offsetof(SurfaceVertex, normal)},
                                                      {4, GL_UNSIGNED_BYTE, offsetof(SurfaceVertex, color)},
                                                      {4, GL_UNSIGNED_BYTE, offsetof(SurfaceVertex, light)}}};

    SurfaceGeometry() : Geometry(layout, sizeof(SurfaceVertex)) {}
};

/// One copy of a mesh: the rows of its matrix, its tint and its light.
struct Instance {
    glm::mat3x4 rows{1};
    Color tint = colors::white;
    float evenLight = 0; ///< The least `Vertex::indoor` of its vertices.
    float rounding = 0;  ///< How much darker it gets where it turns away from the eye.
    Vec2 padding{};
};

/// What two views must have in common to share a draw call.
struct Finish {
    bool seeThrough = false;
    bool unlit = false;
    const Material* material = nullptr;

    static Finish of(const MeshView& view) { return {view.seeThrough, view.unlit, view.material.get()}; }
    auto operator<=>(const Finish&) const = default;
};

struct Draw {
    const SurfaceGeometry* geometry = nullptr;
    Finish finish;
    float distance = 0;
    int firstIndex = 0;
    int indexCount = 0;
    int firstInstance = 0;
    int instanceCount = 1;
    int place = 0; ///< In the list, before it was sorted.
    /// See-through, it first lays down its own depth, so that only its nearest surface shows: a body fading out
    /// shows no arm through its chest.
    bool depthFirst = false;
};

/// The meshes of one pass. Instance 0 leaves its geometry as it is.
struct DrawList {
    std::vector<Draw> draws;
    std::vector<Instance> instances{1};

    void clear() {
        draws.clear();
        instances.resize(1);
    }
};

} // namespace pantry::gl
