#pragma once

#include "engine/physics/Collider.h"

#include <optional>

namespace pantry {

/// A collider's shape where it stands in the world.
struct Solid {
    Pose pose;
    RoundedBox shape;

    static Solid of(const Collider& collider);

    Extent extent() const;
    bool contains(Vec3 point) const;
    bool overlaps(const Solid& other) const;

    struct Touch {
        float distance = 0;
        Vec3 normal{};
    };
    /// Where a sphere moving along a ray first touches it. One that starts inside never does.
    std::optional<Touch> sweep(const Ray& ray, float radius, float maxDistance) const;
};

inline Pose operator*(const Pose& outer, const Pose& inner) {
    return {outer.position + outer.rotation * inner.position, outer.rotation * inner.rotation};
}

inline Pose inverse(const Pose& pose) {
    const Quat back = glm::conjugate(pose.rotation);
    return {back * -pose.position, back};
}

inline bool identical(const Pose& a, const Pose& b) {
    return a.position == b.position && a.rotation == b.rotation;
}

} // namespace pantry
