#pragma once

#include <span>

namespace pantry {

enum class SpecialVibrationTypes { Peek, Nope, Pop };

/// Shakes the device, unless the player has switched that off.
class VibrationManager {
public:
    static bool VibrationOn();
    static void setVibrationOn(bool on);
    /// Whatever the switch says.
    static bool HasVibrator();

    static void Vibrate();
    static void Vibrate(long milliseconds);
    /// `pattern` is milliseconds of rest and of shaking in turn. It goes round again from index `repeat`, or -1 for
    /// once.
    static void Vibrate(std::span<const long> pattern, int repeat);
    /// The same, with a strength from 0 to 255 for each entry.
    static void Vibrate(std::span<const long> pattern, std::span<const int> amplitudes, int repeat);
    static void SpecialVibrate(SpecialVibrationTypes type);
    static void StopVibration();
};

} // namespace pantry
