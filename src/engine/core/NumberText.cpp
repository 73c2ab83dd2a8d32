#include "engine/core/NumberText.h"

#include <locale>
#include <sstream>

namespace pantry {
namespace {

/// Reads the whole text as a number as C would, whatever the machine's locale. (Not every standard library's
/// `from_chars` reads floating point yet.)
template <typename Number>
std::optional<Number> readNumber(std::string_view text) {
    std::istringstream stream{std::string(text)};
    stream.imbue(std::locale::classic());
    Number value = 0;
    stream >> value;
    if (stream.fail() || stream.peek() != std::char_traits<char>::eof())
        return std::nullopt;
    return value;
}

/// The value cut to the 7 digits that a float can vouch for.
double significant(float value) {
    if (!std::isfinite(value))
        return value;
    return readNumber<double>(fmt::format("{:.7g}", value)).value_or(0);
}

/// A minus sign, digits and perhaps a point and more digits, and nothing else.
bool isFixedPoint(std::string_view text) {
    if (text.starts_with('-'))
        text.remove_prefix(1);
    const std::size_t point = text.find('.');
    const std::string_view whole = text.substr(0, point);
    const std::string_view fraction = point == std::string_view::npos ? "" : text.substr(point + 1);
    const auto digits = [](std::string_view part) {
        return std::ranges::all_of(part, [](char c) { return c >= '0' && c <= '9'; });
    };
    return !(whole.empty() && fraction.empty()) && digits(whole) && digits(fraction);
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
    if (!isFixedPoint(text))
        return std::nullopt;
    const std::optional<float> value = readNumber<float>(text);
    if (!value || !std::isfinite(*value))
        return std::nullopt;
    return value;
}

} // namespace pantry
