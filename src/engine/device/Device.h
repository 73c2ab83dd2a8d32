#pragma once

#include "engine/core/Math.h"
#include "engine/core/Service.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pantry {

struct LocalTime {
    int year = 0, month = 0, day = 0; ///< Month and day count from 1.
    int hour = 0, minute = 0, second = 0;
};

/// Rests and pulses in turn, beginning with a rest.
struct Vibration {
    std::vector<long> milliseconds;
    std::vector<int> amplitudes; ///< From 0 to 255, one for each entry. When empty, pulses are at full strength.
    int repeatFrom = -1;         ///< The entry to go back to after the last; -1 plays it once.

    static Vibration pulse(long length = 400) { return {{0, length}}; }
    static Vibration peek() { return {{0, 25}, {0, 120}}; }
    static Vibration pop() { return {{0, 50}}; }
    static Vibration nope() { return {{0, 40, 60, 40, 60, 40}}; }

    /// From 0 to 1, some seconds in. Nothing once it is over.
    std::optional<float> strengthAt(double seconds) const;
};

/// The machine as the game sees it. It only keeps what is asked of it; the `Window`, if there is one, carries that out.
class Device : public Service<Device> {
public:
    /// In pixels.
    Vec2 screenSize{1280, 720};
    /// Pixels lost to notches and rounded corners: left, top, right, bottom.
    Vec4 safeInsets{};
    int targetFrameRate = 60;
    /// On while a text field is being typed into.
    bool textInput = false;
    bool hasVibrator = false;
    /// The application ends after this frame.
    bool quitRequested = false;

    /// Replaces any vibration under way.
    void vibrate(Vibration pattern);
    void stopVibration() { vibration.reset(); }
    /// What the motor should be doing now, from 0 to 1.
    float vibrationStrength() const;
    /// The last one asked for, unless it was stopped.
    const std::optional<Vibration>& lastVibration() const { return vibration; }

    /// Hands an http or https address to the system's browser. Anything else is refused with a warning.
    bool openLink(const std::string& address);
    static bool isWebAddress(std::string_view address);
    /// Without one, links go nowhere.
    std::function<void(const std::string&)> browser;

    LocalTime localTime() const;
    /// Since 1970 began, in UTC.
    std::int64_t unixSeconds() const;

private:
    std::optional<Vibration> vibration;
    double vibrationBegan = 0;
};

inline Device& device() {
    return Device::current();
}

} // namespace pantry
