#include "engine/physics/Solid.h"

#include "engine/core/Object.h"

namespace pantry {
namespace {

constexpr float touching = 1e-4f;

/// From the nearest point of a box about the origin.
Vec3 offsetFromCore(Vec3 point, Vec3 halfCore) {
    return point - glm::clamp(point, -halfCore, halfCore);
}

Vec3 toLocal(const Pose& pose, Vec3 point) {
    return glm::conjugate(pose.rotation) * (point - pose.position);
}

bool withinReach(const Solid& solid, Vec3 point, float reach) {
    return glm::length(offsetFromCore(toLocal(solid.pose, point), solid.shape.halfCore)) <= solid.shape.radius + reach;
}

/// A capsule is a sphere swept along its core.
bool roundOverlaps(const Solid& round, const Solid& other) {
    const Vec3 half = round.pose.rotation * round.shape.halfCore;
    const Vec3 start = round.pose.position - half;
    if (withinReach(other, start, round.shape.radius))
        return true;
    const float length = 2 * glm::length(half);
    return length > touching && other.sweep({start, half * (2 / length)}, round.shape.radius, length);
}

/// Two boxes are apart if a face of either, or a pair of their edges, gives an axis that separates them.
bool boxesOverlap(const Solid& a, const Solid& b) {
    const glm::mat3 axesA = glm::mat3_cast(a.pose.rotation);
    const glm::mat3 axesB = glm::mat3_cast(b.pose.rotation);
    const auto separates = [&](Vec3 axis) {
        const float reach =
            glm::dot(glm::abs(axis * axesA), a.shape.halfCore) + glm::dot(glm::abs(axis * axesB), b.shape.halfCore);
        return std::abs(glm::dot(axis, b.pose.position - a.pose.position)) > reach + 1e-5f;
    };
    for (int i = 0; i < 3; ++i) {
        if (separates(axesA[i]) || separates(axesB[i]))
            return false;
        for (int j = 0; j < 3; ++j)
            if (separates(glm::cross(axesA[i], axesB[j])))
                return false;
    }
    return true;
}

} // namespace

Solid Solid::of(const Collider& collider) {
    const Object& object = collider.object();
    return {{object.toWorld(collider.center), object.rotation()}, collider.shape()};
}

Extent Solid::extent() const {
    const glm::mat3 axes = glm::mat3_cast(pose.rotation);
    Vec3 half(shape.radius);
    for (int i = 0; i < 3; ++i)
        half += glm::abs(axes[i]) * shape.halfCore[i];
    return {pose.position - half, pose.position + half};
}

bool Solid::contains(Vec3 point) const {
    return withinReach(*this, point, 0);
}

bool Solid::overlaps(const Solid& other) const {
    if (shape.radius > 0)
        return roundOverlaps(*this, other);
    return other.shape.radius > 0 ? roundOverlaps(other, *this) : boxesOverlap(*this, other);
}

// The gap to a convex shape is a convex function of the distance travelled, so Newton's method closes in on the
// first touch without ever stepping past it, and a gap that has stopped shrinking is a miss.
std::optional<Solid::Touch> Solid::sweep(const Ray& ray, float radius, float maxDistance) const {
    const Vec3 origin = toLocal(pose, ray.origin);
    const Vec3 direction = glm::conjugate(pose.rotation) * ray.direction;
    float travelled = 0;
    Vec3 normal{};
    for (int round = 0; round < 32; ++round) {
        const Vec3 offset = offsetFromCore(origin + direction * travelled, shape.halfCore);
        const float fromCore = glm::length(offset);
        const float gap = fromCore - shape.radius - radius;
        if (gap <= touching && round == 0)
            return {};
        if (fromCore > touching)
            normal = offset / fromCore;
        if (gap <= touching)
            return Touch{travelled, pose.rotation * normal};

        const float closing = -glm::dot(normal, direction);
        if (closing <= 1e-6f)
            return {};
        travelled += gap / closing;
        if (travelled > maxDistance)
            return {};
    }
    return {};
}

} // namespace pantry
