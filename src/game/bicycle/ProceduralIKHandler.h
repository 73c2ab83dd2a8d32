#pragma once

#include "game/bicycle/CyclistAnimController.h"

namespace pantry::TarvoScripts {

struct NoiseProperties {
    bool useNoise = false;
    float noiseRange = 0;
    float speedScale = 1; ///< The most changes per second.
};

struct BodyDampingProperties {
    bool useBodyDamping = false;
    float chestDampAmount = 0, chestDampTime = 0; ///< How far and how fast the chest sags on a bump.
    float hipDampAmount = 0, hipDampTime = 0;
    float chestCurveIn = 0; ///< Degrees of bow per unit of sag.
    float impactIntensity = 0;
    float impactDamping = 0; ///< Seconds.
};

/// Moves the targets of the rider's rig into a living pose, each time `sUpdate` is called. It sits beside the
/// `CyclistAnimController`. The delivery rider does without: clips give that pose.
class ProceduralIKHandler : public Component {
public:
    float hipVerticalOscillation = 0, hipHorizontalCounterRotation = 0, hipMovementAggression = 0;
    float chestVerticalOscillation = 0, chestHorizontalCounterRotation = 0, chestMovementAggression = 0;
    float centered = 0; ///< How far the body stays over the wheels when the bicycle leans.
    NoiseProperties noiseProperties;
    BodyDampingProperties bodyDampingProperties;

    void sUpdate();

    void onFirstFrame() override;

private:
    void stirNoise();
    void absorbBumps();
    void align();
    void poseChest();
    void poseHip();
    void poseHead();
    void poseFeet();
    void weighHop();
    /// The bob and the sideways swing of pedalling, for the given amounts of each.
    float bob(float vertical) const;
    float swing(float horizontal) const;
    /// Those two as a move, with the shift that keeps the body over the wheels.
    Vec3 pedallingShift(float bobbing, float swinging) const;
    /// Turns a target to the angles, less so the longer the bicycle has been in the air.
    void aim(Object& target, Vec3 angles) const;

    Ref<BicycleController> bicycleController;
    Ref<CyclistAnimController> cyclistAnimController;
    Ref<Object> hipIKTarget, chestIKTarget, headIKTarget, leftFootIKTarget, rightFootIKTarget;

    Vec3 hipOffset{}, chestOffset{}, headOffset{};
    float initialChestRotationX = 0, initialHipRotationX = 0;
    Quat initialLeftFootRot = noRotation, initialRightFootRot = noRotation;
    float initialHipVerticalOscillation = 0;

    float perlinNoise = 0, animatedNoise = 0, snapTime = 0, randomTime = 0;
    int returnToOrg = 0;
    float hVOsc = 0, hHCOsc = 0, cVOsc = 0, cHCOsc = 0;
    float yCurrentPosChest = 0, yLastPosChest = 0, yDampChestCurrent = 0, yDampChest = 0;
    float yCurrentPosHip = 0, yLastPosHip = 0, yDampHipCurrent = 0, yDampHip = 0;
    Vec3 impact{}, impactDirection{}, velocity{};
    float turnAngleX = 0, turnAngleZ = 0, distanceToAlignmentX = 0, distanceToAlignmentZ = 0;
    float bunnyHopCounterWeight = 0, delayBunnyHopCounterWeight = 0;
    float stuntModeBody = 0;     ///< 1 on the ground.
    float stuntModeRotation = 0; ///< 1.5 in the air.
    Vec3 stuntModeHead{};
    float wheelieFactor = 0;
};

} // namespace pantry::TarvoScripts
