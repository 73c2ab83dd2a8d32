#pragma once

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/ui/Rect.h"

namespace pantry {

class Painter;

/// Points of a rectangle, as shares of its width and height.
namespace anchors {
inline constexpr Vec2 topLeft{0, 0}, top{0.5f, 0}, topRight{1, 0};
inline constexpr Vec2 left{0, 0.5f}, centre{0.5f, 0.5f}, right{1, 0.5f};
inline constexpr Vec2 bottomLeft{0, 1}, bottom{0.5f, 1}, bottomRight{1, 1};
} // namespace anchors

/// How a widget arranges its children. All but `Free` close up round the hidden ones.
enum class Flow { Free, Row, Column, Grid };

/// The rectangle of an object of the interface; every object below a canvas has one. Lengths are units of a screen
/// 360 high, with y running down. The object's local scale scales it about its centre.
class Widget final : public Component {
public:
    /// The point of the parent that it hangs on, its own point that hangs there, and the way from one to the other.
    Vec2 anchor = anchors::centre;
    Vec2 pivot = anchors::centre;
    Vec2 offset{};
    /// Along an axis with neither size nor stretch it is as large as its text or its arranged children.
    Vec2 size{};
    Vec2 leastSize{};
    /// The share of the room inside the parent that is added to `size`.
    Vec2 stretch{};
    /// Its share of the room left over in the parent's row or column.
    float grow = 0;
    /// Placed by its anchor even though the parent arranges its children.
    bool floats = false;
    /// Covers the whole screen, the unsafe edges too.
    bool coversScreen = false;
    float angle = 0; ///< Degrees clockwise.

    Flow flow = Flow::Free;
    /// Where the arranged children gather when there is room to spare.
    Vec2 gather = anchors::centre;
    float gap = 0;
    Vec2 padding{};  ///< At the sides, and above and below.
    int columns = 0; ///< Of a grid, whose cells are as large as the largest child; 0 for as many as fit.

    /// Multiplies that of everything at and below it.
    float opacity = 1;
    /// Presses on it reach its components' pointer call points and nothing behind it. Controls always do this.
    bool blocksInput = false;
    /// Presses this far outside it, in units, land on it too, unless something in front of it takes them.
    float touchMargin = 0;
    /// Nothing below it shows or can be pressed outside it.
    bool clips = false;
    /// While that widget is active, as something that comes up over this one at the foot of the screen, this one
    /// keeps its top and draws up its foot by that one's latest height and `roomGap`.
    Ref<Widget> makesRoomFor;
    float roomGap = 0;

    /// Where it is on the screen, in units. This lays its canvas out; it is empty while the widget is not active.
    Rect rect();
    /// The part of `rect()` that nothing clips away.
    Rect visibleRect();

    /// What the latest layout found.
    struct Layout {
        Vec2 size{};
        /// From its own units, with the origin at its top left corner, to the canvas's.
        Placement placement;
        Rect clip;
        float opacity = 1;

        Rect box() const { return {{}, size}; }
        Rect bounds() const { return placement.bounds(box()); }
    };
    Layout layout;
};

/// A component that draws in its object's widget, while it is enabled.
class Graphic : public Component {
public:
    Color color = colors::white;

    virtual void paint(Painter& painter, Vec2 size) const = 0;
    /// The size that it would like; `width` is 0 if that is free too.
    virtual Vec2 naturalSize(float /*width*/) const { return {}; }
};

} // namespace pantry
