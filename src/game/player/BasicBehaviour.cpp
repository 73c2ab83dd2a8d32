/*
 * Decides which behaviour moves the character. Each frame reads the stick and updates the
 * animator; physics steps and late frames go through drive, which calls either the overriding
 * behaviours or the running one whose code is current. A temporary lock sets the overriders aside
 * until its holder releases it. When nothing drives or overrides, the body falls back to gravity
 * and turning towards the last direction.
 */
#include "game/player/BasicBehaviour.h"

#include "engine/animation/Animator.h"
#include "engine/core/Object.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "game/player/GenericBehaviour.h"
#include "game/player/ThirdPersonOrbitCamBasic.h"

#include <algorithm>

namespace pantry {

void BasicBehaviour::onCreate() {
    anim = object().get<Animator>();
    rBody = object().get<Body>();
    colExtents = object().get<Collider>().bounds().halfSize();
    camScript = playerCamera->find<ThirdPersonOrbitCamBasic>();
}

void BasicBehaviour::onFrame() {
    constexpr float stickDampTime = 0.1f;
    h = input().axis("Horizontal");
    v = input().axis("Vertical");
    anim->setFloat(hFloat, h, stickDampTime, frameTime());
    anim->setFloat(vFloat, v, stickDampTime, frameTime());

    sprint = input().button(sprintButton).held;
    updateSprintView();
    anim->setBool(groundedBool, IsGrounded());
}

void BasicBehaviour::updateSprintView() {
    const bool sprinting = IsSprinting();
    if (switchControl == SwitchControl::Tps) {
        // changedFOV still holds the previous frame's answer here, so the view is reset once, on
        // the frame after sprinting stops.
        if (sprinting)
            camScript->SetFOV(sprintFOV);
        else if (changedFOV)
            camScript->ResetFOV();
    }
    changedFOV = sprinting;
}

void BasicBehaviour::onPhysicsStep() {
    // IsOverriding is asked again because under a lock drive skips the overriders and may find
    // nobody, yet the fallback must still stay out.
    if (drive(&GenericBehaviour::LocalFixedUpdate) || IsOverriding())
        return;
    rBody->useGravity = true;
    Repositioning();
}

void BasicBehaviour::onLateFrame() {
    drive(&GenericBehaviour::LocalLateUpdate);
}

bool BasicBehaviour::drive(void (GenericBehaviour::*step)()) {
    const bool overridden = behaviourLocked == 0 && IsOverriding();
    bool any = false;
    // Overriders all run, without a check of isRunning or their code. A step must not add to or
    // remove from the list being walked.
    for (const auto& behaviour : overridden ? overridingBehaviours : behaviours) {
        if (!behaviour ||
            !(overridden || (behaviour->isRunning() && IsCurrentBehaviour(behaviour->GetBehaviourCode()))))
            continue;
        ((*behaviour).*step)();
        any = true;
    }
    return any;
}

void BasicBehaviour::SubscribeBehaviour(GenericBehaviour& behaviour) {
    behaviours.emplace_back(behaviour);
}

void BasicBehaviour::RegisterDefaultBehaviour(int code) {
    // Also resets the current behaviour, so call it before RegisterBehaviour, which takes over
    // only while the default is current.
    defaultBehaviour = currentBehaviour = code;
}

void BasicBehaviour::RegisterBehaviour(int code) {
    if (currentBehaviour == defaultBehaviour)
        currentBehaviour = code;
}

void BasicBehaviour::UnregisterBehaviour(int code) {
    if (currentBehaviour == code)
        currentBehaviour = defaultBehaviour;
}

bool BasicBehaviour::OverrideWithBehaviour(GenericBehaviour& behaviour) {
    if (IsOverriding(&behaviour))
        return false;
    const auto driver = std::ranges::find_if(behaviours, [&](const auto& each) {
        return each && each->isRunning() && IsCurrentBehaviour(each->GetBehaviourCode());
    });
    // Only the first override tells the current driver that it is being displaced; later ones join
    // silently.
    if (!IsOverriding() && driver != behaviours.end())
        (*driver)->OnOverride();
    overridingBehaviours.emplace_back(behaviour);
    return true;
}

bool BasicBehaviour::RevokeOverridingBehaviour(GenericBehaviour& behaviour) {
    return std::erase(overridingBehaviours, &behaviour) > 0;
}

bool BasicBehaviour::IsOverriding(const GenericBehaviour* behaviour) const {
    return std::ranges::any_of(overridingBehaviours,
                               [&](const auto& each) { return each && (!behaviour || each == behaviour); });
}

void BasicBehaviour::LockTempBehaviour(int code) {
    // Zero means unlocked, so a code has to be nonzero to hold the lock. The first holder keeps it
    // until it unlocks with the same code.
    if (behaviourLocked == 0)
        behaviourLocked = code;
}

void BasicBehaviour::UnlockTempBehaviour(int code) {
    if (behaviourLocked == code)
        behaviourLocked = 0;
}

bool BasicBehaviour::CanSprint() const {
    // Every subscribed behaviour has a veto, even one that is not driving; an empty reference does
    // not count against sprinting.
    const auto allows = [](const auto& each) { return !each || each->AllowSprint(); };
    return std::ranges::all_of(behaviours, allows) && std::ranges::all_of(overridingBehaviours, allows);
}

bool BasicBehaviour::IsGrounded() const {
    constexpr float tolerance = 0.2f;
    const float radius = colExtents.x;
    // With a radius of 0.3 the sphere starts centred 0.6 above the body's position and travels up
    // to 0.5, so its underside reaches 0.2 below that position. The character itself is ignored,
    // or it would be its own ground.
    const Ray down{rBody->position() + worldUp * 2.0f * radius, -worldUp};
    return physics().sphereCast(down, radius, radius + tolerance, {.ignore = &object()}).has_value();
}

void BasicBehaviour::Repositioning() {
    // Without a direction yet there is nothing to face; the limit is on the squared length.
    if (glm::dot(lastDirection, lastDirection) < 1e-10f)
        return;
    lastDirection.y = 0;
    turnTowards(lastDirection);
}

void BasicBehaviour::turnTowards(Vec3 direction) {
    // The share applies to what remains: at 0.06 a gap of 90 degrees closes by 5.4 in the first
    // step, then by about 5.1.
    rBody->turnTo(sphericalBlend(rBody->rotation(), facing(direction), turnSmoothing));
}

} // namespace pantry
