#pragma once

#include <limits>
#include <string_view>

namespace pantry {

enum class SavedType { Int, Float, Text, Record };

/// What a saved key may hold.
struct KeyRule {
    std::string_view key; ///< A trailing '*' stands for any ending.
    SavedType type = SavedType::Int;
    double lowest = std::numeric_limits<int>::min(); ///< For numbers; both ends are allowed.
    double highest = std::numeric_limits<int>::max();
};

} // namespace pantry
