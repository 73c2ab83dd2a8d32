#pragma once

#include <cstdint>
#include <limits>
#include <vector>

namespace pantry {

/// What a day cost the machine. It is measured at the counter alone, so that all days are measured at the same work.
struct DayCost {
    double units = 0; ///< On the shelves.
    double objects = 0;
    double heapMib = 0;
    /// The work of the median frame of the day's lightest five seconds, in component calls and jobs under way: it is
    /// counted, not timed, so that other load on the machine cannot move it.
    double logicWork = 0;
};

class Gauge {
public:
    void beforeFrame();
    void afterFrame();
    /// Covers the time since the last call.
    DayCost closeDay();

private:
    std::uint64_t workBefore = 0;
    std::vector<double> frames;
    double quickest = std::numeric_limits<double>::max();
    DayCost sums;
    int counts = 0;
};

} // namespace pantry
