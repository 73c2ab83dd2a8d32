#include "engine/core/Random.h"

namespace pantry {

// The standard distributions differ between libraries; this counter and mixer do not.
std::uint64_t Random::next() {
    std::uint64_t bits = state += 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return bits ^ bits >> 31;
}

int Random::integer(int low, int high) {
    return high > low ? low + int(next() % std::uint64_t(high - low)) : low;
}

float Random::between(float low, float high) {
    constexpr float steps = (1 << 24) - 1;
    return low + (high - low) * (float(next() >> 40) / steps);
}

} // namespace pantry
