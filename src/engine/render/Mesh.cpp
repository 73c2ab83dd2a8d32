/*
 * Measures meshes as they are finished, and refits their boxes under a transform.
 */
#include "engine/render/Mesh.h"

namespace pantry {

Bounds Bounds::transformed(const Mat4& matrix) const {
    if (isEmpty())
        return {};
    const Vec3 half = size() * 0.5f;
    const Vec3 middle = matrix * Vec4(center(), 1);
    // Absolute values add up each axis's furthest reach: a square of half size 1 turned by 45°
    // reaches about 1.41 each way.
    const Vec3 reach =
        glm::abs(Vec3(matrix[0])) * half.x + glm::abs(Vec3(matrix[1])) * half.y + glm::abs(Vec3(matrix[2])) * half.z;
    return {middle - reach, middle + reach};
}

MeshPtr share(Mesh mesh) {
    mesh.bounds = {};
    for (const Vertex& vertex : mesh.vertices)
        mesh.bounds.include(vertex.position);
    mesh.vertices.shrink_to_fit();
    mesh.indices.shrink_to_fit();
    return std::make_shared<const Mesh>(std::move(mesh));
}

} // namespace pantry
