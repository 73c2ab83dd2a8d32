/*
 * Plays the ride's sounds from the bicycle's speed, throttle and wheel loads. Each frame
 * `mixLoops` sets the pitch and volume of the two loops, then the force on each wheel's joint may
 * set off a knock, whose cooldown keeps it from repeating at once. The controller comes from
 * `GameReferance::instance`, which must be set before the first frame.
 */
#include "game/bicycle/BicycleSounds.h"

#include "engine/audio/AudioSource.h"
#include "engine/physics/Body.h"
#include "engine/physics/Joint.h"
#include "game/state/GameReferance.h"

namespace pantry::TarvoScripts {
namespace {

float loadOn(const Object& wheel) {
    return glm::length(wheel.get<Joint>().currentForce());
}

void knock(AudioSource& source, float pitch, float volume) {
    source.pitch = pitch;
    source.setVolume(volume);
    source.play();
}

} // namespace

void BicycleSounds::onFirstFrame() {
    for (Ref<AudioSource>* source : {&pedallingAudioSource, &freeWheelAudioSource, &tyreHitFAudioSource})
        *source = (*source)->object().get<AudioSource>();
    bicycleController = GameReferance::instance->bicycleController;
}

void BicycleSounds::onFrame() {
    mixLoops();
    if (bicycleController->bunnyHopInputState == 1)
        hopCoolDown = 1;
    // Set afresh while the hop key is held, this runs out 0.2 s after release, so the tyres stay
    // quiet through the take-off.
    hopCoolDown = clamp01(hopCoolDown - 5 * frameTime());

    const float frontLoad = loadOn(*bicycleController->fPhysicsWheel);
    knockTyre(*tyreHitFAudioSource, frontLoad, fHitCoolDown);
    knockTyre(*tyreHitRAudioSource, loadOn(*bicycleController->rPhysicsWheel), rHitCoolDown);
    knockFrame(frontLoad);
}

void BicycleSounds::mixLoops() {
    const BicycleController& bicycle = *bicycleController;
    AudioSource& pedalling = *pedallingAudioSource;
    AudioSource& freeWheel = *freeWheelAudioSource;
    const float speed = bicycle.rb->speed();
    if (speed <= 2) {
        pedalling.setVolume(0.25f * speed);
        freeWheel.setVolume(0.25f * speed);
        return;
    }

    // Speed 10 gives 1.5, and the cap is reached at 40.
    const float pitch = std::min(1 + 0.05f * speed, 3.0f);
    if (bicycle.rawCustomAccelerationAxis > 0 && !bicycle.isAirborne) {
        pedalling.pitch = pitch;
        pedalling.setVolume(bicycle.customAccelerationAxis + 0.5f);
    } else {
        pedalling.setVolume(std::max(pedalling.volume() - frameTime(), 0.2f));
    }

    // Anything short of full raw throttle counts as coasting, so at half throttle both loops
    // sound.
    const bool coasting = bicycle.rawCustomAccelerationAxis < 1 || bicycle.isAirborne;
    if (coasting)
        freeWheel.pitch = pitch;
    freeWheel.setVolume(freeWheel.volume() + (coasting ? 2 : -2) * frameTime());
}

void BicycleSounds::knockTyre(AudioSource& source, float force, float& coolDown) const {
    // A load of 600 gives pitch 0.75 and volume 0.12; from 1500 up they stay at 1.5 and 0.2.
    // Comparing with 0 works because `clamp01` ends exactly there.
    if (force > 500 && coolDown == 0 && hopCoolDown == 0) {
        knock(source, glm::clamp(force / 1000, 0.75f, 1.5f), std::min(force / 5000, 0.2f));
        coolDown = 1;
    }
    coolDown = clamp01(coolDown - frameTime());
}

void BicycleSounds::knockFrame(float force) {
    if (force > 1000 && bHitCoolDown == 0) {
        // A crash loads the joint tens of times over, and a clip played that fast is only a click.
        knock(*bodyHitAudioSource, std::min(force / 1000, 3.0f), force / 1000);
        bHitCoolDown = 1;
    }
    bHitCoolDown = clamp01(bHitCoolDown - frameTime());
}

} // namespace pantry::TarvoScripts
