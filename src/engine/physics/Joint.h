#pragma once

#include "engine/core/Component.h"

#include <array>
#include <limits>

namespace pantry {

class Body;

enum class Freedom { Locked, Limited, Free };

/// A damped spring that pulls a joint towards its target. With no spring and no damper it does nothing.
struct JointDrive {
    float spring = 0;
    float damper = 0;
    float maxForce = std::numeric_limits<float>::infinity();

    bool operator==(const JointDrive&) const = default;
};

/// What a joint allows, along and about the axes that its object had when the joint was seated.
struct JointSettings {
    std::array<Freedom, 3> linear{};
    std::array<Freedom, 3> angular{};
    float linearLimit = 0;  ///< Metres either way.
    JointDrive limitSpring; ///< Makes the linear limit soft.
    Vec3 lowAngles{};       ///< Degrees. About y they must stay well inside a quarter turn.
    Vec3 highAngles{};

    JointDrive yDrive;                ///< Towards the seated place, along y.
    JointDrive angularXDrive;         ///< Towards the seated angle, about x.
    JointDrive rotationDrive;         ///< Towards `targetRotation`, about every axis.
    Quat targetRotation = noRotation; ///< From the seated rotation, in the object's own axes.

    bool operator==(const JointSettings&) const = default;
};

/// Holds the body of its object to another. It is seated where the two stand when it is switched on, or first has both.
class Joint final : public Component, public JointSettings {
public:
    Ref<Body> heldTo;
    Vec3 anchor{}; ///< Metres from the object's origin, along its axes.

    /// Takes the object's present rotation as the seated one: this is how a wheel is steered.
    void reseatAxes() { reseatWanted = true; }
    /// What it took to hold the two together in the last step, in newtons.
    Vec3 currentForce() const { return force; }

    void onEnable() override;
    void onDisable() override;

private:
    friend class SimulatedJoint;

    Vec3 force{};
    bool reseatWanted = false;
};

} // namespace pantry
