#pragma once

#include "game/bicycle/BicycleController.h"

namespace pantry {
class AudioSource;
}

namespace pantry::TarvoScripts {

/// The whirr of the chain, the tick of the freewheel, and the knocks of tyres and frame.
class BicycleSounds : public Component {
public:
    Ref<AudioSource> pedallingAudioSource, freeWheelAudioSource; ///< Loops.
    Ref<AudioSource> bodyHitAudioSource, tyreHitFAudioSource, tyreHitRAudioSource;

    void onFirstFrame() override;
    void onFrame() override;

private:
    void mixLoops();
    void knockTyre(AudioSource& source, float force, float& coolDown) const;
    void knockFrame(float force);

    Ref<BicycleController> bicycleController;
    /// Each runs from 1 to 0, and silences its sound meanwhile. A hop silences the tyres.
    float fHitCoolDown = 0, rHitCoolDown = 0, bHitCoolDown = 0, hopCoolDown = 0;
};

} // namespace pantry::TarvoScripts
