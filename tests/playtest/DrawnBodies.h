#pragma once

#include "engine/core/Math.h"

#include <string>
#include <vector>

namespace pantry {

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
};
Touching deepestTouch(const DrawnBody& a, const DrawnBody& b);

/// Records how far any two people within a few steps of each other go into each other as drawn: in `inTheQueue`,
/// two in the queue of whom one stands in its place, as "drawn queuers"; the rest in `elsewhere`, as "drawn queuers
/// walking in" (both on their way to their places), "drawn shoppers", "drawn passers-by" or "drawn shopper in the
/// grocer", the character seen over the shoulder.
void recordDrawnBodies(Overlaps& inTheQueue, Overlaps& elsewhere);

} // namespace pantry
