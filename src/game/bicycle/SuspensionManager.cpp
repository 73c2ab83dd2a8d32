/*
 * Loosens or locks one axis on each of the front and rear joints at the start, then moves the
 * visible parts to match each frame. With `enable` off those axes stay locked and the frame work
 * is skipped, though the drives still get their spring and damper values.
 */
#include "game/bicycle/SuspensionManager.h"

#include "engine/physics/Joint.h"
#include "game/state/GameReferance.h"

namespace pantry::TarvoScripts {

void SuspensionManager::onFirstFrame() {
    bicycleController = GameReferance::instance->bicycleController;
    if (fSuspension) {
        Joint& fork = fSuspension->get<Joint>();
        fork.linear[1] = enable ? Freedom::Limited : Freedom::Locked;
        fork.linearLimit = 0.01f;
        fork.limitSpring = {10000, 500};
        fork.yDrive = {frontSpring, frontDamper};
    }
    if (rSuspension) {
        Joint& swingArm = rSuspension->get<Joint>();
        swingArm.angular[0] = enable ? Freedom::Free : Freedom::Locked;
        swingArm.angularXDrive = {rearSpring, rearDamper};
    }
    if (spring)
        initialSpringScale = spring->localScale();
}

void SuspensionManager::onFrame() {
    if (!enable)
        return;
    const CycleGeometry& parts = bicycleController->cycleGeometry;
    parts.fWheelVisual->setPosition(bicycleController->fPhysicsWheel->position());
    if (frontSuspensionMesh)
        frontSuspensionMesh->setRotation(parts.lowerFork->rotation());
    if (!rSuspension)
        return;

    if (chain)
        chain->setRotation(rSuspension->rotation());
    const float fullTravel = 20;
    // Measured from the starting scale, so it never builds up: 5 degrees of swing takes 5 / 20 =
    // 0.25 off y. Outside 0 to 20 the last scale stays.
    if (const float swing = rSuspension->angles().x; spring && swing > 0 && swing < fullTravel)
        spring->setLocalScale(initialSpringScale - worldUp * (swing / fullTravel));
}

} // namespace pantry::TarvoScripts
