#pragma once

#include <cmath>

namespace pantry {

inline long cents(double amount) {
    return std::lround(amount * 100);
}

/// Sums of prices drift in single precision, and the player would read 8.840001.
inline float toWholeCents(double amount) {
    return float(double(cents(amount)) / 100);
}

} // namespace pantry
