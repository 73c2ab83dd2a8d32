/*
 * Gives the game its vibration, links and time. `vibrate` only stores a pattern and the real time
 * it began; `vibrationStrength` works out from those two, whenever it is asked, what the motor
 * should do, so nothing has to be ticked. Links go to the `browser` callback once `isWebAddress`
 * has passed them.
 */
#include "engine/device/Device.h"

#include "engine/core/GameClock.h"
#include "engine/core/Log.h"

#include <ctime>
#include <numeric>

namespace pantry {

std::optional<float> Vibration::strengthAt(double seconds) const {
    const auto lengthFrom = [&](int first) {
        return double(std::accumulate(milliseconds.begin() + first, milliseconds.end(), 0L));
    };
    double left = seconds * 1000;
    if (const double whole = lengthFrom(0); left >= whole) {
        const double loop = repeatFrom >= 0 && repeatFrom < std::ssize(milliseconds) ? lengthFrom(repeatFrom) : 0;
        // A loop of no length must end here, since `std::fmod` by zero gives no number.
        if (loop <= 0)
            return std::nullopt;
        // With entries of 100, 40 and 60 and `repeatFrom` 1, 250 ms in becomes 200 - 100 + 50 =
        // 150, which lies in the last entry.
        left = whole - loop + std::fmod(left - whole, loop);
    }
    for (std::size_t i = 0; i < milliseconds.size(); ++i) {
        left -= double(milliseconds[i]);
        // Strictly below zero, so an entry of 0 ms is passed over: `pulse` starts with its pulse
        // at once.
        if (left < 0)
            return i < amplitudes.size() ? clamp01(float(amplitudes[i]) / 255) : float(i % 2);
    }
    return std::nullopt;
}

void Device::vibrate(Vibration pattern) {
    vibration = std::move(pattern);
    vibrationBegan = gameClock().realNow;
}

float Device::vibrationStrength() const {
    return vibration ? vibration->strengthAt(gameClock().realNow - vibrationBegan).value_or(0) : 0;
}

bool Device::isWebAddress(std::string_view address) {
    const auto isBlankOrControl = [](unsigned char c) { return c <= ' ' || c == 127; };
    for (const std::string_view scheme : {"http://", "https://"})
        if (address.starts_with(scheme))
            return address.size() > scheme.size() && std::ranges::none_of(address, isBlankOrControl);
    return false;
}

bool Device::openLink(const std::string& address) {
    if (!isWebAddress(address)) {
        logWarning("Not opening \"{}\": it is not an http or https address", address);
        return false;
    }
    // An accepted address returns true even when no `browser` is set.
    if (browser)
        browser(address);
    return true;
}

LocalTime Device::localTime() const {
    const std::time_t now = unixSeconds();
    std::tm parts{};
    localtime_r(&now, &parts);
    return {parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday, parts.tm_hour, parts.tm_min, parts.tm_sec};
}

std::int64_t Device::unixSeconds() const {
    return std::time(nullptr);
}

} // namespace pantry
