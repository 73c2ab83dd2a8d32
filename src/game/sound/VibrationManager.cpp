/*
 * Checks the player's stored switch before a vibration request reaches the device. The Vibrate
 * overloads and SpecialVibrate build a pattern and end in shake, which reads the switch anew, so a
 * change takes effect at the next request.
 */
#include "game/sound/VibrationManager.h"

#include "engine/device/Device.h"
#include "engine/storage/Prefs.h"

namespace pantry {
namespace {

constexpr std::string_view switchedOffKey = "VibrataionPref";

void shake(Vibration pattern) {
    if (VibrationManager::VibrationOn())
        device().vibrate(std::move(pattern));
}

} // namespace

bool VibrationManager::VibrationOn() {
    // The stored number is the reverse of the name: 0 means that vibration is on, and anything
    // else that it is off.
    return prefs().getInt(switchedOffKey) == 0;
}

void VibrationManager::setVibrationOn(bool on) {
    prefs().setInt(switchedOffKey, on ? 0 : 1);
}

bool VibrationManager::HasVibrator() {
    return device().hasVibrator;
}

void VibrationManager::Vibrate() {
    shake(Vibration::pulse());
}

void VibrationManager::Vibrate(long milliseconds) {
    shake(Vibration::pulse(milliseconds));
}

void VibrationManager::Vibrate(std::span<const long> pattern, int repeat) {
    // Empty amplitudes mean that the pattern goes out with no strengths of its own.
    Vibrate(pattern, {}, repeat);
}

void VibrationManager::Vibrate(std::span<const long> pattern, std::span<const int> amplitudes, int repeat) {
    shake({{pattern.begin(), pattern.end()}, {amplitudes.begin(), amplitudes.end()}, repeat});
}

void VibrationManager::SpecialVibrate(SpecialVibrationTypes type) {
    switch (type) {
    case SpecialVibrationTypes::Peek: return shake(Vibration::peek());
    case SpecialVibrationTypes::Nope: return shake(Vibration::nope());
    case SpecialVibrationTypes::Pop: return shake(Vibration::pop());
    }
}

void VibrationManager::StopVibration() {
    if (VibrationOn())
        device().stopVibration();
}

} // namespace pantry
