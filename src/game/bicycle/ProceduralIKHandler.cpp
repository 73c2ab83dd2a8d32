/*
 * Poses the rider over the bicycle by moving the targets of the hip, chest, head and foot
 * constraints. `onFirstFrame` takes the targets from the constraints that `CyclistAnimController`
 * holds and saves their rest poses, so it must run before `sUpdate`. Each update first works out
 * noise, bumps and balance, then builds the poses anew from rest, so offsets don't pile up.
 * `weighHop` comes last, so the poses use the hop weight of the update before.
 */
#include "game/bicycle/ProceduralIKHandler.h"

#include "engine/animation/Rig.h"
#include "engine/core/Random.h"
#include "engine/physics/Body.h"

namespace pantry::TarvoScripts {
namespace {

struct Sag {
    float& height;
    float& lastHeight;
    float& drop;
    float& amount;
};

/// Follows how far a part of the bicycle has dropped since the last call.
void follow(const Sag& sag, const Object& part, float rate) {
    sag.height = part.position().y;
    // Positive when the part has fallen. From an amount of 0, a fall of 0.1 with a blend share of
    // 0.2 would give 0.02, but the limit below holds it to 0.005, so one hard knock can't fling
    // the rider.
    sag.drop = std::exchange(sag.lastHeight, sag.height) - sag.height;
    sag.amount = glm::clamp(blend(sag.amount, sag.drop, frameTime() * rate), -0.005f, 0.005f);
}

Vec3 inAxesOf(const Object& object, Vec3 direction) {
    return glm::conjugate(object.rotation()) * direction;
}

} // namespace

void ProceduralIKHandler::onFirstFrame() {
    bicycleController = object().root().get<BicycleController>();
    cyclistAnimController = object().get<CyclistAnimController>();
    const CyclistAnimController& rider = *cyclistAnimController;
    const auto& hipRange = rider.hipIK->get<MultiParentConstraint>();
    const auto& chestRange = rider.chestIK->get<TwoBoneConstraint>();
    const auto& headRange = rider.headIK->get<MultiAimConstraint>();
    hipIKTarget = hipRange.sources.at(0).object;
    chestIKTarget = chestRange.target;
    headIKTarget = headRange.sources.at(0).object;
    leftFootIKTarget = rider.leftFootIK->get<TwoBoneConstraint>().target;
    rightFootIKTarget = rider.rightFootIK->get<TwoBoneConstraint>().target;

    hipOffset = hipIKTarget->localPosition();
    chestOffset = chestIKTarget->localPosition();
    headOffset = headIKTarget->localPosition();
    initialChestRotationX = chestIKTarget->angles().x;
    initialHipRotationX = hipIKTarget->angles().x;
    initialLeftFootRot = leftFootIKTarget->localRotation();
    initialRightFootRot = rightFootIKTarget->localRotation();
    // Kept because `sUpdate` overwrites the working value each time and must start from the
    // original.
    initialHipVerticalOscillation = hipVerticalOscillation;
}

void ProceduralIKHandler::sUpdate() {
    if (noiseProperties.useNoise)
        stirNoise();
    if (bodyDampingProperties.useBodyDamping)
        absorbBumps();
    align();
    poseChest();
    poseHip();
    poseHead();
    poseFeet();
    // Uphill the rider bobs harder.
    const float usual = initialHipVerticalOscillation;
    const float xCycleAngle = angleBetween(0, bicycleController->object().angles().x);
    // With a usual 20, an angle of -4 gives 24, -30 stops at 30, and downhill stays at 20.
    hipVerticalOscillation = glm::clamp(usual - xCycleAngle, usual, 1.5f * usual);
    weighHop();
}

void ProceduralIKHandler::stirNoise() {
    animatedNoise = blend(animatedNoise, perlinNoise, 5 * frameTime());
    snapTime += frameTime();
    if (snapTime <= randomTime)
        return;
    snapTime = 0;
    randomTime = dice().between(1 / noiseProperties.speedScale, 1.1f);
    // Every other pick is 0, so the body drifts out and comes back instead of wandering off.
    const bool backToRest = ++returnToOrg % 2 != 0;
    const float noise = pantry::perlinNoise(10 * float(gameClock().now), 0);
    perlinNoise = backToRest ? 0 : noiseProperties.noiseRange * (noise - 0.5f);
}

void ProceduralIKHandler::absorbBumps() {
    const BicycleController& bicycle = *bicycleController;
    const BodyDampingProperties& damping = bodyDampingProperties;
    follow({yCurrentPosChest, yLastPosChest, yDampChestCurrent, yDampChest}, *bicycle.cycleGeometry.lowerFork,
           damping.chestDampTime);
    follow({yCurrentPosHip, yLastPosHip, yDampHipCurrent, yDampHip}, *bicycle.cycleGeometry.rGear, damping.hipDampTime);
    impact = dampedApproach(impact, bicycle.deceleration * -0.1f, velocity, damping.impactDamping, frameTime());
    // The poses add this to local positions, so the impact must be turned into the rider's own
    // axes first.
    impactDirection = inAxesOf(object(), impact);
}

void ProceduralIKHandler::align() {
    const Vec3 angles = bicycleController->object().angles();
    turnAngleZ = angleBetween(0, angles.z);
    turnAngleX = angleBetween(0, angles.x);
    distanceToAlignmentZ = std::tan(glm::radians(turnAngleZ)) * 1.2f;
    // The pitch term is limited because a tangent grows without bound towards 90 degrees. The roll
    // term above gives 0.21 at 10 degrees.
    distanceToAlignmentX = glm::clamp(std::tan(glm::radians(turnAngleX)) * 0.1f, -1.0f, 1.0f);

    const bool inAir = bicycleController->isAirborne;
    stuntModeBody = blend(stuntModeBody, inAir ? 0.0f : 1.0f, 5 * frameTime());
    // `aim` uses this as the share of its own rotation that a target keeps. Heading for 1.5
    // instead of 1 brings it past 1 in about 0.2 s of flight, where a blend towards 1 would only
    // creep up on it.
    stuntModeRotation = blend(stuntModeRotation, inAir ? 1.5f : 0.0f, 5 * frameTime());
}

float ProceduralIKHandler::bob(float vertical) const {
    // Adding 90 makes this a cosine, and the doubled angle gives two bobs a turn, one for each
    // pedal stroke: 1 at 0 degrees, -1 at 90, 1 at 180.
    return sinDegrees(2 * bicycleController->crankSpeed + 90) * bicycleController->oscillationAmount * vertical;
}

float ProceduralIKHandler::swing(float horizontal) const {
    // One sway a turn: 1 at 0 degrees, 0 at 90, -1 at 180, so the body goes to opposite sides for
    // the two strokes.
    return sinDegrees(bicycleController->crankSpeed + 90) * bicycleController->oscillationAmount * horizontal;
}

Vec3 ProceduralIKHandler::pedallingShift(float bobbing, float swinging) const {
    const Vec3 balance{distanceToAlignmentZ * centered, 0, distanceToAlignmentX};
    // Balance fades out in the air with `stuntModeBody`, while the pedalling part counts in
    // thousandths: a bob of 10 moves the target by 0.01.
    return balance * stuntModeBody - Vec3(swinging, bobbing, 0) * 0.001f;
}

void ProceduralIKHandler::aim(Object& target, Vec3 angles) const {
    const Vec3 frame = bicycleController->object().angles();
    // The bicycle's own roll is left out here, because the callers put the lean into `angles.z`
    // themselves.
    target.setRotation(linearBlend(euler(angles + Vec3(frame.x, frame.y, 0)), target.rotation(), stuntModeRotation));
}

void ProceduralIKHandler::poseChest() {
    const BicycleController& bicycle = *bicycleController;
    const BodyDampingProperties& damping = bodyDampingProperties;
    cVOsc = bob(chestVerticalOscillation);
    cHCOsc = swing(chestHorizontalCounterRotation);
    const float drop = yDampChest * damping.chestDampAmount;
    const Vec3 crouch{0, drop - 0.01f * bicycle.bunnyHopAmount + 0.2f * bunnyHopCounterWeight, clamp01(-drop)};
    chestIKTarget->setLocalPosition(chestOffset + crouch + impactDirection * (0.05f * damping.impactIntensity) +
                                    pedallingShift(cVOsc, cHCOsc));

    const float bow = bicycle.bunnyHopAmount - yDampChest * damping.chestCurveIn - 15 * bunnyHopCounterWeight;
    const float twist =
        300 * animatedNoise * (1.5f - bicycle.pickUpSpeed) - 0.1f * bicycle.cycleOscillation * chestMovementAggression;
    aim(*chestIKTarget, {initialChestRotationX + bow, twist, bicycle.turnLeanAmount - bicycle.cycleOscillation});
}

void ProceduralIKHandler::poseHip() {
    const BicycleController& bicycle = *bicycleController;
    const BodyDampingProperties& damping = bodyDampingProperties;
    hVOsc = bob(hipVerticalOscillation);
    hHCOsc = swing(hipHorizontalCounterRotation);
    const float charge = bicycle.bunnyHopAmount;
    const float drop = yDampHip * damping.hipDampAmount;
    // A full charge sinks the hip by 0.1 and moves it back by 0.05, while the chest drops only
    // 0.01, so the rider squats. The counterweight then lifts both by up to 0.2.
    const Vec3 crouch{0, drop - 0.1f * charge + 0.2f * bunnyHopCounterWeight, -0.05f * charge};
    hipIKTarget->setLocalPosition(hipOffset + crouch + impactDirection * (0.1f * damping.impactIntensity) +
                                  pedallingShift(hVOsc, hHCOsc));

    const float twist = -300 * animatedNoise * (1.5f - bicycle.pickUpSpeed) - charge;
    const float roll = bicycle.turnLeanAmount + 0.1f * bicycle.cycleOscillation * hipMovementAggression;
    aim(*hipIKTarget, {initialHipRotationX - charge, twist, roll});
}

void ProceduralIKHandler::poseHead() {
    const BicycleController& bicycle = *bicycleController;
    const bool flying = bicycle.isAirborne && bicycle.airTimeSettings.freestyle;
    stuntModeHead = flying ? inAxesOf(object(), bicycle.rb->velocity) : blend(stuntModeHead, Vec3(), 10 * frameTime());
    const bool rearing = bicycle.wheelieInput && bicycle.wheeliePower > 100;
    wheelieFactor = clamp01(wheelieFactor + (rearing ? 2 : -1) * frameTime());

    const Vec3 glance{animatedNoise * bicycle.pickUpSpeed + 1.5f * bicycle.customLeanAxis,
                      animatedNoise + 1 - 1.5f * bicycle.pickUpSpeed - 0.5f * bicycle.bunnyHopAmount +
                          1.5f * bunnyHopCounterWeight,
                      3 * (animatedNoise - wheelieFactor)};
    headIKTarget->setLocalPosition(headOffset + level(stuntModeHead) + glance +
                                   impactDirection * (0.5f * bodyDampingProperties.impactIntensity));
}

void ProceduralIKHandler::poseFeet() {
    const Vec3 ankling = worldRight * bicycleController->cycleOscillation;
    leftFootIKTarget->setLocalRotation(euler(eulerAngles(initialLeftFootRot) - ankling));
    rightFootIKTarget->setLocalRotation(euler(eulerAngles(initialRightFootRot) - ankling));
}

void ProceduralIKHandler::weighHop() {
    const bool takingOff = bicycleController->bunnyHopInputState == -1 && !bicycleController->isAirborne;
    delayBunnyHopCounterWeight = takingOff ? 1 : clamp01(delayBunnyHopCounterWeight - 7 * frameTime());
    // The release frame sets the delay to 1, which lasts about 0.14 s. In that time the weight
    // climbs to 1, then it sinks back over about 0.8 s, long after the hop input has gone back to
    // 0.
    bunnyHopCounterWeight = clamp01(bunnyHopCounterWeight + (delayBunnyHopCounterWeight > 0 ? 7 : -1.2f) * frameTime());
}

} // namespace pantry::TarvoScripts
