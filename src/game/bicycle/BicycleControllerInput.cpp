/*
 * Turns the player's keys, or a recorded ride, into the steering, throttle, lean, sprint and hop
 * values that the rest of the bicycle reads. Each frame takes them from one of the two, saves them
 * if a ride is being recorded, and then charges or releases the hop. Both sources pass their axes
 * through `WayPointInput`, so a replay ramps up as live keys do.
 */
#include "engine/input/Input.h"
#include "engine/physics/Body.h"
#include "game/bicycle/BicycleController.h"
#include "game/bicycle/RideKeys.h"

namespace pantry::TarvoScripts {
namespace {

/// Full deflections per second, both out and back.
constexpr float steerRate = 5;
constexpr float throttleRate = 1;
constexpr float leanRate = 1;
constexpr float hopChargeRate = 8;

} // namespace

float BicycleController::CustomInput(std::string_view name, float& axis, float sensitivity, float gravity, bool isRaw) {
    return WayPointInput(input().axis(name), axis, sensitivity, gravity, isRaw);
}

// A held input moves the axis by rate times time: at 5 and a 0.02 s frame that is 0.1, so full
// lock takes ten frames and a swing from one side to the other twenty. On release the magnitude
// stops at 0 and `copysign` puts the side back, so the axis can't swing past the middle.
float BicycleController::WayPointInput(float instruction, float& axis, float sensitivity, float gravity, bool isRaw) {
    const float dt = gameClock().realFrameTime;
    if (isRaw)
        axis = instruction;
    else if (instruction != 0)
        axis = glm::clamp(axis + instruction * sensitivity * dt, -1.0f, 1.0f);
    else
        axis = std::copysign(clamp01(std::abs(axis) - dt * gravity), axis);
    return axis;
}

void BicycleController::onFrame() {
    using enum WayPointSystem::RecordingState;
    if (wayPointSystem.recordingState == Playback)
        playBack();
    else
        readControls();
    if (wayPointSystem.recordingState == Record)
        record();
    chargeOrHop();
}

void BicycleController::readControls() {
    CustomInput("Horizontal", customSteerAxis, steerRate, steerRate, false);
    CustomInput("Vertical", customAccelerationAxis, throttleRate, throttleRate, false);
    CustomInput("Horizontal", customLeanAxis, leanRate, leanRate, false);
    CustomInput("Vertical", rawCustomAccelerationAxis, 1, 1, true);
    sprint = input().key(rideKeys::sprint).held;
    wheelieInput = input().key(rideKeys::wheelie).held;
    const Press hop = input().key(rideKeys::hop);
    bunnyHopInputState = hop.held ? 1 : hop.up ? -1 : 0;
}

void BicycleController::record() {
    WayPointSystem& ride = wayPointSystem;
    // `playBack` divides the same frame count by `frameIncrement` to find its sample, so the
    // increment can't be 0, and the five lists grow together to share one index.
    if (gameClock().frameCount % ride.frameIncrement != 0)
        return;
    const auto toHundredths = [](float value) { return std::nearbyint(value * 100) / 100; };
    const Vec3 place = object().position();
    ride.bicyclePositionTransform.emplace_back(toHundredths(place.x), toHundredths(place.y), toHundredths(place.z));
    ride.bicycleRotationTransform.push_back(object().rotation());
    ride.movementInstructionSet.emplace_back(int(input().axis("Horizontal")), int(input().axis("Vertical")));
    ride.sprintInstructionSet.push_back(sprint);
    ride.bHopInstructionSet.push_back(bunnyHopInputState);
}

void BicycleController::playBack() {
    const WayPointSystem& ride = wayPointSystem;
    const std::int64_t sample = gameClock().frameCount / ride.frameIncrement;
    // The signed size makes an empty recording compare against -1, so it stops here too. Past the
    // end the controls keep their last values.
    if (sample >= std::ssize(ride.movementInstructionSet) - 1)
        return;

    const float pull = frameTime() * float(ride.frameIncrement);
    object().setPose({blend(object().position(), ride.bicyclePositionTransform.at(sample), pull),
                      linearBlend(object().rotation(), ride.bicycleRotationTransform.at(sample), pull)});

    const Vec2 stick = ride.movementInstructionSet[sample];
    WayPointInput(stick.x, customSteerAxis, steerRate, steerRate, false);
    WayPointInput(stick.y, customAccelerationAxis, throttleRate, throttleRate, false);
    WayPointInput(stick.x, customLeanAxis, leanRate, leanRate, false);
    rawCustomAccelerationAxis = stick.y;
    sprint = ride.sprintInstructionSet.at(sample);
    bunnyHopInputState = ride.bHopInstructionSet.at(sample);
}

void BicycleController::chargeOrHop() {
    const float charge = hopChargeRate * frameTime();
    if (bunnyHopInputState == 1) {
        isBunnyHopping = true;
        bunnyHopAmount += charge;
    }
    if (bunnyHopInputState == -1)
        start(DelayBunnyHop());

    // The push uses the charge before it fades. While the key is held, charge and fade run in the
    // same frame, so with `charge` at 0.16 the amount settles near 0.84 rather than 1.
    if (bunnyHopInputState == -1 && !isAirborne)
        rb->addForce(object().up() * bunnyHopAmount * bunnyHopStrength, Push::VelocityChange);
    else
        bunnyHopAmount = blend(bunnyHopAmount, 0.0f, charge);
    bunnyHopAmount = clamp01(bunnyHopAmount);
}

Routine BicycleController::DelayBunnyHop() {
    co_await seconds(0.5f);
    isBunnyHopping = false;
}

} // namespace pantry::TarvoScripts
