#pragma once

#include <cstdint>
#include <vector>

namespace pantry {

/// Turns an anti-aliased shape into distances from its edge: 128 on it, 255 at `spread` pixels inside, 0 as far
/// outside.
void coverageToDistance(std::vector<std::uint8_t>& image, int width, int spread);

} // namespace pantry
