/*
 * Drives the rider's animation and the swap between the seated cyclist and the character beside
 * the bicycle. Each frame it passes speed and air state to the animator, handles the key for
 * getting on or off, follows throws, and starts foot fades when the clip changes. It flips
 * `BicycleStatus::onBike` and leaves the parking to that class. The routines run on over later
 * frames, so `waitTime` keeps a second switch from starting during the first.
 */
#include "game/bicycle/CyclistAnimController.h"

#include "engine/animation/Animator.h"
#include "engine/animation/Rig.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "game/bicycle/RideKeys.h"
#include "game/state/GameReferance.h"

namespace pantry::TarvoScripts {
namespace {

// Longer than `AdjustRigWeight` takes, about 1.2 s with its fade and wait, so two switches don't
// overlap.
constexpr float togglePause = 1.5f;

/// It overshoots a little at both ends, so that the weight is sure to arrive.
float fade(int offset, float t) {
    // With offset 1 the distance to `t` runs from 1 down to 0, which turns the fade round.
    return blend(-0.05f, 1.05f, std::abs(float(offset) - t));
}

Constraint& constraintOf(const Ref<Object>& holder) {
    return holder->get<Constraint>();
}

} // namespace

void CyclistAnimController::onEnable() {
    // The animator starts afresh, at a standstill, each time the rider is shown.
    putFootDown();
    // With no last clip, `followClips` only notes the first one it sees and starts no fade.
    clipInfoLast.clear();
}

void CyclistAnimController::putFootDown() const {
    constraintOf(leftFootIK).setWeight(0);
    constraintOf(leftFootIdleIK).setWeight(1);
}

void CyclistAnimController::onFirstFrame() {
    bicycleController = GameReferance::instance->bicycleController;
    bicycleStatus = world().findFirst<BicycleStatus>();
    rig = hipIK->parent()->get<Rig>();
    anim = object().get<Animator>();
    if (bicycleStatus) {
        onOffBike = bicycleStatus->onBike;
        if (cyclist)
            cyclist->setShown(onOffBike);
        if (externalCharacter)
            externalCharacter->setShown(!onOffBike);
    }
    constraintOf(chestIK).setWeight(0);
    constraintOf(headIK).setWeight(0);
}

void CyclistAnimController::onFrame() {
    speed = bicycleController->forwardSpeed();
    isAirborne = bicycleController->isAirborne;
    if (cyclist && externalCharacter && bicycleStatus) {
        if (input().key(rideKeys::getOnOrOff).down && speed <= 0.1f && waitTime == 0)
            getOnOrOff();
        // Taken after `getOnOrOff`, which moves the character, so that call still reads the side
        // it stood on a frame earlier.
        prevLocalPosX = externalCharacter->localPosition().x;
    }
    waitTime = glm::clamp(waitTime - frameTime(), 0.0f, togglePause);
    anim->setFloat("Speed", speed);
    anim->setBool("isAirborne", isAirborne);

    const bool seated = !bicycleStatus || (bicycleStatus->onBike && !bicycleStatus->dislodged);
    if (bicycleStatus)
        followThrow();
    if (seated && !isAirborne)
        followClips();
}

void CyclistAnimController::getOnOrOff() {
    waitTime = togglePause;
    standBeside();
    bicycleStatus->onBike = !bicycleStatus->onBike;
    anim->play(!bicycleStatus->onBike ? "OffBike" : prevLocalPosX < 0 ? "OnBike" : "OnBikeFlipped");
    start(AdjustRigWeight(bicycleStatus->onBike ? 0 : 1));
}

void CyclistAnimController::standBeside() const {
    Object& rider = object();
    externalCharacter->setPosition(rider.root().position() - rider.right() * 0.5f + rider.forward() * 0.1f);
}

void CyclistAnimController::followThrow() {
    // Seated at once, upright and still, so that nothing the fallen bicycle still runs into takes the tap back.
    if (bicycleStatus->dislodged && input().key(rideKeys::getBackOn).down)
        bicycleStatus->putRiderBack();
    // Acts only when the throw state changes, so it leaves alone what getting on or off has shown
    // or hidden.
    if (std::exchange(hiddenByThrow, bicycleStatus->dislodged) == bicycleStatus->dislodged)
        return;
    if (cyclist)
        cyclist->setShown(!hiddenByThrow);
}

void CyclistAnimController::followClips() {
    clipInfoCurrent = anim->clipName();
    const auto went = [&](std::string_view from, std::string_view to) {
        return clipInfoLast == from && clipInfoCurrent == to;
    };
    if (went("Idle", "IdleToStart"))
        start(LeftFootIK(0));
    else if (went("IdleToStart", "Idle"))
        start(LeftFootIK(1));
    else if (went("Reverse", "Idle"))
        start(LeftFootIdleIK(0));
    else if (went("Idle", "Reverse"))
        start(LeftFootIdleIK(1));
    // Not reached in the air or off the bicycle, so a change there counts on return as coming from
    // the last clip noted.
    clipInfoLast = clipInfoCurrent;
}

Routine CyclistAnimController::LeftFootIK(int offset) {
    for (float t = 0; t <= 1;) {
        // The step per frame is fixed, so the fade's length counts frames, not seconds, unlike
        // that of `AdjustRigWeight`.
        t += GameClock::physicsStep;
        constraintOf(leftFootIK).setWeight(fade(offset, t));
        constraintOf(leftFootIdleIK).setWeight(1 - constraintOf(leftFootIK).weight());
        co_await nextFrame();
    }
}

Routine CyclistAnimController::LeftFootIdleIK(int offset) {
    for (float t = 0; t <= 1;) {
        t += GameClock::physicsStep;
        constraintOf(leftFootIdleIK).setWeight(fade(offset, t));
        co_await nextFrame();
    }
}

Routine CyclistAnimController::AdjustRigWeight(int offset) {
    start(LeftFootIK(1));
    if (offset == 0) {
        cyclist->show();
        externalCharacter->hide();
    }
    for (float t = 0; t <= 1;) {
        t += frameTime();
        rig->setWeight(fade(offset, t));
        co_await nextFrame();
    }
    if (offset == 0)
        co_return;

    co_await seconds(0.2f);
    cyclist->hide();
    externalCharacter->show();
    // Placed again, since the bicycle may have moved or leaned over while the cyclist was still
    // shown for the fade.
    standBeside();
    const Vec3 own = externalCharacter->angles();
    externalCharacter->setRotation(euler(own.x, object().root().angles().y + 80, own.z));
}

} // namespace pantry::TarvoScripts
