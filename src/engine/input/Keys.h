#pragma once

/// Key codes. A letter is its lower-case character, 'r', and a digit its own, '7'.
namespace pantry::keys {

inline constexpr int none = 0;
inline constexpr int backspace = 8;
inline constexpr int tab = 9;
inline constexpr int enter = 13;
inline constexpr int escape = 27;
inline constexpr int space = 32;
inline constexpr int leftShift = 304;
inline constexpr int leftControl = 306;

// Nothing depends on the numbers of these.
inline constexpr int up = 1001;
inline constexpr int down = 1002;
inline constexpr int right = 1003;
inline constexpr int left = 1004;
inline constexpr int f2 = 1005;
inline constexpr int f3 = 1006;
inline constexpr int gamepadButton7 = 1007;

} // namespace pantry::keys
