#pragma once

#include <cstdint>
#include <string_view>

namespace pantry {

/// A set of layers, one bit each.
using LayerMask = std::uint32_t;

inline constexpr LayerMask defaultLayer = 1;
inline constexpr LayerMask allLayers = ~LayerMask{0};

/// The bit of a layer, which comes into being when it is first named. "Default" is `defaultLayer`.
LayerMask layerNamed(std::string_view name);

} // namespace pantry
