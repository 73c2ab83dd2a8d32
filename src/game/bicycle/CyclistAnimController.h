#pragma once

#include "game/bicycle/BicycleStatus.h"

namespace pantry {
class Animator;
class Rig;
} // namespace pantry

namespace pantry::TarvoScripts {

/// Feeds the rider's animator from the bicycle, moves the left foot between pedal and ground, and gets on and off.
class CyclistAnimController : public Component {
public:
    /// Objects with a constraint each, all under one `Rig`.
    Ref<Object> hipIK, chestIK, leftFootIK, leftFootIdleIK, rightFootIK, headIK;
    Ref<Object> cyclist;           ///< The model. It is hidden while thrown off, so it cannot be this object.
    Ref<Object> externalCharacter; ///< Stands beside the bicycle. Without one the rider never gets off.

    float speed = 0;
    bool isAirborne = false;

    /// With 0 each of these fades its weight in, and with 1 out.
    Routine AdjustRigWeight(int offset);
    Routine LeftFootIK(int offset);
    Routine LeftFootIdleIK(int offset);

    void onEnable() override;
    void onFirstFrame() override;
    void onFrame() override;

private:
    void putFootDown() const;
    void getOnOrOff();
    void standBeside() const;
    void followThrow();
    void followClips();

    Ref<BicycleController> bicycleController;
    Ref<BicycleStatus> bicycleStatus;
    Ref<Animator> anim;
    Ref<Rig> rig;
    std::string clipInfoCurrent, clipInfoLast;
    bool onOffBike = true;
    bool hiddenByThrow = false;
    float waitTime = 0;
    float prevLocalPosX = 0;
};

} // namespace pantry::TarvoScripts
