#pragma once

#include <optional>
#include <string>
#include <string_view>

// Numbers as text, the same in every locale.
namespace pantry {

/// Up to 7 significant digits and no trailing zeros: 2.5, 100.
std::string toText(float value);
/// A fixed number of decimals, halves rounded away from zero: 2.675 gives 2.68.
std::string toFixed(float value, int decimals = 2);
/// "True" or "False".
const char* trueOrFalse(bool value);
/// A plain decimal number, blanks around it allowed; nothing for "", "." or "1..2".
std::optional<float> parseNumber(std::string_view text);

} // namespace pantry
