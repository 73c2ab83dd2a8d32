#pragma once

#include "engine/core/Object.h"

namespace pantry {
class Body;
class CapsuleCollider;
class Joint;
} // namespace pantry

namespace pantry::TarvoScripts {

class BicycleController;

/// A direct child of the ragdoll, and of the animated copy that it imitates.
inline constexpr std::string_view hipsBone = "rig:Hips";

/// Brings a thrown rider to life: puts the ragdoll where the rider was, launches it, and sets each of its limbs to
/// follow an unseen animated copy, which is tagged "AnimationToFollow".
class RagdollJointImitation : public Component {
public:
    int bodyPartMass = 1;
    float jointAngularDamping = 100;
    float Stiffness = 1000;
    float launchVelocityMultiplier = 1;
    /// Added to the launch, in the rider's axes: a bicycle that has hit a wall has no speed left to give. Its level
    /// part is per metre of height, so that the body topples.
    Vec3 toss{};

    std::vector<Ref<Object>> allAnimTrans;
    std::vector<Ref<Joint>> confJoints;

    /// Gives the ragdoll and the animated copy the rider's pose.
    void CopyInitialPositions();

    void onFirstFrame() override;

private:
    void poseLikeRider();
    void launch(Joint& joint) const;
    void addFollower(Object& limb) const;

    std::string limbTag = "TrackedLimb";
    Ref<Object> CharacterCopyPosition;
    Ref<Object> CharacterCopyAnimations;
    Ref<BicycleController> bicycleController;
    Ref<Object> animRoot;
};

/// Drives the joint of one limb towards the turn of an animated bone. With no bone the limb hangs loose.
class RagdollJointConfig : public Component {
public:
    float torqueForce = 0;
    float angularDamping = 0;
    float maxForce = 2000;
    float springForce = 0;
    float springDamping = 0;
    /// The turning speed that the drive aims at, which the joint's drive always takes as rest.
    Vec3 targetVel{};
    Ref<Object> target;

    void onFirstFrame() override;
    void onLateFrame() override;

private:
    Ref<Joint> joint;
    Ref<RagdollJointImitation> ragdollJointImitation;
    Quat startingRotation = noRotation;
    bool onAnimatorIK = false;
};

/// Keeps a thrown body out of posts and walls. Its limbs are thin and may fly fast, and in one physics step an arm
/// could pass a lamp post by, or a head sink into a wall, before anything pushed back: so each limb that would close
/// more than its gap to the scenery in the next step closes only that gap.
class StaysOutOfScenery : public Component {
public:
    /// Something a limb would run into in the next step, and how fast it may close on it.
    struct Face {
        Vec3 normal{};
        float closing = 0; ///< Metres a second.
    };

    void onPhysicsStep() override;

private:
    std::vector<Face> facesAhead(const Body& body, const CapsuleCollider& limb) const;
};

} // namespace pantry::TarvoScripts
