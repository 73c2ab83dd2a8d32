#pragma once

#include "engine/render/Mesh.h"

namespace pantry::gl {

/// A coarse depth picture of the largest surfaces in view, made on the processor, so that what stands behind walls
/// is never sent to be drawn.
class Occlusion {
public:
    using Triangle = std::array<Vec3, 3>;
    /// Part of the screen, in shares of its width and height from the bottom left.
    struct Area {
        Vec2 low, high;
    };

    void begin(const Mat4& worldToClip);
    void add(const Triangle& triangle);
    /// Something on the screen, nearer than anything in the world, hides this area.
    void cover(const Area& area);
    bool hides(const Bounds& box) const;

private:
    static constexpr int columns = 160;
    static constexpr int rows = 90;

    /// The corners are cells across, cells up and nearness.
    void fill(Vec3 a, Vec3 b, Vec3 c);

    Mat4 worldToGrid{1};
    /// One over the depth, which is linear across the screen. 0 where there is nothing.
    std::array<std::array<float, columns>, rows> nearness{};
};

} // namespace pantry::gl
