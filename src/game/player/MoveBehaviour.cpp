/*
 * Turns the player's input into walking, turning and jumping, through the body, animator and lock
 * that `behaviourManager` hands out. Frames only note that a jump is asked for; the fixed update
 * moves first, then acts on the request. The animator's `jumpBool` marks a jump under way:
 * take-off sets it, and landing or disabling clears it together with the request and the lock.
 */
#include "game/player/MoveBehaviour.h"

#include "engine/animation/Animator.h"
#include "engine/core/Object.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "game/player/BasicBehaviour.h"

namespace pantry {
namespace {

constexpr float normalFriction = 0.6f;

} // namespace

void MoveBehaviour::onFirstFrame() {
    behaviourManager->GetAnim().setBool(BasicBehaviour::groundedBool, true);
    behaviourManager->SubscribeBehaviour(*this);
    behaviourManager->RegisterDefaultBehaviour(behaviourCode);
    speedSeeker = runSpeed;
}

/// A character hidden in mid-air must not come back with its jump still asked for and the lock still held.
void MoveBehaviour::onDisable() {
    speed = 0;
    isColliding = false;
    if (jump) {
        RemoveVerticalVelocity();
        endJump();
    }
}

void MoveBehaviour::onFrame() {
    // The press is kept in `jump` until the fixed update can act on it, so one made while falling
    // off a ledge still takes off on landing.
    const Press press = input().button(jumpButton);
    if (press.down && behaviourManager->IsCurrentBehaviour(behaviourCode) && !behaviourManager->IsOverriding())
        jump = true;
    if (press.held)
        logInfo("Sprint");
}

void MoveBehaviour::LocalFixedUpdate() {
    MovementManagement(behaviourManager->GetH(), behaviourManager->GetV());
    JumpManagement();
}

void MoveBehaviour::MovementManagement(float horizontal, float vertical) {
    Body& body = behaviourManager->GetRigidBody();
    Animator& anim = behaviourManager->GetAnim();
    // Off the ground without a jump, upward speed is dropped, so that running over the top of a
    // slope does not launch the body; falling speed stays.
    if (behaviourManager->IsGrounded())
        body.useGravity = true;
    else if (!anim.getBool(jumpBool) && body.velocity.y > 0)
        RemoveVerticalVelocity();
    // Squeezed between someone stepping aside and a bench, the body can be shot upward many times faster than any
    // jump: nothing lifts a person but their own legs.
    if (body.velocity.y > fastestTakeOff())
        RemoveVerticalVelocity();

    Rotating(horizontal, vertical);

    speedSeeker = glm::clamp(speedSeeker + input().axis("Mouse ScrollWheel"), walkSpeed, runSpeed);
    // Capped, as both axes at 1 would give 1.41 and make diagonal walking faster. A push of 0.5
    // gives half of `speedSeeker`; sprinting ignores the push.
    const float push = glm::min(std::hypot(horizontal, vertical), 1.0f);
    speed = behaviourManager->IsSprinting() ? sprintSpeed : push * speedSeeker;
    anim.setFloat(speedFloat, speed, speedDampTime, frameTime());
}

Vec3 MoveBehaviour::Rotating(float horizontal, float vertical) {
    const Vec3 forward = normalizedOrZero(level(behaviourManager->playerCamera->forward()));
    // A quarter turn of the level `forward`: (0, 0, 1) gives (1, 0, 0).
    const Vec3 right{forward.z, 0, -forward.x};
    const Vec3 direction = forward * vertical + right * horizontal;

    if (behaviourManager->IsMoving() && direction != Vec3(0)) {
        behaviourManager->turnTowards(direction);
        behaviourManager->SetLastDirection(direction);
    }
    if (std::abs(horizontal) <= 0.9f && std::abs(vertical) <= 0.9f)
        behaviourManager->Repositioning();
    return direction;
}

void MoveBehaviour::JumpManagement() {
    if (!behaviourManager->GetAnim().getBool(jumpBool)) {
        if (jump && behaviourManager->IsGrounded())
            takeOff();
        return;
    }

    Body& body = behaviourManager->GetRigidBody();
    const bool grounded = behaviourManager->IsGrounded();
    if (!grounded && !isColliding && behaviourManager->GetTempLockStatus())
        body.addForce(object().forward() * jumpInertialForce * gravity * sprintSpeed, Push::Acceleration);
    // Only a falling body has landed: just after take-off it may still count as grounded while it
    // rises, and the jump would end at once.
    if (grounded && body.velocity.y < 0)
        endJump();
}

/// With some room for a standing jump, which its animation lifts.
float MoveBehaviour::fastestTakeOff() const {
    // The root is the speed that just reaches `jumpHeight`: with gravity 9.81 and a height of 1.5
    // it is 5.42, and the limit 6.78.
    return 1.25f * std::sqrt(2 * gravity * jumpHeight);
}

/// A standing jump gets no push here: its animation lifts the body.
void MoveBehaviour::takeOff() {
    Animator& anim = behaviourManager->GetAnim();
    behaviourManager->LockTempBehaviour(behaviourCode);
    anim.setBool(jumpBool, true);
    if (anim.getFloat(speedFloat) <= 0.1f)
        return;
    setFriction(0);
    // The push adds to the speed there is, so starting from 0 makes each running jump equally
    // high.
    RemoveVerticalVelocity();
    behaviourManager->GetRigidBody().addForce(worldUp * std::sqrt(2 * gravity * jumpHeight), Push::VelocityChange);
}

void MoveBehaviour::endJump() {
    behaviourManager->GetAnim().setBool(BasicBehaviour::groundedBool, true);
    behaviourManager->GetAnim().setBool(jumpBool, false);
    setFriction(normalFriction);
    // Left set, it would start another jump in the next fixed update on the ground.
    jump = false;
    behaviourManager->UnlockTempBehaviour(behaviourCode);
}

void MoveBehaviour::RemoveVerticalVelocity() {
    behaviourManager->GetRigidBody().velocity.y = 0;
}

void MoveBehaviour::onCollisionStay(const Contact& contact) {
    isColliding = true;
    // Steeper than about 84 degrees, undersides included. Without friction there, a body pressed
    // against a wall slides down instead of hanging on it.
    const bool isWall = contact.normal.y <= 0.1f;
    if (isWall && behaviourManager->IsCurrentBehaviour(behaviourCode))
        setFriction(0);
}

void MoveBehaviour::onCollisionExit(const Contact&) {
    isColliding = false;
    setFriction(normalFriction);
}

void MoveBehaviour::setFriction(float friction) {
    object().get<Collider>().material = {friction, friction};
}

} // namespace pantry
