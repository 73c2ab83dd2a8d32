#pragma once

namespace pantry::tuning {

/// What the garage says about a character.
struct StaffMember {
    int price;
    const char* story;
};

inline constexpr StaffMember staff[] = {
    {0, "Knows every regular by name, and every shortcut in town."},
    {150, "Quick on the pedals, and quicker still with a smile."},
    {400, "Left a famous kitchen in search of the perfect tomato."},
};

} // namespace pantry::tuning
