#pragma once

#include "engine/core/Component.h"

namespace pantry {

/// What the vector given to `addForce` or `addTorque` stands for.
enum class Push {
    Force,         ///< Acts through the next step; a heavy body yields less.
    Acceleration,  ///< The same, whatever the mass.
    Impulse,       ///< Acts at once; a heavy body yields less.
    VelocityChange ///< The same, whatever the mass.
};

/// Axes of the world along or about which a body may not move.
struct FrozenAxes {
    glm::bvec3 position{false};
    glm::bvec3 rotation{false};

    static FrozenAxes allRotation() { return {.rotation = glm::bvec3(true)}; }
    static FrozenAxes all() { return {glm::bvec3(true), glm::bvec3(true)}; }
    bool operator==(const FrozenAxes&) const = default;
};

/// Makes its object move under physics, with the colliders at and below it. Its fields may change at any time.
///
/// To place or turn one, set its object's pose. A leap of more than half a metre is a teleport: it is not smoothed,
/// and the body and those jointed to it arrive at rest. Bodies under the same topmost body neither touch nor sense
/// each other, so what is carried never pushes its carrier.
class Body final : public Component {
public:
    float mass = 1; ///< Kilograms.
    /// Moved only through its object. It pushes other bodies and sets off triggers, and nothing pushes it.
    bool isKinematic = false;
    bool useGravity = true;
    float drag = 0; ///< The share of its velocity lost per second.
    float angularDrag = 0.05f;
    Vec3 centerOfMass{};    ///< Metres from the object's origin, along its axes.
    float inertiaScale = 1; ///< How much harder it is to turn than its shape suggests.
    FrozenAxes frozen;

    Vec3 velocity{};
    Vec3 angularVelocity{}; ///< Radians per second, about the world's axes.

    void addForce(Vec3 amount, Push kind = Push::Force);
    void addTorque(Vec3 amount, Push kind = Push::Force);
    float speed() const { return glm::length(velocity); }
    void stop() { velocity = angularVelocity = {}; }

    /// Where the simulation has it. Between steps the object shows a pose that lags a little behind.
    Vec3 position() const;
    Quat rotation() const;
    /// Turns it during the next step, so that the turn is drawn smoothly.
    void turnTo(Quat target);

    void onEnable() override;
    void onDisable() override;

private:
    friend class SimulatedBody;

    Vec3 pendingAcceleration{};
    Vec3 pendingSpin{};           ///< Radians per second, gained in the next step.
    Vec3 pendingAngularImpulse{}; ///< The same before the inertia is taken into account.
    class SimulatedBody* simulated = nullptr;
};

} // namespace pantry
