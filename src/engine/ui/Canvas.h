#pragma once

#include "engine/ui/Widget.h"

namespace pantry {

/// The root of a tree of widgets on the screen. Its own `Widget` fills the safe area. Later children lie over earlier
/// ones.
class Canvas final : public Component {
public:
    explicit Canvas(int order = 0) : order(order) {}

    /// Higher orders lie over lower ones, and of equals the one made later.
    int order;
    const std::uint64_t birthOrder = made++;

    void onEnable() override;
    void onDisable() override;

private:
    static inline std::uint64_t made = 0;
};

/// The root of a tree of widgets on a plane in the world, centred on its object and as large as its own `Widget`.
/// It reads correctly to someone who looks along the object's forward direction, and takes no input.
class WorldCanvas final : public Component {
public:
    float metresPerUnit = 0.005f;
    /// Not drawn from further away, in metres.
    float visibleWithin = 24;

    void onEnable() override;
    void onDisable() override;
};

} // namespace pantry
