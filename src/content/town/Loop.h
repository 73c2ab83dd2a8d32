#pragma once

#include "content/scenes/TownPlan.h"

namespace pantry::town {

/// A straight or a corner of the street. Stretches run anticlockwise, so the outside of the loop is on the right.
struct Stretch {
    townPlan::Spot start;
    float length; ///< Along the middle of the road.
    bool bends;

    /// `share` runs from 0 to 1 along it; `outwards` is in metres from the middle of the road.
    townPlan::Spot spot(float share, float outwards = 0) const {
        if (!bends)
            return start.offset({outwards, 0, share * length});
        const float turn = 90 * share, radius = townPlan::cornerRadius + outwards;
        return start.offset({radius * cosDegrees(turn) - townPlan::cornerRadius, 0, radius * sinDegrees(turn)}, -turn);
    }

    Vec3 point(float share, float outwards, float y = 0) const { return spot(share, outwards).position + worldUp * y; }
};

/// Starting with the high street, at its west end.
inline constexpr std::array<Stretch, 8> stretches = [] {
    constexpr float r = townPlan::cornerRadius, bend = r * pi / 2;
    constexpr Vec2 low = townPlan::loop.low, high = townPlan::loop.high, straight = high - low - 2 * r;
    return std::array<Stretch, 8>{{{{{low.x + r, 0, low.y}, 90}, straight.x, false},
                                   {{{high.x - r, 0, low.y}, 90}, bend, true},
                                   {{{high.x, 0, low.y + r}, 0}, straight.y, false},
                                   {{{high.x, 0, high.y - r}, 0}, bend, true},
                                   {{{high.x - r, 0, high.y}, 270}, straight.x, false},
                                   {{{low.x + r, 0, high.y}, 270}, bend, true},
                                   {{{low.x, 0, high.y - r}, 180}, straight.y, false},
                                   {{{low.x, 0, low.y + r}, 180}, bend, true}}};
}();

} // namespace pantry::town
