/*
 * Draws a line of even width on the screen around outlined objects, using two versions of their
 * meshes that share one index list. On each call, draw sets the eye and the line width, then
 * collects the meshes of every running outline, skinned ones in their current pose. Each vertex
 * adds a corner to both versions, the second pushed sideways. Both are then drawn through the
 * stencil, in an order that matters.
 */
#include "engine/render/gl/OutlinePass.h"

#include "engine/core/Object.h"
#include "engine/render/gl/Skins.h"

namespace pantry::gl {
namespace {

constexpr float referenceHeight = 1080;
/// The line is drawn this share of the way to the eye, so that the floor or wall behind it does not cut it.
constexpr float pull = 0.04f;

Bounds worldBounds(const MeshView& view) {
    return view.mesh->bounds.transformed(view.object().matrix());
}

// Two opposite corners are enough, since a box that holds both holds everything between them.
bool encloses(const Bounds& outer, const Bounds& inner) {
    return outer.distanceTo(inner.low) == 0 && outer.distanceTo(inner.high) == 0;
}

} // namespace

OutlinePass::Swelling::Swelling(const Mesh& mesh) {
    const auto placeOf = [](const Vertex& vertex) {
        // Steps of 1/2000 of a unit: 0.1 and 0.1002 both round to 200, so their normals are summed
        // together.
        const glm::ivec3 cell = glm::round(vertex.position * 2000.0f);
        return std::array{cell.x, cell.y, cell.z};
    };
    std::map<std::array<int, 3>, Vec3> sums;
    for (const Vertex& vertex : mesh.vertices)
        sums[placeOf(vertex)] += vertex.normal.unpacked();
    for (const Vertex& vertex : mesh.vertices)
        push_back(normalizedOrZero(sums[placeOf(vertex)]));
}

template <class Place>
void OutlinePass::addMesh(const MeshPtr& mesh, Color color, Place place) {
    const Swelling& swelling = swellings[mesh];
    const auto first = std::uint32_t(mask.corners.size());
    for (std::size_t i = 0; i < mesh->vertices.size(); ++i) {
        const Vertex& vertex = mesh->vertices[i];
        // A w of 1 lets the matrix move the point; the 0 below keeps the direction free of that
        // shift.
        const Vec3 point = place(vertex, Vec4(vertex.position, 1));
        const Vec3 outward = place(vertex, Vec4(swelling[i], 0));
        const Vec3 sight = normalizedOrZero(point - eye);
        // Only the part of the direction square to the line of sight widens the shape on screen.
        const Vec3 sideways = normalizedOrZero(outward - sight * glm::dot(outward, sight));
        mask.corner(point, colors::clear);
        // The push grows with distance, so the line looks equally wide near and far. Mixing
        // towards the eye afterwards changes depth but not the place on screen.
        swollen.corner(glm::mix(point + sideways * (widthAtOneMetre * glm::distance(point, eye)), eye, pull), color);
    }
    for (const std::uint32_t index : mesh->indices)
        mask.indices.push_back(first + index);
}

void OutlinePass::addMeshes(const Outline& outline) {
    Bounds covered;
    for (const Object* object : outline.object().subtree())
        for (const auto& component : object->components()) {
            if (!component->isRunning())
                continue;
            // One fading out is see-through, and so is its outline: none is drawn round it.
            if (const auto* skin = dynamic_cast<const SkinnedMeshView*>(component.get()); skin && skin->mesh) {
                if (skin->tint.a < 1)
                    continue;
                const SkinPose pose(*skin);
                addMesh(skin->mesh, outline.color, [&](const Vertex& vertex, Vec4 v) { return pose.apply(vertex, v); });
            }
            const auto* view = dynamic_cast<const MeshView*>(component.get());
            // The goods on a shelf add nothing to its silhouette.
            if (!view || !view->mesh || view->seeThrough || encloses(covered, worldBounds(*view)))
                continue;
            const Mat4 matrix = object->matrix();
            addMesh(view->mesh, outline.color, [&](const Vertex&, Vec4 v) { return Vec3(matrix * v); });
            // Only the first unskinned mesh added sets this box; later ones wholly inside it are
            // skipped.
            if (covered.isEmpty())
                covered = worldBounds(*view);
        }
}

void OutlinePass::draw(FlatPainter& painter, const Viewpoint& viewpoint, float viewHeight) {
    swellings.dropUnused();
    mask.clear();
    swollen.clear();
    eye = viewpoint.eye;
    for (const Outline* outline : Outline::allRunning())
        if (outline->width > 0) {
            // A width of 4 with a view height of 1.08 gives 0.004, which becomes 0.02 at five
            // metres.
            widthAtOneMetre = outline->width / referenceHeight * viewHeight;
            addMeshes(*outline);
        }
    if (mask.indices.empty())
        return;
    swollen.indices = mask.indices;

    glEnable(GL_STENCIL_TEST);
    // Depth is ignored here, so the whole silhouette is marked even behind walls. The stencil's
    // lowest bit must be 0 beforehand.
    glStencilFunc(GL_ALWAYS, 1, 1);
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    glColorMask(false, false, false, false);
    State{.depth = Depth::Ignore, .cullBackFaces = true}.apply();
    painter.draw(mask, viewpoint.worldToClip);
    glColorMask(true, true, true, true);

    // All marks are in place by now, so overlapping outlined shapes get no line between them.
    glStencilFunc(GL_NOTEQUAL, 1, 1);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    State{.depth = Depth::Test}.apply();
    painter.draw(swollen, viewpoint.worldToClip);
    glDisable(GL_STENCIL_TEST);
}

} // namespace pantry::gl
