#pragma once

#include <limits>
#include <string_view>

namespace pantry {

/// `Long` is a whole number of 64 bits, for what a float would round.
enum class SavedType { Int, Long, Float, Text, Record };

/// What a saved key may hold.
struct KeyRule {
    std::string_view key; ///< A trailing '*' stands for any ending.
    SavedType type = SavedType::Int;
    double lowest = std::numeric_limits<int>::min(); ///< For numbers; both ends are allowed.
    double highest = std::numeric_limits<int>::max();

    bool covers(std::string_view saved) const {
        return key.ends_with('*') ? saved.starts_with(key.substr(0, key.size() - 1)) : saved == key;
    }
};

} // namespace pantry
