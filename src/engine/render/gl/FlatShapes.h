#pragma once

#include "engine/render/gl/Gl.h"

namespace pantry::gl {

/// Unlit triangles with a colour at each corner, built on the processor.
struct FlatShapes {
    struct Corner {
        Vec3 position;
        std::uint32_t color;
    };

    std::vector<Corner> corners;
    std::vector<std::uint32_t> indices;

    void clear() {
        corners.clear();
        indices.clear();
    }

    /// Returns its index.
    std::uint32_t corner(Vec3 position, Color color) {
        corners.push_back({position, packColor({Vec3(color) * color.a, color.a})});
        return std::uint32_t(corners.size() - 1);
    }

    void triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) { indices.insert(indices.end(), {a, b, c}); }
    void quad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
        indices.insert(indices.end(), {a, b, c, a, c, d});
    }

    /// An ellipse with two half axes, solid out to the fraction `core` and fading from there to its edge.
    void softDisc(Vec3 center, Vec3 across, Vec3 along, float core, Color color, int sides = 14);
};

class FlatPainter {
public:
    FlatPainter();
    void draw(const FlatShapes& shapes, const Mat4& toClip);

private:
    Program program;
    Geometry geometry;
};

} // namespace pantry::gl
