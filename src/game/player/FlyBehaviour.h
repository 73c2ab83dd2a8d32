#pragma once

#include "game/player/GenericBehaviour.h"

namespace pantry {

class CapsuleCollider;

/// Flies where the orbit camera looks. One button takes off and lands.
class FlyBehaviour final : public GenericBehaviour {
public:
    static constexpr std::string_view flyBool = "Fly";

    std::string flyButton = "Fly";
    float flySpeed = 4;
    float sprintFactor = 2;
    float flyMaxVerticalAngle = 60;

    void LocalFixedUpdate() override;
    void OnOverride() override;

    void onFirstFrame() override;
    void onFrame() override;

private:
    void toggleFlying();

    Ref<CapsuleCollider> capsule;
    bool fly = false;
};

} // namespace pantry
