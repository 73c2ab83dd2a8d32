#include "game/bicycle/BicycleCamera.h"

#include "engine/physics/Collider.h"
#include "game/bicycle/BicycleController.h"
#include "game/bicycle/PerfectMouseLook.h"
#include "game/state/GameReferance.h"

namespace pantry::TarvoScripts {

void ChangeBicycleCamera::onEnable() {
    GameReferance::instance->bicycleCamera = object().get<BicycleCamera>();
}

void BicycleCamera::onFirstFrame() {
    perfectMouseLook = object().get<PerfectMouseLook>();
    Object& bicycle = GameReferance::instance->bicycleController->object();
    target = bicycle;
    if (!stuntCamera)
        return;

    const Vec3 middle = bicycle.get<BoxCollider>().center;
    target = bicycle.addChild("Follow");
    target->setPosition(bicycle.position() + middle);
    height -= middle.y;
    lookAtHeight -= middle.y;
}

void BicycleCamera::onLateFrame() {
    if (!target)
        return;
    const Vec3 subject = target->position();
    const float wantedRotationAngle = target->angles().y;
    float currentRotationAngle = object().angles().y;
    if (!perfectMouseLook->movement)
        currentRotationAngle =
            dampedApproachAngle(currentRotationAngle, wantedRotationAngle, yVelocity, rotationSnapTime, frameTime());

    const float wantedHeight = subject.y + height;
    const float currentHeight = blend(object().position().y, wantedHeight, heightDamping * GameClock::physicsStep);
    usedDistance = dampedApproachAngle(usedDistance, distance, zVelocity, 0.1f, frameTime());

    const Vec3 wantedPosition{subject.x, currentHeight, subject.z};
    object().setPosition(wantedPosition + euler(0, currentRotationAngle, 0) * Vec3(0, 0, -usedDistance));
    object().lookAt(subject + lookAtVector);
    lookAtVector = worldUp * lookAtHeight;
}

} // namespace pantry::TarvoScripts
