#pragma once

#include "engine/render/gl/DrawList.h"
#include "engine/render/gl/Viewpoint.h"

namespace pantry::gl {

/// The matrices that take a skinned mesh to where its bones now stand in the world.
class SkinPose {
public:
    explicit SkinPose(const SkinnedMeshView& view);

    /// A point when w is 1, a direction when it is 0.
    Vec3 apply(const Vertex& vertex, Vec4 value) const {
        const Vec3 first = matrices.at(vertex.bones[0]) * value;
        return vertex.weight == 1 ? first : glm::mix(matrices.at(vertex.bones[1]) * value, first, vertex.weight);
    }

private:
    std::vector<glm::mat4x3> matrices;
};

/// Bends the skinned meshes on the processor, which makes a whole crowd one draw call.
class Skins {
public:
    /// With `everyTriangle`, it sends only those that face the pass.
    explicit Skins(bool everyTriangle) : everyTriangle(everyTriangle) {}

    void collect(const Viewpoint& viewpoint, DrawList& list);

private:
    void add(const SkinnedMeshView& view, Vec4 watcher, float threshold);

    const bool everyTriangle;
    SurfaceGeometry geometry;
    std::vector<SurfaceVertex> vertices;
    std::vector<std::uint32_t> indices;
    /// Those drawn see-through, as they fade, and how far each is.
    std::vector<std::pair<const SkinnedMeshView*, float>> fading;
};

} // namespace pantry::gl
