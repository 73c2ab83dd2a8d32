#pragma once

#include "engine/core/Service.h"

#include <cstdint>
#include <iterator>
#include <stdexcept>
#include <utility>

namespace pantry {

/// A seeded generator that gives the same draws on every machine. Content makes its own, so that
/// scattering trees never changes what the rules draw.
class Random {
public:
    explicit Random(std::uint64_t seed) : state(seed) {}

    /// From `low` up to, but not including, `high`.
    int integer(int low, int high);
    /// From `low` to `high`, both included.
    float between(float low, float high);
    bool chance(float probability) { return between(0, 1) < probability; }

    template <class List>
    auto& pick(List& list) {
        if (std::empty(list))
            throw std::out_of_range("nothing to pick from");
        return std::data(list)[integer(0, int(std::size(list)))];
    }

    template <class List>
    void shuffle(List& list) {
        for (int i = int(std::size(list)) - 1; i > 0; --i)
            std::swap(list[i], list[integer(0, i + 1)]);
    }

private:
    std::uint64_t next();

    std::uint64_t state;
};

/// The one generator behind every draw of the rules.
class Dice : public Random, public Service<Dice> {
public:
    using Random::Random;
};

inline Random& dice() {
    return Dice::current();
}

} // namespace pantry
