#pragma once

#include "engine/physics/Joint.h"
#include "engine/physics/SimulatedBody.h"

namespace pantry {

/// A running `Joint` in the simulation. It holds only while both of its bodies are running.
class SimulatedJoint {
public:
    SimulatedJoint(Dynamics& dynamics, Joint& joint);
    SimulatedJoint(const SimulatedJoint&) = delete;
    ~SimulatedJoint() { release(); }

    SimulatedBody* held() const { return SimulatedBody::of(ownBody.get()); }
    SimulatedBody* holder() const { return SimulatedBody::of(joint.heldTo.get()); }
    bool involves(const SimulatedBody* body) const;

    /// After the bodies have been prepared.
    void prepare();
    void readBack();
    /// Lets go until the next step.
    void release();

    Joint& joint;

private:
    void seat();
    void applyLinear(int axis);
    void applyAngular(int axis, float target);
    void applyDrive(int index, JointDrive drive, float target, float now);

    Dynamics& dynamics;
    Ref<Body> ownBody;
    std::optional<Pose> seatInHolder; ///< The joint's place and axes, from the holder's origin.
    JointSettings applied;
    std::array<std::optional<float>, 6> lastPositions; ///< Along and about each axis, a step ago.
    std::unique_ptr<btGeneric6DofSpring2Constraint> constraint;
    btJointFeedback feedback{};
};

} // namespace pantry
