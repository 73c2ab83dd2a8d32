/*
 * Switches flight on and off from the button, and pushes the body through the air while the
 * manager runs this behaviour. `toggleFlying` changes gravity and registration together, and
 * `onFrame` then checks the flag against the manager's current behaviour before passing it to the
 * animator.
 */
#include "game/player/FlyBehaviour.h"

#include "engine/animation/Animator.h"
#include "engine/core/Object.h"
#include "engine/input/Input.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "game/player/BasicBehaviour.h"
#include "game/player/ThirdPersonOrbitCamBasic.h"

namespace pantry {
namespace {

constexpr int upright = 1;
constexpr int alongTravel = 2;

} // namespace

void FlyBehaviour::onFirstFrame() {
    capsule = object().get<CapsuleCollider>();
    behaviourManager->SubscribeBehaviour(*this);
}

void FlyBehaviour::onFrame() {
    BasicBehaviour& manager = *behaviourManager;
    if (input().button(flyButton).down && !manager.IsOverriding() &&
        !manager.GetTempLockStatus(manager.GetDefaultBehaviour()))
        toggleFlying();

    // Flight ends once another behaviour is current. After a take-off in this same frame, the flag
    // survives only if registering has already made this one current.
    fly = fly && manager.IsCurrentBehaviour(behaviourCode);
    manager.GetAnim().setBool(flyBool, fly);
}

void FlyBehaviour::toggleFlying() {
    BasicBehaviour& manager = *behaviourManager;
    fly = !fly;
    manager.UnlockTempBehaviour(manager.GetDefaultBehaviour());
    manager.GetRigidBody().useGravity = !fly;
    if (fly) {
        manager.RegisterBehaviour(behaviourCode);
    } else {
        // `LocalFixedUpdate` may have left the capsule lying along the travel, so landing stands
        // it up again.
        capsule->direction = upright;
        manager.GetCamScript()->ResetTargetOffsets();
        manager.UnregisterBehaviour(behaviourCode);
    }
}

void FlyBehaviour::OnOverride() {
    capsule->direction = upright;
}

void FlyBehaviour::LocalFixedUpdate() {
    BasicBehaviour& manager = *behaviourManager;
    manager.GetCamScript()->SetMaxVerticalAngle(flyMaxVerticalAngle);

    const Vec3 forward = manager.playerCamera->forward();
    // The sideways part is level: a forward of (0, 0, 1) gives (1, 0, 0). It shortens as the
    // camera tilts, to half its length at 60 degrees.
    const Vec3 direction = forward * manager.GetV() + Vec3(forward.z, 0, -forward.x) * manager.GetH();
    if (manager.IsMoving() && direction != Vec3(0)) {
        manager.turnTowards(direction);
        manager.SetLastDirection(direction);
    }

    const bool travelling = std::abs(manager.GetH()) > 0.2f || std::abs(manager.GetV()) > 0.2f;
    capsule->direction = travelling ? alongTravel : upright;
    if (!travelling)
        manager.Repositioning();

    // By default 400, or 800 in a sprint. `direction` is not normalized, so level flight forward
    // and sideways at once pushes about 1.4 times as hard.
    const float push = flySpeed * 100 * (manager.IsSprinting() ? sprintFactor : 1);
    manager.GetRigidBody().addForce(direction * push, Push::Acceleration);
}

} // namespace pantry
