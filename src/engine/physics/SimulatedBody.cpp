/*
 * Carries one body's state into Bullet before a step and back out after it. `prepare` rebuilds the
 * rigid body if its makeup or colliders changed, then sets friction, pose and velocities;
 * `readBack` fetches the result and remembers the reported velocities, so that a later difference
 * reveals a write from outside. Bullet places a body by its centre of mass, so poses are shifted
 * by that offset on the way in and back on the way out.
 */
#include "engine/physics/SimulatedBody.h"

namespace pantry {
namespace {

constexpr float dt = GameClock::physicsStep;
/// Below this speed a body grips with its static friction, and after a while falls asleep.
constexpr float stillSpeed = 0.05f;

/// Equal but for the rounding of going through world space.
bool alike(const Solid& a, const Solid& b) {
    return glm::distance(a.pose.position, b.pose.position) < 0.002f &&
           std::abs(glm::dot(a.pose.rotation, b.pose.rotation)) > 0.99999f &&
           glm::distance(Vec4(a.shape.halfCore, a.shape.radius), Vec4(b.shape.halfCore, b.shape.radius)) < 0.001f;
}

Vec3 freeAxes(glm::bvec3 frozen) {
    return Vec3(glm::not_(frozen));
}

} // namespace

SimulatedBody::SimulatedBody(Dynamics& dynamics, Body& body) : body(body), dynamics(dynamics) {
    body.simulated = this;
    rigid.setUserPointer(static_cast<Participant*>(this));
    rigid.setFlags(BT_DISABLE_WORLD_GRAVITY);
    rigid.setSleepingThresholds(stillSpeed, 2 * stillSpeed);
}

SimulatedBody::~SimulatedBody() {
    leaveWorld();
    body.simulated = nullptr;
}

// An index outside the list, such as -1, falls back to the first part, so the body must have at
// least one.
std::uint64_t SimulatedBody::colliderOfPart(int part) const {
    return parts[part >= 0 && part < std::ssize(parts) ? part : 0].collider;
}

// Takes the collider from world space into the object's frame, then measures from the centre of
// mass. A collider 1 m above the origin, with the centre of mass at 0.25 m, lands at 0.75 m.
Solid SimulatedBody::aboutCenterOfMass(const ColliderEntry& entry) const {
    Solid solid{inverse(body.object().pose()) * entry.solid.pose, entry.solid.shape};
    solid.pose.position -= body.centerOfMass;
    return solid;
}

// Parts and solids are compared pairwise, so a change in their number or order also calls for a
// rebuild.
bool SimulatedBody::shapeIsCurrent() const {
    return std::ranges::equal(parts, solids, [&](const Part& part, const ColliderEntry* entry) {
        return part.collider == entry->serial && alike(part.solid, aboutCenterOfMass(*entry));
    });
}

/// Bullet has one friction for a whole body: that of its grippiest collider.
float SimulatedBody::friction() const {
    const auto kind = body.speed() < stillSpeed ? &PhysicMaterial::staticFriction : &PhysicMaterial::dynamicFriction;
    float most = 0;
    for (const ColliderEntry* entry : solids)
        most = std::max(most, entry->collider.material.*kind);
    return most;
}

void SimulatedBody::leaveWorld() {
    if (!rigid.isInWorld())
        return;
    dynamics->removeRigidBody(&rigid);
    // Sleeping bodies may have rested on this one; without any parts it could not have held them
    // up.
    dynamics.supportChanged |= !parts.empty();
}

// Takes the body out of the world, makes its shape anew from `solids` and puts it back. Leaving
// comes first, as the old compound and parts must not be freed while Bullet's world still uses
// them.
void SimulatedBody::rebuild() {
    leaveWorld();
    makeup = wantedMakeup();
    compound = std::make_unique<btCompoundShape>(false);
    parts.clear();
    for (const ColliderEntry* entry : solids) {
        const Part& part = parts.emplace_back(entry->serial, aboutCenterOfMass(*entry), makeShape(entry->solid.shape));
        compound->addChildShape(toBullet(part.solid.pose), part.shape.get());
    }
    rigid.setCollisionShape(compound.get());

    // Bullet takes zero mass to mean that forces cannot move the body, so a dynamic one gets at
    // least 0.001.
    const float mass = body.isKinematic ? 0 : std::max(body.mass, 0.001f);
    btVector3 inertia = toBullet(Vec3(0.1f * mass));
    // A lone part gives its own inertia, because a compound only estimates it from its bounding
    // box. With no parts, the tenth of the mass set above stands in, so the body can still turn.
    if (!parts.empty())
        (parts.size() == 1 ? *parts[0].shape : *compound).calculateLocalInertia(mass, inertia);
    rigid.setMassProps(mass, inertia * body.inertiaScale);
    rigid.setCollisionFlags(body.isKinematic ? btCollisionObject::CF_KINEMATIC_OBJECT : 0);
    rigid.setCenterOfMassTransform(toBullet(current * Pose{body.centerOfMass}));
    rigid.forceActivationState(ACTIVE_TAG);
    layer = body.object().layer;
    // A body's mask is the union of its colliders' masks, so this test passes whatever at least
    // one of them blocks.
    blocks = parts.empty() ? allLayers : 0;
    for (const ColliderEntry* entry : solids)
        blocks |= entry->collider.blocks;
    dynamics->addRigidBody(&rigid, body.isKinematic || parts.empty() ? Dynamics::immovable : Dynamics::movable, -1);
    // A rebuilt body counts as having leapt: it gets a fresh bounding box, and if it has parts,
    // sleepers are woken.
    moved = leapt = true;
}

void SimulatedBody::prepare() {
    if (!rigid.isInWorld() || makeup != wantedMakeup() || !shapeIsCurrent())
        rebuild();
    rigid.setFriction(bulletFriction(friction()));

    const btTransform place = toBullet(current * Pose{body.centerOfMass});
    if (body.isKinematic)
        prepareKinematic(place);
    else
        prepareDynamic(place);
    if (moved)
        dynamics->updateSingleAabb(&rigid);
    dynamics.supportChanged |= leapt && !parts.empty();
    // Pending pushes last for one step; left in place they would be applied again in the next.
    body.pendingAcceleration = body.pendingSpin = body.pendingAngularImpulse = {};
    moved = leapt = false;
}

void SimulatedBody::prepareKinematic(const btTransform& place) {
    // Bullet works out how hard it pushes from the way it has come since the last step.
    approach = leapt ? Vec3() : fromBullet(place.getOrigin() - rigid.getWorldTransform().getOrigin()) / dt;
    // After a leap both transforms are the same, so Bullet derives no speed and the teleport does
    // not fling what it touches.
    rigid.setInterpolationWorldTransform(leapt ? place : rigid.getWorldTransform());
    rigid.setWorldTransform(place);
    // Bullet skips sleeping bodies when it works out kinematic speeds, so without these zeros a
    // body that has stopped would keep its last one.
    rigid.setLinearVelocity({0, 0, 0});
    rigid.setAngularVelocity({0, 0, 0});
    rigid.setDeactivationTime(0);
    rigid.forceActivationState(moved ? ACTIVE_TAG : ISLAND_SLEEPING);
    body.stop();
}

void SimulatedBody::prepareDynamic(const btTransform& place) {
    if (moved)
        rigid.setCenterOfMassTransform(place);
    const bool pushed =
        body.pendingAcceleration != Vec3() || body.pendingSpin != Vec3() || body.pendingAngularImpulse != Vec3();
    // A velocity that differs from the last one read back was written since, and must wake the
    // body.
    if (moved || pushed || body.velocity != reportedVelocity || body.angularVelocity != reportedSpin)
        wake();
    approach = body.velocity;
    // A sleeping body has no pushes pending here, since those would have woken it, and adding
    // gravity would only disturb its rest.
    if (!rigid.isActive())
        return;

    const Vec3 acceleration = body.pendingAcceleration - worldUp * (body.useGravity ? gravity : 0);
    // Gravity is added here because Bullet's own is disabled for this body. With drag 0.5 and a
    // step of 0.02 s, a speed of 10 becomes 9.9; the floor at zero keeps a huge drag from
    // reversing the motion.
    const Vec3 velocity = (body.velocity + acceleration * dt) * std::max(0.0f, 1 - body.drag * dt);
    // An angular impulse is divided by the inertia, whereas `pendingSpin` is added to the spin as
    // it is.
    const Vec3 kick = fromBullet(rigid.getInvInertiaTensorWorld() * toBullet(body.pendingAngularImpulse));
    const Vec3 spin = (body.angularVelocity + body.pendingSpin + kick) * std::max(0.0f, 1 - body.angularDrag * dt);

    const Vec3 sliding = freeAxes(body.frozen.position);
    const Vec3 turning = freeAxes(body.frozen.rotation);
    rigid.setLinearFactor(toBullet(sliding));
    rigid.setAngularFactor(toBullet(turning));
    // The factors keep the solver from moving a frozen axis, and this product removes the speed it
    // already had.
    rigid.setLinearVelocity(toBullet(velocity * sliding));
    rigid.setAngularVelocity(toBullet(spin * turning));
}

void SimulatedBody::readBack() {
    if (!body.isKinematic) {
        // A sleeping body keeps its pose untouched, so repeated conversion cannot make it creep by
        // rounding.
        if (rigid.isActive())
            current = fromBullet(rigid.getWorldTransform()) * Pose{-body.centerOfMass};
        body.velocity = fromBullet(rigid.getLinearVelocity());
        body.angularVelocity = fromBullet(rigid.getAngularVelocity());
    }
    reportedVelocity = body.velocity;
    reportedSpin = body.angularVelocity;
}

} // namespace pantry
