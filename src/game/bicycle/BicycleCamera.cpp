#include "game/bicycle/BicycleCamera.h"

#include "engine/physics/Physics.h"
#include "game/bicycle/BicycleController.h"
#include "game/bicycle/BicycleStatus.h"
#include "game/bicycle/PerfectMouseLook.h"
#include "game/state/GameReferance.h"

namespace pantry::TarvoScripts {
namespace {

constexpr float clearance = 0.35f;
/// Anything narrower than twice this flits past without the camera dodging it.
constexpr float postRadius = 0.5f;

/// How far the camera can back away before a wall would hide the view.
float roomAlong(Ray ray, float wanted) {
    float travelled = 0;
    while (const auto hit =
               physics().sphereCast(ray, clearance, wanted - travelled, {.layers = defaultLayer, .hitBodies = false})) {
        const Vec3 half = hit->collider->bounds().halfSize();
        if (std::max(half.x, half.z) > postRadius)
            return std::max(travelled + hit->distance, clearance);
        const float intoPost = hit->distance + 0.05f;
        ray.origin += ray.direction * intoPost;
        travelled += intoPost;
    }
    return wanted;
}

/// A fallen bicycle points anywhere, often away from the wall that it hit: behind it is no place for the camera.
bool hasCrashed() {
    const auto* status = GameReferance::instance->bicycleController->object().find<BicycleStatus>();
    return status && status->dislodged;
}

} // namespace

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
    if (!perfectMouseLook->movement && !hasCrashed())
        currentRotationAngle =
            dampedApproachAngle(currentRotationAngle, wantedRotationAngle, yVelocity, rotationSnapTime, frameTime());

    const float wantedHeight = subject.y + height;
    const float currentHeight = blend(object().position().y, wantedHeight, heightDamping * GameClock::physicsStep);
    usedDistance = dampedApproachAngle(usedDistance, distance, zVelocity, 0.1f, frameTime());

    const Vec3 wantedPosition{subject.x, currentHeight, subject.z};
    const Vec3 backwards = euler(0, currentRotationAngle, 0) * -worldForward;
    if (const float room = roomAlong({wantedPosition, backwards}, usedDistance); room < usedDistance) {
        usedDistance = room;
        zVelocity = 0;
    }
    object().setPosition(wantedPosition + backwards * usedDistance);
    object().lookAt(subject + lookAtVector);
    lookAtVector = worldUp * lookAtHeight;
}

} // namespace pantry::TarvoScripts
