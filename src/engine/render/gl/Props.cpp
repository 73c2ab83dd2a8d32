#include "engine/render/gl/Props.h"

#include "engine/core/Object.h"

namespace pantry::gl {

Props::Uploaded::Uploaded(const Mesh& mesh) {
    std::vector<SurfaceVertex> vertices;
    vertices.reserve(mesh.vertices.size());
    for (const Vertex& vertex : mesh.vertices)
        vertices.emplace_back(vertex.position, vertex.normal, vertex.color, vertex);
    setVertices(vertices, GL_STATIC_DRAW);
    setIndices(mesh.indices, GL_STATIC_DRAW);
}

void Props::collect(const Viewpoint& viewpoint, DrawList& list) {
    uploaded.dropUnused();
    sightings.clear();
    for (const MeshView* view : MeshView::allRunning()) {
        if (view->isStatic || !view->mesh || (viewpoint.castersOnly && (!view->castsShadow || view->seeThrough)))
            continue;
        const Mat4 matrix = view->object().matrix();
        const Bounds box = view->mesh->bounds.transformed(matrix);
        if (const auto distance = viewpoint.sees(box, drawDistanceOf(view->drawDistance, box)))
            sightings.push_back({view, *distance, matrix});
    }

    const auto batch = [](const Sighting& each) { return std::pair(each.view->mesh.get(), Finish::of(*each.view)); };
    std::ranges::sort(sightings, {}, [&](const Sighting& each) { return std::pair(batch(each), each.distance); });
    for (const Sighting* previous = nullptr; const Sighting& sighting : sightings) {
        const MeshView& view = *sighting.view;
        if (!previous || batch(*previous) != batch(sighting))
            list.draws.push_back({.geometry = &uploaded[view.mesh],
                                  .finish = Finish::of(view),
                                  .distance = sighting.distance,
                                  .indexCount = int(view.mesh->indices.size()),
                                  .firstInstance = int(list.instances.size()),
                                  .instanceCount = 0});
        list.instances.push_back({glm::mat3x4(glm::transpose(sighting.matrix)), view.tint});
        list.draws.back().instanceCount += 1;
        previous = &sighting;
    }
}

} // namespace pantry::gl
