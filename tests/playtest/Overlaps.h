#pragma once

#include <fmt/format.h>

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <string>

namespace pantry {

/// Half the width of a person, from the middle to the outside of the upper arm. Two who are nearer than twice this,
/// less what a brush of sleeves may take, are inside each other.
inline constexpr float bodyRadius = 0.25f;
inline constexpr float brush = 0.05f;

/// The worst that each kind of overlap has come to, and the first that went past the bound.
struct Overlaps {
    std::map<std::string, float> worst;
    std::optional<std::string> fault;
    std::function<std::string()> scene; ///< What else the fault should tell of, as it stood when it happened.

    void record(const std::string& kind, float depth, const std::string& where) {
        float& deepest = worst[kind];
        deepest = std::max(deepest, depth);
        if (depth > brush && !fault)
            fault = fmt::format("{}: {:.2f} m inside, {}{}", kind, depth, where, scene ? scene() : "");
    }
};

} // namespace pantry
