#pragma once

#include "engine/core/Math.h"

namespace pantry {

/// Where the elbow or knee of a limb from `start` to `goal` lies, on the side that `bend` points to.
/// A goal out of reach stretches the limb towards it.
inline Vec3 middleJoint(Vec3 start, Vec3 goal, float upperLength, float lowerLength, Vec3 bend) {
    const Vec3 along = normalizedOrZero(goal - start);
    const float shortest = std::abs(upperLength - lowerLength) + 1e-4f;
    const float span = glm::min(glm::max(glm::distance(start, goal), shortest), upperLength + lowerLength);
    const float advance = (span * span + upperLength * upperLength - lowerLength * lowerLength) / (2 * span);
    const float sideways = std::sqrt(glm::max(upperLength * upperLength - advance * advance, 0.0f));
    return start + along * advance + normalizedOrZero(bend - along * glm::dot(bend, along)) * sideways;
}

} // namespace pantry
