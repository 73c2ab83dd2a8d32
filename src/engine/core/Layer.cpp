/*
 * Hands out one bit per layer name, in order of first use.
 */
#include "engine/core/Layer.h"

#include <stdexcept>

namespace pantry {

LayerMask layerNamed(std::string_view name) {
    static std::vector<std::string> names{"Default"};
    const auto index = std::size_t(std::ranges::find(names, name) - names.begin());
    // Known names stop at index 31, so only a 33rd gets here.
    if (index == 32)
        throw std::length_error("there is room for only 32 layers");
    if (index == names.size())
        names.emplace_back(name);
    return LayerMask{1} << index;
}

} // namespace pantry
