#pragma once

/// The key codes that the riding controls stand for.
namespace pantry::TarvoScripts::rideKeys {

inline constexpr int sprint = 304;
inline constexpr int wheelie = 306;
inline constexpr int hop = 32;
inline constexpr int getOnOrOff = 13;
inline constexpr int getBackOn = 114;

} // namespace pantry::TarvoScripts::rideKeys
