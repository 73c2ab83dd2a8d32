/*
 * Gives physics tests a simulation, a wide floor and helpers that add boxes to the world, where a
 * crate is a block of default size with a Body added to the same object.
 */
#pragma once

#include "engine/physics/Physics.h"
#include "support/WorldTest.h"

namespace pantry {

/// Level ground, with its top at height 0.
class PhysicsFixture : public WorldTest {
protected:
    static BoxCollider& block(std::string name, Vec3 position, Vec3 size = Vec3(1), float yaw = 0) {
        return world().add(std::move(name), poseAt(position, yaw)).add<BoxCollider>(size);
    }
    static Body& crate(std::string name, Vec3 position) {
        return block(std::move(name), position).object().add<Body>();
    }

    Physics simulation;
    // Declared after simulation, so that the simulation exists before this first collider is
    // added.
    BoxCollider& ground = block("Ground", {0, -0.5f, 0}, {600, 1, 600});
};

inline testing::AssertionResult near(Vec3 actual, Vec3 expected, float tolerance = 0.01f) {
    if (glm::distance(actual, expected) <= tolerance)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << fmt::format("found ({}, {}, {})", actual.x, actual.y, actual.z);
}

} // namespace pantry
