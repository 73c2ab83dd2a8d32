#pragma once

#include "engine/core/Component.h"

namespace pantry {

class Animator;

/// A weight that is always held in [0, 1].
class Weighted : public Component {
public:
    float weight() const { return share; }
    void setWeight(float value) { share = clamp01(value); }

private:
    float share = 1;
};

/// Corrects animated bones. It sits on an object at or below its `Rig`.
class Constraint : public Weighted {
public:
    /// `strength` is its own weight times the rig's, and above 0.
    virtual void apply(float strength) = 0;
};

/// After the `Animator` above it has posed the bones, applies the constraints below it, in the order of their objects.
class Rig final : public Weighted {
public:
    /// Seconds that the effect takes to follow a change of weight from 0 to 1.
    float easeTime = 0;

    /// The engine calls it once a frame.
    void apply(float dt);

    void onEnable() override;
    void onDisable() override;

private:
    std::vector<Ref<Constraint>> constraints;
    Ref<Animator> animator;
    float effect = 0;
};

/// Bends a limb of two bones so that its tip reaches a target.
class TwoBoneConstraint final : public Constraint {
public:
    Ref<Object> root, middle, tip; ///< Shoulder, elbow and hand; or hip, knee and foot.
    Ref<Object> target;
    /// The middle joint points towards it; without one the limb keeps the bend of the animation.
    Ref<Object> hint;
    /// How far the tip also takes the target's rotation.
    float rotationWeight = 1;

    void apply(float strength) override;
};

struct ConstraintSource {
    Ref<Object> object;
    float weight = 1;
};

/// Carries a bone to the weighted mean of the poses of its sources.
class MultiParentConstraint final : public Constraint {
public:
    Ref<Object> bone;
    std::vector<ConstraintSource> sources;

    void apply(float strength) override;
};

/// Turns a bone to face its sources.
class MultiAimConstraint final : public Constraint {
public:
    Ref<Object> bone;
    std::vector<ConstraintSource> sources;
    Vec3 aimAxis = worldForward; ///< In the bone's own space.
    float maxAngle = 180;        ///< The most that it turns from the animated pose, in degrees.

    void apply(float strength) override;
};

} // namespace pantry
