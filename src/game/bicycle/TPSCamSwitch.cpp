/*
 * Picks the chase camera's target afresh each late frame, so nothing has to announce a change. A
 * thrown rider comes first, then an active `externalCharacter`, then the cyclist's root.
 */
#include "game/bicycle/TPSCamSwitch.h"

#include "engine/core/World.h"
#include "game/bicycle/BicycleCamera.h"
#include "game/bicycle/BicycleStatus.h"
#include "game/bicycle/Ragdoll.h"
#include "game/state/GameReferance.h"

namespace pantry::TarvoScripts {

void TPSCamSwitch::onFirstFrame() {
    bicycleCamera = GameReferance::instance->bicycleCamera;
    bicycleStatus = world().findFirst<BicycleStatus>();
}

void TPSCamSwitch::onLateFrame() {
    // Being dislodged is not enough alone: without a ragdoll there are no hips to follow.
    if (bicycleStatus && bicycleStatus->dislodged && bicycleStatus->instantiatedRagdoll)
        bicycleCamera->target = bicycleStatus->instantiatedRagdoll->child(hipsBone);
    else if (externalCharacter && externalCharacter->isActive())
        bicycleCamera->target = externalCharacter;
    else
        bicycleCamera->target = cyclist->root();
}

} // namespace pantry::TarvoScripts
