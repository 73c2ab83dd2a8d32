#pragma once

#include "engine/physics/ColliderIndex.h"

namespace pantry {

/// A running `Body` in the simulation, and the go-between of its object's pose and Bullet's.
class SimulatedBody final : public Participant {
public:
    SimulatedBody(Dynamics& dynamics, Body& body);
    SimulatedBody(const SimulatedBody&) = delete;
    ~SimulatedBody();

    static SimulatedBody* of(const Body* body) { return body ? body->simulated : nullptr; }

    // Poses

    /// The simulated pose, or the object's if a rule has written that since.
    Pose pose() const;
    /// Takes in what the rules wrote to the object. After a teleport, returns the motion that led there.
    std::optional<Pose> absorbWrites(bool smoothly, bool carriesJoints);
    /// Comes along, at rest, with a body that was teleported.
    void arriveWith(const SimulatedBody& carrier, const Pose& motion);
    /// Puts the object between the last two simulated poses: 1 is the latest.
    void show(float fraction);

    // A step

    void beginStep() { previous = current; }
    /// Hands Bullet the shape, the pose and the velocities. `solids` must have been filled.
    void prepare();
    void readBack();
    void wake() { rigid.activate(); }

    std::uint64_t colliderOfPart(int part) const override;
    Vec3 velocityBeforeStep() const override { return approach; }

    Body& body;
    btRigidBody rigid{0, nullptr, nullptr};
    std::vector<const ColliderEntry*> solids;
    int depth = 0; ///< How many bodies there are above it.

private:
    /// One collider of the shape, placed about the centre of mass.
    struct Part {
        std::uint64_t collider;
        Solid solid;
        std::unique_ptr<btCollisionShape> shape;
    };
    /// What Bullet cannot change while a body is in its world.
    struct Makeup {
        float mass = 0;
        float inertiaScale = 0;
        bool isKinematic = false;
        const Participant* family = nullptr;

        bool operator==(const Makeup&) const = default;
    };

    Makeup wantedMakeup() const { return {body.mass, body.inertiaScale, body.isKinematic, family}; }
    Solid aboutCenterOfMass(const ColliderEntry& entry) const;
    bool shapeIsCurrent() const;
    float friction() const;
    void rebuild();
    void leaveWorld();
    void teleport(const Pose& to);
    void prepareKinematic(const btTransform& place);
    void prepareDynamic(const btTransform& place);

    Dynamics& dynamics;
    std::vector<Part> parts;
    std::unique_ptr<btCompoundShape> compound;
    Makeup makeup;

    Pose previous;
    Pose current;
    Pose shown;     ///< What the object read after our last write.
    Pose requested; ///< What that write asked for.
    bool placed = false;
    bool moved = false;
    bool leapt = false;

    Vec3 approach{};
    Vec3 reportedVelocity{};
    Vec3 reportedSpin{};
};

} // namespace pantry
