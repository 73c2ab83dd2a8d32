#pragma once

#include "engine/core/Component.h"
#include "engine/core/Layer.h"

namespace pantry {

class Body;

/// How a surface grips. Two surfaces meet with the geometric mean of their frictions, so 0 slides on anything.
struct PhysicMaterial {
    float staticFriction = 0.6f;
    float dynamicFriction = 0.6f;
};

/// A box with a skin of even thickness. It describes every collider: a sphere is the skin round a point, and a
/// capsule the skin round a line.
struct RoundedBox {
    Vec3 halfCore{};
    float radius = 0;

    bool operator==(const RoundedBox&) const = default;
};

/// A box along the world's axes.
struct Extent {
    Vec3 low{};
    Vec3 high{};

    Vec3 center() const { return (low + high) * 0.5f; }
    Vec3 halfSize() const { return (high - low) * 0.5f; }
    bool contains(Vec3 point) const { return glm::clamp(point, low, high) == point; }
};

/// A shape that blocks, or as a trigger senses, while the component is running. It moves and scales with its object,
/// and belongs to the nearest `Body` at or above it; with none it is scenery. Its fields may change at any time.
class Collider : public Component {
public:
    Vec3 center{}; ///< In the object's own space.
    bool isTrigger = false;
    PhysicMaterial material;
    /// It stops only the bodies on these layers, and casts and walkers pass through it unless it stops all of them.
    /// The colliders of one body stop what any of them stops. Set it before the collider is switched on.
    LayerMask blocks = allLayers;

    /// Null for scenery.
    Body* body() const;
    Extent bounds() const;
    /// Whether a point of the world lies inside.
    bool contains(Vec3 point) const;
    /// Its size in the world, about `center` and along the object's axes.
    virtual RoundedBox shape() const = 0;

    void onEnable() override;
    void onDisable() override;

protected:
    explicit Collider(Vec3 center) : center(center) {}
};

/// `object.add<BoxCollider>(size, center).isTrigger = true;`
class BoxCollider final : public Collider {
public:
    explicit BoxCollider(Vec3 size = Vec3(1), Vec3 center = {}) : Collider(center), size(size) {}
    RoundedBox shape() const override;

    Vec3 size;
};

class SphereCollider final : public Collider {
public:
    explicit SphereCollider(float radius = 0.5f, Vec3 center = {}) : Collider(center), radius(radius) {}
    RoundedBox shape() const override;

    float radius;
};

class CapsuleCollider final : public Collider {
public:
    explicit CapsuleCollider(float radius = 0.5f, float height = 2, Vec3 center = {})
        : Collider(center), radius(radius), height(height) {}
    RoundedBox shape() const override;

    float radius;
    float height;      ///< From tip to tip.
    int direction = 1; ///< The axis it lies along: 0, 1 or 2 for x, y or z.
};

} // namespace pantry
