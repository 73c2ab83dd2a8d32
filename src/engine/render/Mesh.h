#pragma once

#include "engine/core/Math.h"

#include <array>
#include <limits>
#include <memory>
#include <vector>

namespace pantry {

struct Vertex {
    Vec3 position{};
    Vec3 normal = worldUp;
    Color color = colors::white; ///< With any ambient occlusion baked in. Alpha counts only in a see-through view.
    float glow = 0;              ///< At 1 it takes the material's emission colour: a window or a lamp at night.
    float indoor = 0;            ///< At 1 it is evenly lit by day and night, as everything inside a `LitRoom` is.
    std::array<std::uint8_t, 2> bones{}; ///< Indices into `SkinnedMeshView::bones`.
    float weight = 1;                    ///< The share of the first bone; the second has the rest.
};

/// An axis-aligned box, empty at first.
struct Bounds {
    Vec3 low{std::numeric_limits<float>::max()};
    Vec3 high{std::numeric_limits<float>::lowest()};

    bool isEmpty() const { return low.x > high.x; }
    Vec3 center() const { return (low + high) * 0.5f; }
    Vec3 size() const { return high - low; }
    void include(Vec3 point) {
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    /// The box around this one once it has been moved, turned and scaled.
    Bounds transformed(const Mat4& matrix) const;
    /// 0 for a point inside.
    float distanceTo(Vec3 point) const { return glm::distance(point, glm::clamp(point, low, high)); }
};

/// Triangles. Only the side of (a, b, c) that `cross(b - a, c - a)` points out of is drawn.
struct Mesh {
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    Bounds bounds; ///< Filled in by `share`.

    int triangleCount() const { return int(indices.size() / 3); }
};

/// Views that hold the same pointer are drawn together, so make each model once.
using MeshPtr = std::shared_ptr<const Mesh>;

/// Finishes a mesh: it is measured, and never changes again.
MeshPtr share(Mesh mesh);

} // namespace pantry
