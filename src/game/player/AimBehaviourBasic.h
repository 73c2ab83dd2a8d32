#pragma once

#include "game/player/GenericBehaviour.h"

namespace pantry {

/// While its button is held, brings the camera to the shoulder and keeps the character facing where it looks.
class AimBehaviourBasic final : public GenericBehaviour {
public:
    static constexpr std::string_view aimBool = "Aim";

    std::string aimButton = "Aim";
    std::string shoulderButton = "Aim Shoulder";
    Ref<Object> crosshair; ///< Shown while aiming, if there is one.
    float aimTurnSmoothing = 0.15f;
    Vec3 aimPivotOffset{0.5f, 1.2f, 0};
    Vec3 aimCamOffset{0, 0.4f, -0.7f};

    void LocalFixedUpdate() override;
    void LocalLateUpdate() override;

    void onFrame() override;

private:
    Routine startAiming();
    Routine stopAiming();

    bool aim = false;
};

} // namespace pantry
