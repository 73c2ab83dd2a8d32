#pragma once

#include "engine/core/Math.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace pantry {

struct Mesh;
class MeshView;
class Object;
struct Overlaps;

/// A person as drawn just now, posed: the head, trunk, arms, hands and legs as rounded pieces that follow the bones,
/// and what the hands hold (a basket, a bag, a card or notes) as the boxes of their meshes. Coarse, but it reaches
/// wherever a gesture or a basket does, where a single upright capsule does not.
struct DrawnBody {
    struct Piece {
        Vec3 from, to;
        float radius;
        const char* name;
    };
    struct Held {
        Vec3 middle;
        Quat rotation;
        Vec3 half; ///< Half its size along its own axes, scaled.
        const char* name;
    };
    std::vector<Piece> pieces;
    std::vector<Held> held;
};

/// `model` is the object that carries the bones ("Figure" of a shopper, "Model" of the player's character).
DrawnBody drawnBody(const Object& model);

/// A thing as drawn, such as a carried box: the boxes of its meshes and of those below it, with no pieces.
DrawnBody drawnThing(const Object& thing);

/// How far two drawn bodies go into each other, in metres, at the deepest (zero or less when they do not touch), and
/// which parts those are.
struct Touching {
    float depth = -1;
    std::string parts;
    Vec3 at{}; ///< Of what was gone into, against a mesh: the middle of its triangle.
};
Touching deepestTouch(const DrawnBody& a, const DrawnBody& b);
/// The same, of what either holds only: in the other, or in what the other holds.
Touching deepestTouchOfHeld(const DrawnBody& a, const DrawnBody& b);

/// A drawn triangle's corners, in the world.
using Triangle = std::array<Vec3, 3>;

Vec3 nearestOnTriangle(Vec3 point, Vec3 a, Vec3 b, Vec3 c);

/// A mesh's triangles by the cells of a grid, in its own space, that their boxes overlap.
class TriangleGrid {
public:
    static constexpr float cell = 0.5f;

    explicit TriangleGrid(const Mesh& mesh);

    /// Calls `each` with the first index of every triangle whose cell lies within `margin` of the point.
    void near(Vec3 point, float margin, const std::function<void(std::uint32_t)>& each) const;

    /// The grid of a mesh, made once.
    static const TriangleGrid& of(const Mesh& mesh);

private:
    static glm::ivec3 cellOf(Vec3 point) { return glm::ivec3(glm::floor(point / cell)); }
    static std::int64_t key(glm::ivec3 at) {
        return (std::int64_t(at.x & 0x1FFFFF) << 42) | (std::int64_t(at.y & 0x1FFFFF) << 21) | (at.z & 0x1FFFFF);
    }
    std::unordered_map<std::int64_t, std::vector<std::uint32_t>> cells;
};

/// How far a drawn body goes into what a mesh draws, at the deepest: the most that a piece's reach passes the
/// nearest of the mesh's triangles that `keep` lets by (all, without it), and which piece that is, in what.
Touching deepestTouch(const DrawnBody& body, const MeshView& view,
                      const std::function<bool(const Triangle&)>& keep = {});

/// The player's character as drawn, while it is on foot and seen over the shoulder. Walking on the spot against
/// anything swings the hands and the knees a little into it, whatever stops the body: while it walks, only the head
/// and the trunk are given, and all of it once it stands.
std::optional<DrawnBody> grocerAsDrawn();

/// How far the player's character, as drawn, goes into the parked bicycle, with the crate on its rack, or into the
/// leaves of the potted plants in the shop and the crowns of the potted trees before it, at the deepest.
Touching grocerInThings();

/// Records how far any two people within a few steps of each other go into each other as drawn: in `inTheQueue`,
/// two in the queue of whom one stands in its place, as "drawn queuers"; the rest in `elsewhere`, as "drawn queuers
/// walking in" (both on their way to their places), "drawn shoppers", "drawn passers-by" or "drawn shopper in the
/// grocer", the character seen over the shoulder; and, of what a shopper holds, "drawn shopper's load in the
/// grocer", in `withTheGrocer` instead if given.
void recordDrawnBodies(Overlaps& inTheQueue, Overlaps& elsewhere, Overlaps* withTheGrocer = nullptr);

} // namespace pantry
