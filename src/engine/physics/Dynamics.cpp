/*
 * Sets up the Bullet world, chooses a Bullet shape for each solid, and puts scenery into the world
 * for as long as its `Scenery` object lives. Pairs are filtered in the broadphase through the
 * `Participant` that each collision object's user pointer leads to.
 */
#include "engine/physics/Dynamics.h"

namespace pantry {
namespace {

constexpr int solverIterations = 20;
/// A level slab that reaches this far each way is the ground.
constexpr float groundReach = 50;

/// The default pools would take megabytes. Past these, Bullet falls back on the heap.
btDefaultCollisionConstructionInfo smallPools() {
    btDefaultCollisionConstructionInfo pools;
    pools.m_defaultMaxPersistentManifoldPoolSize = 256;
    pools.m_defaultMaxCollisionAlgorithmPoolSize = 512;
    return pools;
}

// Needs a level slab at least 100 wide both ways, tilted by no more than about a quarter of a
// degree. Spheres and capsules have no core width on at least one of the two axes and never
// qualify.
bool isGround(const Solid& solid) {
    const Vec3 half = solid.shape.halfCore;
    return std::min(half.x, half.z) >= groundReach && (solid.pose.rotation * worldUp).y > 0.99999f;
}

} // namespace

std::unique_ptr<btCollisionShape> makeShape(const RoundedBox& shape) {
    const Vec3 half = shape.halfCore;
    // Bullet measures a capsule between the centres of its caps, which is twice the core: radius
    // 0.5 with a core of 0.5 passes 1 and stands 2 tall. Only one core axis is looked at, so a
    // radius must not come with a core wide on several. Flat boxes get at least a millimetre of
    // half thickness.
    if (shape.radius == 0)
        return std::make_unique<btBoxShape>(toBullet(glm::max(half, Vec3(0.001f))));
    if (half.x > 0)
        return std::make_unique<btCapsuleShapeX>(shape.radius, 2 * half.x);
    if (half.y > 0)
        return std::make_unique<btCapsuleShape>(shape.radius, 2 * half.y);
    if (half.z > 0)
        return std::make_unique<btCapsuleShapeZ>(shape.radius, 2 * half.z);
    return std::make_unique<btSphereShape>(shape.radius);
}

Dynamics::Dynamics() : configuration(smallPools()) {
    world.setGravity({0, 0, 0}); // Each body applies its own.
    // Bounds are then recomputed only for active objects, which spares the sleeping scenery.
    world.setForceUpdateAllAabbs(false);
    world.getSolverInfo().m_numIterations = solverIterations;
    world.getPairCache()->setOverlapFilterCallback(this);
}

bool Dynamics::needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const {
    const auto participant = [](const btBroadphaseProxy* proxy) -> const Participant& {
        return Participant::of(*static_cast<const btCollisionObject*>(proxy->m_clientObject));
    };
    const Participant &first = participant(a), &second = participant(b);
    // One side must be movable, the families must differ, and each side must block the other's
    // layer; a refusal by either is enough to let them pass through.
    return ((a->m_collisionFilterGroup | b->m_collisionFilterGroup) & movable) && first.family != second.family &&
           (first.blocks & second.layer) && (second.blocks & first.layer);
}

Scenery::Scenery(Dynamics& dynamics, const Solid& solid, float friction, std::uint64_t collider, LayerMask blocks)
    : dynamics(dynamics), collider(collider) {
    this->blocks = blocks;
    // Against a box the size of a town, single precision gives normals rough enough to shake a wheel.
    if (isGround(solid))
        shape = std::make_unique<btStaticPlaneShape>(toBullet(worldUp), solid.shape.halfCore.y);
    else
        shape = makeShape(solid.shape);
    object.setCollisionShape(shape.get());
    object.setWorldTransform(toBullet(solid.pose));
    object.setFriction(bulletFriction(friction));
    // The user pointer is untyped, so the conversion to the base has to happen before it is
    // stored, or reading it as a `Participant` could miss the base's place in the object.
    object.setUserPointer(static_cast<Participant*>(this));
    object.forceActivationState(ISLAND_SLEEPING);
    dynamics->addCollisionObject(&object, Dynamics::immovable, Dynamics::movable);
}

Scenery::~Scenery() {
    // The world holds only a plain pointer, so the object is taken out before its members are
    // destroyed.
    dynamics->removeCollisionObject(&object);
    dynamics.supportChanged = true;
}

} // namespace pantry
