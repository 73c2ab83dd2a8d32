#pragma once

#include "engine/core/Math.h"

#include <array>
#include <limits>
#include <memory>
#include <vector>

namespace pantry {

/// Four bytes: red, green, blue and alpha, from 0 to 255.
inline std::uint32_t packColor(Color color) {
    const glm::uvec4 bytes = glm::clamp(color, 0.0f, 1.0f) * 255.0f + 0.5f;
    return bytes.r | bytes.g << 8 | bytes.b << 16 | bytes.a << 24;
}

inline Color unpackColor(std::uint32_t bits) {
    return Color(bits & 0xff, bits >> 8 & 0xff, bits >> 16 & 0xff, bits >> 24) / 255.0f;
}

/// A unit vector in three signed bytes, as the graphics card takes it.
struct PackedNormal {
    PackedNormal(Vec3 unit) : bytes(Vec4(unit * 127.0f, 0)) {} // NOLINT(google-explicit-constructor)
    Vec3 unpacked() const { return normalizedOrZero(Vec3(bytes) / 127.0f); }

    glm::i8vec4 bytes;
};

struct PackedColor {
    PackedColor(Color color) : bits(packColor(color)) {} // NOLINT(google-explicit-constructor)
    Color unpacked() const { return unpackColor(bits); }

    std::uint32_t bits;
};

/// From 0 to 1 in a byte.
struct PackedShare {
    // NOLINTNEXTLINE(google-explicit-constructor)
    PackedShare(float share) : byte(std::uint8_t(glm::clamp(share, 0.0f, 1.0f) * 255.0f + 0.5f)) {}
    float unpacked() const { return float(byte) / 255.0f; }

    std::uint8_t byte;
};

/// A corner of a finished mesh. Colours, light and normals are kept in bytes, as the graphics card takes them:
/// a town has hundreds of thousands of corners. Models are built in full precision (`ModelBuilder`).
struct Vertex {
    Vec3 position{};
    PackedNormal normal = worldUp;
    /// With any ambient occlusion baked in. Alpha counts only in a see-through view.
    PackedColor color = colors::white;
    PackedShare glow = 0;   ///< At 1 it takes the material's emission colour: a window or a lamp at night.
    PackedShare indoor = 0; ///< At 1 it is evenly lit by day and night, as everything inside a `LitRoom` is.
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
