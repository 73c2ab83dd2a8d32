#pragma once

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

#include <optional>
#include <string>
#include <vector>

namespace pantry {

/// How fast people's figures go over the ground beside their walkers, frame by frame: a figure that steps aside for
/// somebody, or back in line, goes no faster than a person walking briskly, over what its walker goes itself.
class FigurePace {
public:
    /// Metres a second.
    static constexpr float briskWalk = 2.5f;

    /// Looks at every shopper and passer-by once a frame.
    void record();

    float fastest = 0; ///< Metres a second beside its walker, the most that any figure went.
    std::optional<std::string> fault;

private:
    struct Seen {
        Ref<const Object> walker;
        Vec3 figureWas, walkerWas;
    };
    std::vector<Seen> seen;
};

} // namespace pantry
