#include "playtest/DrawnBodies.h"

#include "content/models/Skeleton.h"
#include "content/scenes/TownPlan.h"
#include "engine/core/Object.h"
#include "engine/render/MeshView.h"
#include "game/customers/Customer.h"
#include "game/state/GameManager.h"
#include "playtest/Overlaps.h"
#include "playtest/Walking.h"

#include <fmt/format.h>

#include <algorithm>

namespace pantry {
namespace {

using skeleton::Bone;
using skeleton::joints;
using enum skeleton::Bone;

const Object& bone(const Object& model, Bone which) {
    if (const Object* found = const_cast<Object&>(model).findBelow(joints[which].name))
        return *found;
    throw std::invalid_argument(fmt::format("{} has no {}", model.name, joints[which].name));
}

/// Pieces from one bone to the next, or round a point of one, with their reach measured from the person's meshes:
/// the trunk is wider than it is deep, so it is two pieces side by side.
struct Shape {
    Bone bone;
    Vec3 from;
    Bone toBone;
    Vec3 to;
    float radius;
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
    for (const Object* child : below.children()) {
        if (!child->isActive())
            continue;
        if (const MeshView* view = child->find<MeshView>(); view && view->mesh && !view->mesh->bounds.isEmpty()) {
            const Bounds& bounds = view->mesh->bounds;
            held.push_back({child->toWorld(bounds.center()), child->rotation(), child->scale() * bounds.size() / 2.0f,
                            child->name.c_str()});
        }
        addHeld(*child, held);
    }
}

/// The nearest that two segments come to each other.
float segmentGap(Vec3 p1, Vec3 q1, Vec3 p2, Vec3 q2) {
    const Vec3 d1 = q1 - p1, d2 = q2 - p2, r = p1 - p2;
    const float a = glm::dot(d1, d1), e = glm::dot(d2, d2), f = glm::dot(d2, r);
    constexpr float tiny = 1e-8f;
    float s = 0, t = 0;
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
            s = denominator > tiny ? glm::clamp((b * f - c * e) / denominator, 0.0f, 1.0f) : 0;
            t = (b * s + f) / e;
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

/// Below zero inside the box, by as much as the point would have to move to leave it.
float signedGap(const DrawnBody::Held& box, Vec3 point) {
    const Vec3 local = glm::inverse(box.rotation) * (point - box.middle);
    const Vec3 out = glm::abs(local) - box.half;
    return glm::length(glm::max(out, Vec3(0))) + glm::min(glm::max(out.x, glm::max(out.y, out.z)), 0.0f);
}

/// The least of the signed gap along a segment, which is convex along it.
float signedGap(const DrawnBody::Held& box, Vec3 from, Vec3 to) {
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
    float deepest = -1;
    for (int axis = 0; axis < 3; ++axis)
        for (int corner = 0; corner < 4; ++corner) {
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

void keepDeeper(Touching& touch, float depth, const char* one, const char* other) {
    if (depth > touch.depth)
        touch = {depth, fmt::format("{} in {}", one, other)};
}

void pieceInHeld(Touching& touch, const DrawnBody& pieces, const DrawnBody& holder) {
    for (const DrawnBody::Piece& piece : pieces.pieces)
        for (const DrawnBody::Held& thing : holder.held)
            keepDeeper(touch, piece.radius - signedGap(thing, piece.from, piece.to), piece.name, thing.name);
}

} // namespace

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

Touching deepestTouch(const DrawnBody& a, const DrawnBody& b) {
    Touching touch;
    for (const DrawnBody::Piece& one : a.pieces)
        for (const DrawnBody::Piece& other : b.pieces)
            keepDeeper(touch, one.radius + other.radius - segmentGap(one.from, one.to, other.from, other.to), one.name,
                       other.name);
    pieceInHeld(touch, a, b);
    pieceInHeld(touch, b, a);
    for (const DrawnBody::Held& one : a.held)
        for (const DrawnBody::Held& other : b.held)
            keepDeeper(touch, std::max(boxDepth(one, other), boxDepth(other, one)), one.name, other.name);
    return touch;
}

void recordDrawnBodies(Overlaps& inTheQueue, Overlaps& elsewhere) {
    struct Someone {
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
    if (const Object* model = walker().findBelow("Model"); model && model->isActive())
        people.push_back({nullptr, level(model->position()), drawnBody(*model)});
    constexpr float farApart = 2;
    for (std::size_t i = 0; i < people.size(); ++i)
        for (std::size_t j = i + 1; j < people.size(); ++j) {
            const Someone &one = people[i], &other = people[j];
            if (glm::distance(one.at, other.at) > farApart)
                continue;
            const Touching touch = deepestTouch(one.body, other.body);
            const std::string where = fmt::format(
                "{}: {} at ({:.2f}, {:.2f}), {} at ({:.2f}, {:.2f})", touch.parts, one.shopper->object().name, one.at.x,
                one.at.z, other.shopper ? other.shopper->object().name : "the grocer", other.at.x, other.at.z);
            if (!other.shopper) {
                elsewhere.record("drawn shopper in the grocer", touch.depth, where);
            } else if (one.shopper->isQueued() && other.shopper->isQueued()) {
                const bool standsInPlace = one.shopper->hasArrived() || other.shopper->hasArrived();
                (standsInPlace ? inTheQueue : elsewhere)
                    .record(standsInPlace ? "drawn queuers" : "drawn queuers walking in", touch.depth, where);
            } else {
                const bool indoors = townPlan::shopFloor.contains(one.at) || townPlan::shopFloor.contains(other.at);
                elsewhere.record(indoors ? "drawn shoppers" : "drawn passers-by", touch.depth, where);
            }
        }
}

} // namespace pantry
