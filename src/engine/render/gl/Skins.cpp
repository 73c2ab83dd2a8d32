#include "engine/render/gl/Skins.h"

#include "engine/core/Object.h"
#include "engine/render/LampGlow.h"

namespace pantry::gl {
namespace {

/// People are lit a little better than their surroundings, so that a face reads in the shade too.
constexpr float leastLight = 0.3f, rounding = 0.27f;
/// Of a figure's opacity, below which it casts no shadow.
constexpr float castsUntil = 0.5f;

/// A ragdoll leaves its object behind, so the bones say where the mesh is.
Bounds roughBounds(const SkinnedMeshView& view) {
    Bounds box;
    for (const Ref<Object>& bone : view.bones)
        if (bone)
            box.include(bone->position());
    const Vec3 flesh = view.object().scale() * glm::length(view.mesh->bounds.size()) * 0.25f;
    return {box.low - flesh, box.high + flesh};
}

} // namespace

SkinPose::SkinPose(const SkinnedMeshView& view) {
    matrices.reserve(view.bones.size());
    for (std::size_t i = 0; i < view.bones.size(); ++i)
        matrices.emplace_back(view.bones[i] ? view.bones[i]->matrix() * view.meshToBone.at(i) : view.object().matrix());
}

void Skins::collect(const Viewpoint& viewpoint, DrawList& list) {
    vertices.clear();
    indices.clear();
    fading.clear();
    for (const SkinnedMeshView* view : SkinnedMeshView::allRunning()) {
        if (!view->mesh || view->bones.empty() || view->tint.a <= 0)
            continue;
        // One fading out is drawn after the rest, see-through. Its shadow stays until it is half gone, and its blob
        // shadow fades with it: a shadow pattern left out pixel by pixel was seen as a grain on the ground.
        const bool solid = view->tint.a >= 1 || (viewpoint.castersOnly && view->tint.a >= castsUntil);
        if (!solid && viewpoint.castersOnly)
            continue;
        if (const auto distance = viewpoint.sees(roughBounds(*view), view->drawDistance)) {
            if (solid)
                add(*view, viewpoint.watcher, viewpoint.facingThreshold(*distance));
            else
                fading.emplace_back(view, *distance);
        }
    }
    const int solidCount = int(indices.size());
    const int instance = int(list.instances.size());
    list.instances.push_back({.evenLight = leastLight, .rounding = rounding});
    list.draws.push_back({.geometry = &geometry, .indexCount = solidCount, .firstInstance = instance});
    for (const auto& [view, distance] : fading) {
        const int first = int(indices.size());
        add(*view, viewpoint.watcher, viewpoint.facingThreshold(distance));
        list.draws.push_back({.geometry = &geometry,
                              .finish = {.seeThrough = true},
                              .distance = distance,
                              .firstIndex = first,
                              .indexCount = int(indices.size()) - first,
                              .firstInstance = instance,
                              .depthFirst = true});
    }
    geometry.setVertices(vertices);
    geometry.setIndices(indices);
}

void Skins::add(const SkinnedMeshView& view, Vec4 watcher, float threshold) {
    const SkinPose pose(view);
    const auto first = std::uint32_t(vertices.size());
    const std::uint32_t light = packColor({0, LampGlow::at(view.object().position()), 0, 0});
    for (const Vertex& vertex : view.mesh->vertices) {
        const Vec3 normal = pose.apply(vertex, {vertex.normal.unpacked(), 0});
        vertices
            .emplace_back(pose.apply(vertex, {vertex.position, 1}), normal / (glm::length(normal) + 1e-9f),
                          vertex.color.unpacked() * view.tint, vertex)
            .light = light;
    }

    const std::vector<std::uint32_t>& source = view.mesh->indices;
    for (std::size_t i = 0; i + 2 < source.size(); i += 3) {
        const std::uint32_t a = first + source[i], b = first + source[i + 1], c = first + source[i + 2];
        const auto faces = [&] {
            const Vec4 plane = planeThrough(vertices[a].position, vertices[b].position, vertices[c].position);
            return glm::dot(plane, watcher) > threshold;
        };
        if (!everyTriangle || faces())
            for (const std::uint32_t index : {a, b, c})
                indices.push_back(index);
    }
}

} // namespace pantry::gl
