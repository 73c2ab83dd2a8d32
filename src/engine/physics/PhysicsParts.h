#pragma once

#include "engine/physics/SimulatedJoint.h"
#include "engine/physics/Touches.h"

#include <unordered_map>

namespace pantry {

struct Physics::Parts {
    void add(Body& body);
    void remove(const Body& body);
    void add(Joint& joint);
    void remove(const Joint& joint);

    SimulatedBody* bodyAtOrAbove(const Object* object) const;
    /// Finds each body's family, and puts it after those above it: moving one moves the objects below.
    void sortBodies();
    void absorbWrites(bool smoothly);
    void bringAlong(const SimulatedBody& carrier, const Pose& motion, std::vector<const SimulatedBody*>& arrived);
    void show(float fraction);
    void prepareStep();

    Dynamics dynamics;
    ColliderIndex colliders{dynamics, [this](const Object& object) { return bodyAtOrAbove(&object); }};
    std::vector<std::unique_ptr<SimulatedBody>> bodies;
    std::unordered_map<const Object*, SimulatedBody*> bodyOfObject;
    std::vector<std::unique_ptr<SimulatedJoint>> joints;
    Touches touches{dynamics, colliders};
};

} // namespace pantry
