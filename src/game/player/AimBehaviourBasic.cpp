/*
 * Turns a held button into an aiming mode that overrides the current behaviour. onFrame watches
 * the button and starts a timed routine to enter or leave; both share the aim flag. Once the
 * override is registered, BasicBehaviour calls the two Local steps, which place the camera and
 * turn the character.
 */
#include "game/player/AimBehaviourBasic.h"

#include "engine/animation/Animator.h"
#include "engine/core/Object.h"
#include "engine/input/Input.h"
#include "game/player/BasicBehaviour.h"
#include "game/player/ThirdPersonOrbitCamBasic.h"

namespace pantry {

void AimBehaviourBasic::onFrame() {
    const bool held = input().axis(aimButton) != 0 || input().button(aimButton).held;
    if (held && !aim)
        start(startAiming());
    else if (aim && !held)
        start(stopAiming());

    canSprint = !aim;
    if (aim && input().button(shoulderButton).down) {
        // Mirroring both sideways offsets moves the view to the other shoulder; startAiming makes
        // them positive again.
        aimCamOffset.x = -aimCamOffset.x;
        aimPivotOffset.x = -aimPivotOffset.x;
    }
    behaviourManager->GetAnim().setBool(aimBool, aim);
    if (crosshair)
        crosshair->setShown(aim);
}

Routine AimBehaviourBasic::startAiming() {
    co_await seconds(0.05f);
    // Aiming gives way when another behaviour holds the lock or this one already overrides.
    if (behaviourManager->GetTempLockStatus(behaviourCode) || behaviourManager->IsOverriding(this))
        co_return;
    aim = true;
    aimCamOffset.x = std::abs(aimCamOffset.x);
    aimPivotOffset.x = std::abs(aimPivotOffset.x);

    co_await seconds(0.1f);
    behaviourManager->GetAnim().setFloat(speedFloat, 0);
    behaviourManager->OverrideWithBehaviour(*this);
}

Routine AimBehaviourBasic::stopAiming() {
    aim = false;
    co_await seconds(0.3f);
    behaviourManager->GetCamScript()->ResetTargetOffsets();
    behaviourManager->GetCamScript()->ResetMaxVerticalAngle();

    co_await seconds(0.05f);
    // Revoked after the camera has been reset, so normal movement resumes last.
    behaviourManager->RevokeOverridingBehaviour(*this);
}

void AimBehaviourBasic::LocalFixedUpdate() {
    if (aim)
        behaviourManager->GetCamScript()->SetTargetOffsets(aimPivotOffset, aimCamOffset);
}

void AimBehaviourBasic::LocalLateUpdate() {
    if (!aim)
        return;
    // Kept level so that Repositioning has an upright direction to face once aiming ends.
    behaviourManager->SetLastDirection(normalizedOrZero(level(behaviourManager->playerCamera->forward())));
    const Quat view = euler(0, behaviourManager->GetCamScript()->GetH(), 0);
    object().setRotation(sphericalBlend(object().rotation(), view, aimTurnSmoothing));
}

} // namespace pantry
