#pragma once

/// Key codes. A letter is its lower-case character, 'r', and a digit its own, '7'.
namespace pantry::keys {

inline constexpr int none = 0;
inline constexpr int backspace = 8;
inline constexpr int tab = 9;
inline constexpr int enter = 13;
inline constexpr int escape = 27;
inline constexpr int space = 32;
inline constexpr int up = 273;
inline constexpr int down = 274;
inline constexpr int right = 275;
inline constexpr int left = 276;
inline constexpr int f2 = 283;
inline constexpr int f3 = 284;
inline constexpr int leftShift = 304;
inline constexpr int leftControl = 306;
inline constexpr int gamepadButton7 = 357;

} // namespace pantry::keys
