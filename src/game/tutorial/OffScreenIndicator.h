#pragma once

#include "engine/core/Object.h"

#include <optional>

// What leads the eye to a place in the world.
namespace pantry {

class Widget;

/// Where something is just now, if it is anywhere.
using Whereabouts = std::function<std::optional<Vec3>()>;

/// A target of the off-screen indicator. While it is enabled, a marker lies on the place, or else an arrow at the side
/// of the screen tells which way to turn. Both are centred on a canvas that covers the screen.
class IndicatorTarget final : public Component {
public:
    Whereabouts place;
    Ref<Widget> marker;
    Ref<Widget> edgeBadge;
    Ref<Widget> edgeArrow; ///< On the badge. It points right until it is turned.

    void onLateFrame() override;
    void onDisable() override;

private:
    void pointTowards(Vec2 direction) const;
};

/// Keeps a widget, centred on a canvas that covers the screen, over a place. It fades while there is none in view.
class OverPlace final : public Component {
public:
    explicit OverPlace(Whereabouts place) : place(std::move(place)) {}

    void onEnable() override;
    void onLateFrame() override;

private:
    Whereabouts place;
};

/// Keeps its object at a place, and hides `model` while there is none.
class AtPlace final : public Component {
public:
    Whereabouts place;
    Ref<Object> model;

    void onEnable() override { onLateFrame(); }
    void onLateFrame() override;
};

} // namespace pantry
