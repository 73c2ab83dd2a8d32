/*
 * Corrects bones after the animators have posed them. Each frame a `Rig` eases its effect towards
 * its weight and hands every running constraint below it a strength, by which the constraint moves
 * its bones from their current pose towards its goal. Later constraints therefore see the work of
 * earlier ones.
 */
#include "engine/animation/Rig.h"

#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Limb.h"
#include "engine/core/Object.h"

namespace pantry {
namespace {

void turnBy(Object& bone, Quat turn) {
    // On the left, the turn acts in world axes.
    bone.setRotation(glm::normalize(turn * bone.rotation()));
}

/// The weighted mean of the sources' poses, and the sum of their weights held to 1.
std::pair<Pose, float> meanOf(const std::vector<ConstraintSource>& sources) {
    Pose mean;
    float total = 0;
    for (const auto& [source, weight] : sources) {
        if (!source || weight <= 0)
            continue;
        total += weight;
        // Keeps a running mean: the first source replaces the default pose entirely, and with
        // weights 1 and 3 the second takes 0.75.
        mean.position = blend(mean.position, source->position(), weight / total);
        mean.rotation = sphericalBlend(mean.rotation, source->rotation(), weight / total);
    }
    return {mean, clamp01(total)};
}

} // namespace

void Rig::onEnable() {
    animation().rigs.emplace_back(this);
    animator = object().findAbove<Animator>();
    effect = weight();
    constraints.clear();
    // Constraints are gathered only here, so one added later waits until the rig is enabled again.
    for (Object* below : object().subtree())
        for (const auto& component : below->components())
            if (auto* constraint = dynamic_cast<Constraint*>(component.get()))
                constraints.emplace_back(constraint);
}

void Rig::onDisable() {
    if (Animation::exists())
        std::erase(animation().rigs, this);
}

void Rig::apply(float dt) {
    // With an `easeTime` of 0.5, a `dt` of 0.1 moves the effect by at most 0.2.
    effect = easeTime > 0 ? moveTowards(effect, weight(), dt / easeTime) : weight();
    if (effect <= 0)
        return;
    // An animator that has settled would not pose the bones again, and the corrections would pile
    // up frame after frame.
    if (animator)
        animator->markDisturbed();
    for (const auto& constraint : constraints)
        if (constraint && constraint->isRunning() && constraint->weight() > 0)
            constraint->apply(effect * constraint->weight());
}

void TwoBoneConstraint::apply(float strength) {
    // All of this is read before the first turn, which moves the joints below the root.
    const Vec3 start = root->position();
    const Vec3 joint = middle->position();
    const Vec3 end = tip->position();
    const Vec3 goal = blend(end, target->position(), strength);
    const Quat tipRotation = tip->rotation();

    // A straight limb has no bend to keep, and falls back on the root's forward.
    Vec3 bend = joint - (start + end) / 2.0f + root->forward() * 1e-3f;
    if (hint)
        bend = blend(bend, hint->position() - start, strength);

    const Vec3 newJoint = middleJoint(start, goal, glm::distance(start, joint), glm::distance(joint, end), bend);
    turnBy(*root, turnBetween(joint - start, newJoint - start));
    // The tip is read again because turning the root has moved it.
    turnBy(*middle, turnBetween(tip->position() - newJoint, goal - newJoint));
    // Starts from the rotation saved above, not from the one the limb's turns gave the tip.
    if (rotationWeight > 0)
        tip->setRotation(sphericalBlend(tipRotation, target->rotation(), strength * rotationWeight));
}

void MultiParentConstraint::apply(float strength) {
    const auto [mean, weight] = meanOf(sources);
    bone->setPose({blend(bone->position(), mean.position, strength * weight),
                   sphericalBlend(bone->rotation(), mean.rotation, strength * weight)});
}

void MultiAimConstraint::apply(float strength) {
    const auto [mean, weight] = meanOf(sources);
    // This is zero when the bone lies at the mean, which leaves no direction to face.
    const Vec3 wanted = normalizedOrZero(mean.position - bone->position());
    if (weight <= 0 || wanted == Vec3(0))
        return;
    const Vec3 aim = glm::normalize(bone->rotation() * aimAxis);
    const float angle = glm::degrees(std::acos(glm::clamp(glm::dot(aim, wanted), -1.0f, 1.0f)));
    // For an angle of 120 and a `maxAngle` of 90 this is 0.75; a strength of 0.5 then turns the
    // bone by 45 degrees.
    const float allowed = angle > maxAngle ? maxAngle / angle : 1;
    turnBy(*bone, sphericalBlend(noRotation, turnBetween(aim, wanted), strength * weight * allowed));
}

} // namespace pantry
