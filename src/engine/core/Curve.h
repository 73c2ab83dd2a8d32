#pragma once

#include "engine/core/Math.h"

#include <initializer_list>
#include <vector>

namespace pantry {

/// Straight lines through points given in rising x, and level beyond both ends.
class Curve {
public:
    Curve() = default;
    Curve(std::initializer_list<Vec2> points) : points(points) {}

    float operator()(float x) const;

private:
    std::vector<Vec2> points;
};

} // namespace pantry
