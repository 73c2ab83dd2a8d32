/*
 * Gathers the views that are not static and that a viewpoint sees, and turns them into instanced
 * draws. Each pass fills `sightings`, sorted so that copies of one mesh lie together, and within
 * them those of one finish; each such run becomes one draw. When `everyTriangle` is set, the
 * planes kept with a model decide which triangles go into the index list that its copies share.
 * Otherwise the indices sent with the model serve every pass.
 */
#include "engine/render/gl/Props.h"

#include "engine/core/Object.h"
#include "engine/render/LampGlow.h"

#include <glm/gtc/matrix_inverse.hpp>

namespace pantry::gl {
namespace {

constexpr float rounding = 0.12f;

} // namespace

Props::Model::Model(const Mesh& mesh, bool everyTriangle) {
    std::vector<SurfaceVertex> vertices;
    vertices.reserve(mesh.vertices.size());
    for (const Vertex& vertex : mesh.vertices)
        vertices.emplace_back(vertex);
    geometry.setVertices(vertices, GL_STATIC_DRAW);
    if (!everyTriangle) {
        geometry.setIndices(mesh.indices, GL_STATIC_DRAW);
        return;
    }

    const auto corner = [&](int index) { return mesh.vertices[mesh.indices[index]].position; };
    for (int triangle = 0; triangle < mesh.triangleCount(); ++triangle)
        planes.push_back(planeThrough(corner(3 * triangle), corner(3 * triangle + 1), corner(3 * triangle + 2)));
}

void Props::collect(const Viewpoint& viewpoint, DrawList& list) {
    models.dropUnused();
    findSightings(viewpoint);
    for (auto first = sightings.begin(); first != sightings.end();) {
        const auto differs = [&](const Sighting& each) { return each.view->mesh != first->view->mesh; };
        const auto end = std::find_if(first, sightings.end(), differs);
        addCopies({first, end}, viewpoint, list);
        first = end;
    }
}

void Props::findSightings(const Viewpoint& viewpoint) {
    sightings.clear();
    for (const MeshView* view : MeshView::allRunning()) {
        if (view->isStatic || !view->mesh || view->tint.a <= 0 ||
            (viewpoint.castersOnly && (!view->castsShadow || view->seeThrough)))
            continue;
        const Mat4 matrix = view->object().matrix();
        const Bounds box = view->mesh->bounds.transformed(matrix);
        if (const auto distance = viewpoint.sees(box, drawDistanceOf(view->drawDistance, box)))
            sightings.push_back({view, *distance, matrix});
    }
    // The mesh leads because collect() cuts the list wherever it changes, then the finish because
    // addCopies() starts a draw wherever that changes. The nearest copy of each run comes first
    // and gives the draw its distance.
    std::ranges::sort(sightings, {}, [](const Sighting& each) {
        return std::tuple(each.view->mesh.get(), Finish::of(*each.view), each.distance);
    });
}

void Props::addCopies(std::span<const Sighting> copies, const Viewpoint& viewpoint, DrawList& list) {
    const Mesh& mesh = *copies.front().view->mesh;
    Model& model = models.get(copies.front().view->mesh, everyTriangle);
    if (everyTriangle) {
        chooseTriangles(model, copies, viewpoint);
        model.geometry.setIndices(indices);
    }
    const int indexCount = everyTriangle ? int(indices.size()) : int(mesh.indices.size());

    // Empty at first, so the first copy opens a draw. Copies with finishes A, A, B give two draws
    // of 2 and 1 instances, the second starting 2 instances later.
    std::optional<Finish> finish;
    for (const auto& [view, distance, matrix] : copies) {
        if (finish != Finish::of(*view))
            list.draws.push_back({.geometry = &model.geometry,
                                  .finish = finish.emplace(Finish::of(*view)),
                                  .distance = distance,
                                  .indexCount = indexCount,
                                  .firstInstance = int(list.instances.size()),
                                  .instanceCount = 0});
        // Transposed, the matrix has its three useful rows as columns; the last row, 0 0 0 1, is
        // dropped.
        list.instances.push_back({glm::mat3x4(glm::transpose(matrix)), view->tint, LampGlow::at(matrix[3]), rounding});
        list.draws.back().instanceCount += 1;
    }
}

// A triangle stays if it shows on at least one copy, since the instances share one index list. At
// a scale of 2 a triangle's area grows 4 times and the watcher's height above it 2 times, hence a
// determinant of 8.
void Props::chooseTriangles(const Model& model, std::span<const Sighting> copies, const Viewpoint& viewpoint) {
    shows.assign(model.planes.size(), 0);
    for (const Sighting& copy : copies) {
        // The determinant makes up for the planes being measured before the copy was scaled.
        const Vec4 watcher = glm::affineInverse(copy.matrix) * viewpoint.watcher * glm::determinant(copy.matrix);
        const float threshold = viewpoint.facingThreshold(copy.distance);
        for (std::size_t i = 0; i < shows.size(); ++i)
            shows[i] |= glm::dot(model.planes[i], watcher) > threshold;
    }

    const std::vector<std::uint32_t>& all = copies.front().view->mesh->indices;
    indices.clear();
    for (std::size_t i = 0; i < 3 * shows.size(); ++i)
        if (shows[i / 3])
            indices.push_back(all[i]);
}

} // namespace pantry::gl
