#pragma once

#include "engine/physics/Solid.h"

#include <btBulletDynamicsCommon.h>

#include <memory>

// Private to this folder, like every header that includes it.
namespace pantry {

inline btVector3 toBullet(Vec3 v) {
    return {v.x, v.y, v.z};
}

inline btTransform toBullet(const Pose& pose) {
    const Quat q = pose.rotation;
    return btTransform({q.x, q.y, q.z, q.w}, toBullet(pose.position));
}

inline Vec3 fromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}

inline Pose fromBullet(const btTransform& transform) {
    const btQuaternion q = transform.getRotation();
    return {fromBullet(transform.getOrigin()), glm::normalize(Quat(q.w(), q.x(), q.y(), q.z()))};
}

std::unique_ptr<btCollisionShape> makeShape(const RoundedBox& shape);

/// Something solid in the simulation. Its Bullet object points back at it.
class Participant {
public:
    /// The serial number of the collider behind one part of its shape.
    virtual std::uint64_t colliderOfPart(int part) const = 0;
    virtual Vec3 velocityBeforeStep() const { return {}; }

    static const Participant& of(const btCollisionObject& object) {
        return *static_cast<const Participant*>(object.getUserPointer());
    }

    /// Those of one family pass through each other.
    const Participant* family = this;
    /// Two meet only if each blocks the other's layer.
    LayerMask layer = allLayers;
    LayerMask blocks = allLayers;

protected:
    ~Participant() = default;
};

/// Bullet's world with everything it needs. It knows only solids: triggers and casts are `ColliderIndex`'s work.
class Dynamics : private btOverlapFilterCallback {
public:
    /// Collision groups. Two that are both `immovable` are never tested.
    static constexpr int movable = 1;
    static constexpr int immovable = 2;

    Dynamics();

    btDiscreteDynamicsWorld* operator->() { return &world; }

    /// Set when something that a sleeping body may be resting on has gone.
    bool supportChanged = false;

private:
    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override;

    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
};

/// A solid collider with no body, in the simulation for as long as this lives.
class Scenery final : public Participant {
public:
    Scenery(Dynamics& dynamics, const Solid& solid, float friction, std::uint64_t collider, LayerMask blocks);
    Scenery(const Scenery&) = delete;
    ~Scenery();

    std::uint64_t colliderOfPart(int) const override { return collider; }

private:
    Dynamics& dynamics;
    std::uint64_t collider;
    std::unique_ptr<btCollisionShape> shape;
    btCollisionObject object;
};

/// Bullet multiplies the two sides' values, which makes this the geometric mean.
inline float bulletFriction(float friction) {
    return std::sqrt(std::max(friction, 0.0f));
}

} // namespace pantry
