#pragma once

#include "content/town/Site.h"

namespace pantry::town {

/// The light of all the lamps, baked into what stands near them. It keeps such things as bright at night as they
/// are by day, so it shows only after dark and costs nothing to draw.
class Lamplight {
public:
    explicit Lamplight(const Sites& sites);

    void shineOn(Site& site) const;
    /// From 0 for dark to 1.
    float at(Vec3 point) const;

private:
    void add(const Lamp& lamp);

    std::vector<float> cells; ///< A map of the town, from 0 for dark to 1.
};

} // namespace pantry::town
