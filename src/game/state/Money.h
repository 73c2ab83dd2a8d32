#pragma once

#include <cmath>
#include <compare>
#include <cstdint>
#include <string>

#include <fmt/format.h>

namespace pantry {

/// An amount of money in whole cents. The rules add, compare and share these exactly, so what the player reads is
/// what the player can spend; an amount becomes dollars in a float only to be shown or saved.
class Cents {
public:
    constexpr Cents() = default;
    constexpr explicit Cents(std::int64_t count) : count(count) {}

    /// The nearest whole cent to an amount in dollars, as a price, a saved value or a sum of them comes.
    static Cents of(double dollars) { return Cents(std::llround(dollars * 100)); }

    /// For showing and saving.
    float dollars() const { return float(double(count) / 100); }
    constexpr std::int64_t whole() const { return count; }

    /// A part of this, to the nearest cent, halves away from zero.
    Cents share(int percent) const {
        const std::int64_t scaled = count * percent;
        return Cents((scaled + (scaled < 0 ? -50 : 50)) / 100);
    }

    constexpr Cents operator*(std::int64_t times) const { return Cents(count * times); }
    constexpr Cents operator+(Cents other) const { return Cents(count + other.count); }
    constexpr Cents operator-(Cents other) const { return Cents(count - other.count); }
    constexpr Cents& operator+=(Cents other) { return *this = *this + other; }
    constexpr Cents& operator-=(Cents other) { return *this = *this - other; }
    constexpr auto operator<=>(const Cents&) const = default;

private:
    std::int64_t count = 0;
};

/// With two decimals, as "-0.50", and exact however large, where a float would lose the cents.
inline std::string toFixed(Cents amount) {
    const std::int64_t count = amount.whole(), size = count < 0 ? -count : count;
    return fmt::format("{}{}.{:02}", count < 0 ? "-" : "", size / 100, size % 100);
}

} // namespace pantry
