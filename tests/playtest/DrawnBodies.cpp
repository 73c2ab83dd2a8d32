/*
 * Poses people as sets of rounded pieces and boxes, and measures how deep they go into each other
 * and into drawn meshes. The bone table is read against the current pose to make a DrawnBody; the
 * deepestTouch functions then compare bodies pair by pair, or a body with a mesh's world-space
 * triangles, and keep the deepest finding in a Touching. Depth is reach minus gap, so it is
 * positive only where things overlap. The last functions apply this to the running game: the
 * grocer against the bicycle and the plants, and people against each other, the latter written to
 * Overlaps.
 */
#include "playtest/DrawnBodies.h"

#include "content/models/Skeleton.h"
#include "content/scenes/TownPlan.h"
#include "engine/animation/Animator.h"
#include "engine/core/Object.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshView.h"
#include "game/customers/Customer.h"
#include "game/player/GenericBehaviour.h"
#include "game/state/GameManager.h"
#include "playtest/Overlaps.h"
#include "playtest/Walking.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>
#include <memory>

namespace pantry {
namespace {

using skeleton::Bone;
using skeleton::joints;
using enum skeleton::Bone;

// Throws instead of returning null, so callers can use the result unchecked and a model without
// the expected skeleton is reported by name. The cast only serves the lookup: the bone goes back
// out as const.
const Object& bone(const Object& model, Bone which) {
    if (const Object* found = const_cast<Object&>(model).findBelow(joints[which].name))
        return *found;
    throw std::invalid_argument(fmt::format("{} has no {}", model.name, joints[which].name));
}

/// Pieces from one bone to the next, or round a point of one, with their reach measured from the person's meshes:
/// the trunk is wider than it is deep, so it is two pieces side by side.
struct Shape {
    // `from` is in the space of this bone and `to` in that of `toBone`. When both ends name the
    // same bone and point, as for the head and the hands, the piece is a sphere.
    Bone bone;
    Vec3 from;
    Bone toBone;
    Vec3 to;
    float radius;
    // Also a key: grocerAsDrawn picks out the pieces called "head" and "trunk" by this text, so a
    // change here has to be made there too.
    const char* name;
};

// clang-format off
constexpr Shape shapes[] = {
    {Head, {0, 0.19f, 0}, Head, {0, 0.19f, 0}, 0.18f, "head"},
    {Hips, {-0.05f, 0, 0}, Chest, {-0.05f, 0.1f, 0}, 0.135f, "trunk"},
    {Hips, {0.05f, 0, 0}, Chest, {0.05f, 0.1f, 0}, 0.135f, "trunk"},
    {LeftUpperArm, {}, LeftForearm, {}, 0.06f, "left upper arm"},
    {RightUpperArm, {}, RightForearm, {}, 0.06f, "right upper arm"},
    {LeftForearm, {}, LeftHand, {}, 0.045f, "left forearm"},
    {RightForearm, {}, RightHand, {}, 0.045f, "right forearm"},
    {LeftHand, {0, -0.045f, 0}, LeftHand, {0, -0.045f, 0}, 0.05f, "left hand"},
    {RightHand, {0, -0.045f, 0}, RightHand, {0, -0.045f, 0}, 0.05f, "right hand"},
    {LeftThigh, {}, LeftShin, {}, 0.08f, "left thigh"},
    {RightThigh, {}, RightShin, {}, 0.08f, "right thigh"},
    {LeftShin, {}, LeftFoot, {}, 0.065f, "left shin"},
    {RightShin, {}, RightFoot, {}, 0.065f, "right shin"},
};
// clang-format on

void addHeld(const Object& below, std::vector<DrawnBody::Held>& held) {
    // Walks the children depth first; the object passed in is not measured itself, so a hand's own
    // mesh would not count as something held. An inactive child is skipped with all that hangs
    // below it.
    for (const Object* child : below.children()) {
        if (!child->isActive())
            continue;
        if (const MeshView* view = child->find<MeshView>(); view && view->mesh && !view->mesh->bounds.isEmpty()) {
            const Bounds& bounds = view->mesh->bounds;
            // The box keeps a pointer into the child's name, so a Held must not outlive the object
            // it was taken from.
            held.push_back({child->toWorld(bounds.center()), child->rotation(), child->scale() * bounds.size() / 2.0f,
                            child->name.c_str()});
        }
        addHeld(*child, held);
    }
}

/// The nearest that two segments come to each other.
float segmentGap(Vec3 p1, Vec3 q1, Vec3 p2, Vec3 q2) {
    // Finds the fractions s and t at which the points p1 + d1 * s and p2 + d2 * t lie nearest.
    // Take (0,0,0) to (2,0,0) and (3,1,0) to (3,5,0): s comes to 1.5 and is held at 1, t comes to
    // -0.25 and is set to 0, s stays 1, and the gap is that from (2,0,0) to (3,1,0), about 1.41.
    const Vec3 d1 = q1 - p1, d2 = q2 - p2, r = p1 - p2;
    const float a = glm::dot(d1, d1), e = glm::dot(d2, d2), f = glm::dot(d2, r);
    constexpr float tiny = 1e-8f;
    float s = 0, t = 0;
    // Spheres arrive here as segments without length; dividing by their squared length would give
    // no number, so one or both being points is handled apart.
    if (a <= tiny && e <= tiny)
        return glm::distance(p1, p2);
    if (a <= tiny) {
        t = glm::clamp(f / e, 0.0f, 1.0f);
    } else {
        const float c = glm::dot(d1, r);
        if (e <= tiny) {
            s = glm::clamp(-c / a, 0.0f, 1.0f);
        } else {
            const float b = glm::dot(d1, d2), denominator = a * e - b * b;
            // The denominator vanishes for parallel segments, where many pairs are equally near:
            // any s will do to start, and t follows from it.
            s = denominator > tiny ? glm::clamp((b * f - c * e) / denominator, 0.0f, 1.0f) : 0;
            t = (b * s + f) / e;
            // Once t is held to an end of the second segment, the earlier s no longer belongs to
            // it and has to be found again for that end.
            if (t < 0) {
                t = 0;
                s = glm::clamp(-c / a, 0.0f, 1.0f);
            } else if (t > 1) {
                t = 1;
                s = glm::clamp((b - c) / a, 0.0f, 1.0f);
            }
        }
    }
    return glm::distance(p1 + d1 * s, p2 + d2 * t);
}

/// The nearest that a segment comes to a triangle: none where it passes through it.
float segmentTriangleGap(Vec3 from, Vec3 to, const Triangle& corners) {
    const auto& [a, b, c] = corners;
    const Vec3 normal = glm::cross(b - a, c - a);
    // Signed heights of the two ends over the triangle's plane, scaled by the normal's length. The
    // scale cancels in the division below: heights of 3 and -1 put the crossing at 3 / 4 of the
    // way.
    const float above = glm::dot(normal, from - a), below = glm::dot(normal, to - a);
    // Opposite signs mean that the ends lie on either side of the plane. Equal heights can pass
    // the first test only when both are zero, a segment within the plane, and would divide by
    // zero.
    if (above * below <= 0 && above != below) {
        const Vec3 crossing = blend(from, to, above / (above - below));
        if (glm::distance(crossing, nearestOnTriangle(crossing, a, b, c)) < 1e-5f)
            return 0;
    }
    // Without a crossing, the nearest approach involves either an end of the segment or an edge of
    // the triangle, so these five cover it.
    return std::min({glm::distance(from, nearestOnTriangle(from, a, b, c)),
                     glm::distance(to, nearestOnTriangle(to, a, b, c)), segmentGap(from, to, a, b),
                     segmentGap(from, to, b, c), segmentGap(from, to, c, a)});
}

/// Below zero inside the box, by as much as the point would have to move to leave it.
float signedGap(const DrawnBody::Held& box, Vec3 point) {
    // Turned into the box's own axes, the box is symmetric about zero and one corner stands for
    // all. With halves of 1, a point at (0.7, 0, 0) gives out = (-0.3, -1, -1): the length term is
    // 0 and the result is -0.3, the way to the nearest face.
    const Vec3 local = glm::inverse(box.rotation) * (point - box.middle);
    const Vec3 out = glm::abs(local) - box.half;
    return glm::length(glm::max(out, Vec3(0))) + glm::min(glm::max(out.x, glm::max(out.y, out.z)), 0.0f);
}

/// The least of the signed gap along a segment, which is convex along it.
float signedGap(const DrawnBody::Held& box, Vec3 from, Vec3 to) {
    // Drops a third of the range each round, the one that cannot hold the least value; this holds
    // only because the gap is convex. After 24 rounds some 0.00006 of the segment's length is
    // left.
    float low = 0, high = 1;
    for (int i = 0; i < 24; ++i) {
        const float one = blend(low, high, 1 / 3.0f), two = blend(low, high, 2 / 3.0f);
        if (signedGap(box, blend(from, to, one)) < signedGap(box, blend(from, to, two)))
            high = two;
        else
            low = one;
    }
    return signedGap(box, blend(from, to, (low + high) / 2));
}

/// The deepest that an edge of one box goes into the other.
float boxDepth(const DrawnBody::Held& edges, const DrawnBody::Held& into) {
    // Runs through the twelve edges, four along each axis. An edge that stays more than 1 away
    // from the other box leaves the -1, the same value that an untouched Touching starts with.
    float deepest = -1;
    for (int axis = 0; axis < 3; ++axis)
        for (int corner = 0; corner < 4; ++corner) {
            // The two bits of `corner` choose the sides on the other two axes. For axis 1, u is 2
            // and v is 0, so corner 1 is the edge along y at +z and -x.
            Vec3 from{0}, along{0};
            const int u = (axis + 1) % 3, v = (axis + 2) % 3;
            from[axis] = -edges.half[axis];
            from[u] = corner & 1 ? edges.half[u] : -edges.half[u];
            from[v] = corner & 2 ? edges.half[v] : -edges.half[v];
            along[axis] = 2 * edges.half[axis];
            const Vec3 start = edges.middle + edges.rotation * from;
            deepest = std::max(deepest, -signedGap(into, start, start + edges.rotation * along));
        }
    return deepest;
}

// Only a strictly greater depth replaces the finding, so the first of equals stays and the text is
// put together only when needed. The whole Touching is replaced, which sets `at` back to zero.
void keepDeeper(Touching& touch, float depth, const char* one, const char* other) {
    if (depth > touch.depth)
        touch = {depth, fmt::format("{} in {}", one, other)};
}

// A hand of radius 0.05 whose middle is 0.02 outside a box is 0.03 deep in it. Call it both ways
// round to cover what either body holds.
void pieceInHeld(Touching& touch, const DrawnBody& pieces, const DrawnBody& holder) {
    for (const DrawnBody::Piece& piece : pieces.pieces)
        for (const DrawnBody::Held& thing : holder.held)
            keepDeeper(touch, piece.radius - signedGap(thing, piece.from, piece.to), piece.name, thing.name);
}

} // namespace

// Decides from dot products whether the point is nearest to a corner, an edge or the face. The
// order matters: each edge test counts on the corners at its ends having been ruled out where they
// apply, and the face is what remains.
Vec3 nearestOnTriangle(Vec3 p, Vec3 a, Vec3 b, Vec3 c) {
    const Vec3 ab = b - a, ac = c - a, ap = p - a;
    const float d1 = glm::dot(ab, ap), d2 = glm::dot(ac, ap);
    if (d1 <= 0 && d2 <= 0)
        return a;
    const Vec3 bp = p - b;
    const float d3 = glm::dot(ab, bp), d4 = glm::dot(ac, bp);
    if (d3 >= 0 && d4 <= d3)
        return b;
    const float vc = d1 * d4 - d3 * d2;
    // d1 and -d3 are proportional to the distances from a and b along the edge. With an edge of
    // length 2 and a point 0.5 along it, d1 is 1 and d3 is -3, so the fraction is 1 / 4.
    if (vc <= 0 && d1 >= 0 && d3 <= 0)
        return a + ab * (d1 / (d1 - d3));
    const Vec3 cp = p - c;
    const float d5 = glm::dot(ab, cp), d6 = glm::dot(ac, cp);
    if (d6 >= 0 && d5 <= d6)
        return c;
    const float vb = d5 * d2 - d1 * d6;
    if (vb <= 0 && d2 >= 0 && d6 <= 0)
        return a + ac * (d2 / (d2 - d6));
    const float va = d3 * d6 - d5 * d4;
    if (va <= 0 && d4 - d3 >= 0 && d5 - d6 >= 0)
        return b + (c - b) * ((d4 - d3) / ((d4 - d3) + (d5 - d6)));
    // Inside the face, the three values are the weights of the corners once divided by their sum.
    const float sum = va + vb + vc;
    return a + ab * (vb / sum) + ac * (vc / sum);
}

// Files a triangle under each cell that its bounding box overlaps, so a long one is found from any
// part of it, at the price of being listed more than once. With cells of 0.5, a box from 0.4 to
// 1.1 along x takes cells 0 to 2.
TriangleGrid::TriangleGrid(const Mesh& mesh) {
    for (std::uint32_t first = 0; first + 2 < mesh.indices.size(); first += 3) {
        Bounds box;
        for (int corner = 0; corner < 3; ++corner)
            box.include(mesh.vertices[mesh.indices[first + corner]].position);
        const glm::ivec3 low = cellOf(box.low), high = cellOf(box.high);
        for (int x = low.x; x <= high.x; ++x)
            for (int y = low.y; y <= high.y; ++y)
                for (int z = low.z; z <= high.z; ++z)
                    cells[key({x, y, z})].push_back(first);
    }
}

// Searches the cells of a cube around the point, so `each` may get the same triangle several
// times, and some that lie beyond the margin. Callers have to measure for themselves and bear
// repeats.
void TriangleGrid::near(Vec3 point, float margin, const std::function<void(std::uint32_t)>& each) const {
    const glm::ivec3 low = cellOf(point - margin), high = cellOf(point + margin);
    for (int x = low.x; x <= high.x; ++x)
        for (int y = low.y; y <= high.y; ++y)
            for (int z = low.z; z <= high.z; ++z)
                if (const auto found = cells.find(key({x, y, z})); found != cells.end())
                    for (const std::uint32_t first : found->second)
                        each(first);
}

const TriangleGrid& TriangleGrid::of(const Mesh& mesh) {
    struct Made {
        // How many indices the mesh had when its grid was made; a different count on a later call
        // has the grid made anew.
        std::size_t indices;
        std::unique_ptr<TriangleGrid> grid;
    };
    static std::unordered_map<const Mesh*, Made> grids;
    Made& made = grids[&mesh];
    // Another mesh may have come to lie where a gone one was.
    if (!made.grid || made.indices != mesh.indices.size())
        made = {mesh.indices.size(), std::make_unique<TriangleGrid>(mesh)};
    return *made.grid;
}

// The points are taken to the world at the time of the call, so the body is a snapshot and has to
// be made again after the pose changes. The radii are used as they stand in the table, whatever
// the model's scale.
DrawnBody drawnBody(const Object& model) {
    DrawnBody body;
    for (const Shape& shape : shapes)
        body.pieces.push_back({bone(model, shape.bone).toWorld(shape.from), bone(model, shape.toBone).toWorld(shape.to),
                               shape.radius, shape.name});
    for (const skeleton::Side side : skeleton::bothSides)
        addHeld(bone(model, skeleton::onSide(side, LeftHand)), body.held);
    return body;
}

DrawnBody drawnThing(const Object& thing) {
    DrawnBody body;
    addHeld(thing, body.held);
    return body;
}

Touching deepestTouchOfHeld(const DrawnBody& a, const DrawnBody& b) {
    Touching touch;
    pieceInHeld(touch, a, b);
    pieceInHeld(touch, b, a);
    // Both ways round, because a small box wholly inside a large one has its edges in the large
    // one while no edge of the large one enters it.
    for (const DrawnBody::Held& one : a.held)
        for (const DrawnBody::Held& other : b.held)
            keepDeeper(touch, std::max(boxDepth(one, other), boxDepth(other, one)), one.name, other.name);
    return touch;
}

// Begins with what is held and adds pieces against pieces: two upper arms of radius 0.06 whose
// axes pass 0.1 apart are 0.02 deep.
Touching deepestTouch(const DrawnBody& a, const DrawnBody& b) {
    Touching touch = deepestTouchOfHeld(a, b);
    for (const DrawnBody::Piece& one : a.pieces)
        for (const DrawnBody::Piece& other : b.pieces)
            keepDeeper(touch, one.radius + other.radius - segmentGap(one.from, one.to, other.from, other.to), one.name,
                       other.name);
    return touch;
}

// Takes only the pieces of the body; what it holds is not measured against the mesh. Triangles are
// moved to the world before measuring, so that the radii hold under any scale, while the search
// for candidates runs in the mesh's own space.
Touching deepestTouch(const DrawnBody& body, const MeshView& view, const std::function<bool(const Triangle&)>& keep) {
    Touching touch;
    if (!view.mesh)
        return touch;
    const Mesh& mesh = *view.mesh;
    const Object& object = view.object();
    const Mat4 toWorld = object.matrix(), toLocal = glm::inverse(toWorld);
    const Vec3 scale = glm::abs(object.scale());
    const float smallest = std::max(std::min({scale.x, scale.y, scale.z}), 1e-3f);
    const auto corner = [&](std::uint32_t index) { return Vec3(toWorld * Vec4(mesh.vertices[index].position, 1)); };
    for (const DrawnBody::Piece& piece : body.pieces) {
        const Vec3 middle = toLocal * Vec4((piece.from + piece.to) / 2.0f, 1);
        // A sphere round the whole piece, in the mesh's units. Dividing by the smallest scale errs
        // on the large side: a piece 0.3 long with radius 0.06, at scale 0.5, gets 0.21 / 0.5 =
        // 0.42. The floor on the scale keeps a flattened object from dividing by zero.
        const float margin = (glm::distance(piece.from, piece.to) / 2 + piece.radius) / smallest;
        if (mesh.bounds.distanceTo(middle) > margin)
            continue;
        const auto measure = [&](std::uint32_t first) {
            const Triangle corners{corner(mesh.indices[first]), corner(mesh.indices[first + 1]),
                                   corner(mesh.indices[first + 2])};
            if (keep && !keep(corners))
                return;
            const float depth = piece.radius - segmentTriangleGap(piece.from, piece.to, corners);
            // Also what makes the grid's repeats harmless: a triangle seen again is no deeper than
            // before.
            if (depth <= touch.depth)
                return;
            touch = {depth, fmt::format("{} in {}", piece.name, object.name), corners[0]};
            float nearest = std::numeric_limits<float>::max();
            // Tries nine points along the piece and keeps the triangle's point nearest to one of
            // them, so `at` is approximate while the depth is not. Steps of an eighth are exact in
            // floating point, so the last one lands on 1.
            for (float along = 0; along <= 1; along += 0.125f) {
                const Vec3 point = blend(piece.from, piece.to, along);
                const Vec3 on = nearestOnTriangle(point, corners[0], corners[1], corners[2]);
                if (glm::distance(point, on) < nearest) {
                    nearest = glm::distance(point, on);
                    touch.at = on;
                }
            }
        };
        // For a small mesh, going through all of it is simple enough to need no grid.
        if (mesh.triangleCount() < 500)
            for (std::uint32_t first = 0; first + 2 < mesh.indices.size(); first += 3)
                measure(first);
        else
            TriangleGrid::of(mesh).near(middle, margin, measure);
    }
    return touch;
}

// Gives nothing when the model is missing, switched off or not shown, so callers have to check
// before use. What the hands hold stays in the body even while it walks.
std::optional<DrawnBody> grocerAsDrawn() {
    const Object* model = walker().findBelow("Model");
    if (!model || !model->isActive() || !walker().isShown())
        return std::nullopt;
    DrawnBody body = drawnBody(*model);
    constexpr float standing = 0.1f;
    if (walker().get<Animator>().getFloat(GenericBehaviour::speedFloat) >= standing)
        std::erase_if(body.pieces, [](const DrawnBody::Piece& piece) {
            // Compared as string views, since comparing the bare pointers would compare addresses
            // and not text.
            return std::string_view(piece.name) != "head" && std::string_view(piece.name) != "trunk";
        });
    return body;
}

Touching grocerInThings() {
    struct Potted {
        Vec3 foot;
        float reach; ///< Of what it draws, from the middle of its pot.
        const char* name;
    };
    static constexpr Potted potted[] = {{{-6, 0, 10.3f}, 0.6f, "the plant behind the shelves"},
                                        {{5.9f, 0, 10.1f}, 0.6f, "the plant by the desk"},
                                        {{-3.95f, 0, -0.45f}, 0.45f, "the potted tree by the door"},
                                        {{6.3f, 0, -0.45f}, 0.45f, "the potted tree by the window"}};
    Touching deepest;
    const std::optional<DrawnBody> grocer = grocerAsDrawn();
    if (!grocer)
        return deepest;
    const DrawnBody& body = *grocer;
    const Vec3 feet = level(walker().position());
    const auto keep = [&](const Touching& touch, std::string_view what) {
        if (touch.depth > deepest.depth)
            deepest = {touch.depth,
                       fmt::format("{} of {} at ({:.2f}, {:.2f}, {:.2f})", touch.parts, what, touch.at.x, touch.at.y,
                                   touch.at.z),
                       touch.at};
    };
    const Object* bicycle = world().findTagged("bicycle");
    // Spares measuring the bicycle's meshes from afar; beyond 2.5 they go through the plant tests
    // below like any other.
    const bool nearBicycle = bicycle && glm::distance(level(bicycle->position()), feet) < 2.5f;
    for (const MeshView* view : MeshView::allRunning()) {
        const Object& object = view->object();
        if (!view->mesh || view->seeThrough || !object.isActive())
            continue;
        if (nearBicycle && object.isAtOrBelow(*bicycle)) {
            keep(deepestTouch(body, *view), "the parked bicycle");
            continue;
        }
        if (!view->isStatic)
            continue;
        for (const Potted& pot : potted) {
            // Two cheap tests before any triangle is measured: the feet must be near the pot, and
            // the mesh's bounds must come within reach of it. One static mesh can pass for several
            // pots.
            if (glm::distance(pot.foot, feet) > pot.reach + 1.2f ||
                view->mesh->bounds.distanceTo(object.toLocal(pot.foot)) > pot.reach)
                continue;
            // What stands within its reach, above the floor: the pot and the leaves, and nothing of a wall.
            keep(deepestTouch(body, *view,
                              [&](const Triangle& corners) {
                                  // Each corner has to be within reach, so a large wall triangle
                                  // that merely passes by the pot is left out. A sum of heights
                                  // over 0.15 means an average over 0.05, which drops what lies
                                  // flat on the floor.
                                  return std::ranges::all_of(corners,
                                                             [&](Vec3 corner) {
                                                                 return glm::distance(level(corner), pot.foot) <=
                                                                        pot.reach;
                                                             }) &&
                                         corners[0].y + corners[1].y + corners[2].y > 0.15f;
                              }),
                 pot.name);
        }
    }
    return deepest;
}

void recordDrawnBodies(Overlaps& inTheQueue, Overlaps& elsewhere, Overlaps* withTheGrocer) {
    struct Someone {
        // Null for the grocer, who is added last and so can only be the second of a pair; that is
        // why `one.shopper` is used below without a check.
        const Customer* shopper;
        Vec3 at;
        DrawnBody body;
    };
    if (!GameManager::Instance)
        return;
    std::vector<Someone> people;
    for (const Customer* shopper : world().findAll<Customer>())
        if (const Object& figure = shopper->object().child("Figure"); figure.isActive())
            people.push_back({shopper, level(figure.position()), drawnBody(figure)});
    if (std::optional<DrawnBody> grocer = grocerAsDrawn())
        people.push_back({nullptr, level(walker().position()), std::move(*grocer)});
    constexpr float farApart = 2;
    for (std::size_t i = 0; i < people.size(); ++i)
        for (std::size_t j = i + 1; j < people.size(); ++j) {
            const Someone &one = people[i], &other = people[j];
            // Measured between the places they stand, before the costly comparison of all their
            // parts.
            if (glm::distance(one.at, other.at) > farApart)
                continue;
            const Touching touch = deepestTouch(one.body, other.body);
            const std::string where = fmt::format(
                "{}: {} at ({:.2f}, {:.2f}), {} at ({:.2f}, {:.2f})", touch.parts, one.shopper->object().name, one.at.x,
                one.at.z, other.shopper ? other.shopper->object().name : "the grocer", other.at.x, other.at.z);
            // A pair with the grocer makes two records, one of whole bodies and one of held things
            // alone. Depths are passed on even when negative, so a record does not by itself mean
            // a touch.
            if (!other.shopper) {
                elsewhere.record("drawn shopper in the grocer", touch.depth, where);
                const Touching load = deepestTouchOfHeld(one.body, other.body);
                (withTheGrocer ? *withTheGrocer : elsewhere)
                    .record("drawn shopper's load in the grocer", load.depth,
                            fmt::format("{}: {} at ({:.2f}, {:.2f}), the grocer at ({:.2f}, {:.2f})", load.parts,
                                        one.shopper->object().name, one.at.x, one.at.z, other.at.x, other.at.z));
            } else if (one.shopper->isQueued() && other.shopper->isQueued()) {
                // One of the two having arrived is enough to count as the queue itself.
                const bool standsInPlace = one.shopper->hasArrived() || other.shopper->hasArrived();
                (standsInPlace ? inTheQueue : elsewhere)
                    .record(standsInPlace ? "drawn queuers" : "drawn queuers walking in", touch.depth, where);
            } else {
                // One of the two on the shop floor is enough, so a pair across the doorway counts
                // as shoppers.
                const bool indoors = townPlan::shopFloor.contains(one.at) || townPlan::shopFloor.contains(other.at);
                elsewhere.record(indoors ? "drawn shoppers" : "drawn passers-by", touch.depth, where);
            }
        }
}

} // namespace pantry
