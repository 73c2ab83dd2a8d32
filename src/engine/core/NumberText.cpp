#include "engine/core/NumberText.h"

#include <charconv>

namespace pantry {
namespace {

/// The value cut to the 7 digits that a float can vouch for.
double significant(float value) {
    const std::string digits = fmt::format("{:.7g}", value);
    double rounded = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), rounded);
    return rounded;
}

} // namespace

std::string toText(float value) {
    return fmt::format("{}", significant(value) + 0.0); // Adding zero turns -0 into 0.
}

std::string toFixed(float value, int decimals) {
    const double unit = std::pow(10.0, decimals);
    const double scaled = significant(value) * unit;
    return fmt::format("{:.{}f}", std::round(scaled + std::copysign(1e-7, scaled)) / unit + 0.0, decimals);
}

const char* trueOrFalse(bool value) {
    return value ? "True" : "False";
}

std::optional<float> parseNumber(std::string_view text) {
    text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
    text = text.substr(0, text.find_last_not_of(' ') + 1);
    float value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed);
    if (error != std::errc{} || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

} // namespace pantry
