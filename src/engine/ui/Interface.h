#pragma once

#include "engine/core/Service.h"
#include "engine/core/System.h"
#include "engine/ui/Control.h"
#include "engine/ui/Layout.h"

namespace pantry {

class Canvas;
class WorldCanvas;
struct PointerEvent;

/// Lays out the canvases and hands the player's presses to their widgets. It needs `Device` and `Input` and no
/// drawing. Widgets work without one, as plain data, so a test of a rule need not make it.
class Interface final : public System, public Service<Interface> {
public:
    static constexpr float screenHeight = 360;

    Interface();
    ~Interface() override;

    /// In units.
    Rect screen() const;
    Rect safeArea() const;
    float pixelsPerUnit() const;

    /// The active canvases from the back to the front, each freshly laid out.
    std::vector<Canvas*> layOut();
    /// Lays them out as that does, into a table, as if what `supposed` says held; nothing is changed to do so. This
    /// tells where a hidden widget would come up, and what would move to make room for it.
    Layouts layOutSupposing(const Supposition& supposed) const;
    /// The widget that a press at a point would land on; null for the world.
    Widget* widgetAt(Vec2 point);
    /// The same, by the last layout: for asking many times while nothing changes.
    Widget* widgetAsLaidOut(Vec2 point) const;
    /// Whether, by the last layout, anything drawn over a canvas hides much of an area of the screen: a plate, a card
    /// or a button of a canvas that lies over it. Words alone, and what covers the whole screen, hide nothing.
    bool hidesAsLaidOut(const Canvas& under, const Rect& area) const;
    /// Whether a press at the middle of a widget's visible part would land on it.
    bool isReachable(Widget& widget);
    /// Whether a press there now would come too soon to count: a finger pressed there a moment ago, and what lies
    /// under it has changed since, as when a button goes and the next one in its row slides into its place. A finger
    /// that taps one spot again and again means what it tapped first; whatever has come there since takes none of
    /// those taps, until the finger has rested a moment. Drags still turn the view.
    bool comesTooSoon(Vec2 point);

    /// Whether something that covers the whole screen and takes its presses is showing, such as a dialog or an ad.
    bool isScreenCovered() const;

    /// True for the first who asks in a frame, so that one keystroke never presses two buttons.
    bool claimKey(int code);

    const std::vector<WorldCanvas*>& worldCanvases() const { return planes; }

    void beginFrame() override;

private:
    friend class Canvas;
    friend class Control;
    friend class WorldCanvas;

    /// Where a finger went down lately, and what it pressed there.
    struct Mark {
        Rect area;
        Ref<Widget> pressed; ///< The widget of the control that took it, or the one it landed on.
        bool onWorld = false;
        double at = 0; ///< Real time of the latest press there.

        bool isStill(const Widget* now) const { return onWorld ? !now : pressed && pressed == now; }
    };

    struct Grip {
        Touch touch;
        Ref<Widget> widget;
        Ref<Control> control;
        std::uint32_t deactivations = 0;
        bool onWorld = false; ///< It went down where no widget was: lifted as a tap, it taps the world.
    };

    void pointerDown(int pointer, Vec2 point);
    /// The fresh mark that a press at the point falls in, if any.
    Mark* markAt(Vec2 point);
    /// Whether a press there now, on that widget, would come too soon; and marks the press.
    bool markPress(Vec2 point, Widget* widget);
    void handle(const PointerEvent& event);
    void pointerMove(Grip& grip, Vec2 point);
    void pointerUp(const Grip& grip, bool cancelled);
    bool endsOn(Widget& widget, const Touch& touch);
    void take(Grip& grip, Control& control);
    /// Hands a drag that began on a button to whatever a drag there is for: a list round it, or the view below it.
    void passOnDrag(Grip& grip);
    /// The look area that a press at a point would reach if the widget were not there; null if something else would.
    Control* lookAreaBelow(const Widget& widget, Vec2 point) const;
    void letGo(Control& control);
    void noticeCover();
    void turnWheel();

    std::vector<Canvas*> canvases;
    std::vector<WorldCanvas*> planes;
    std::vector<Control*> controls;
    std::vector<Ref<Control>> updating;
    std::vector<Grip> grips;
    std::vector<Mark> marks;
    std::vector<int> claimedKeys;
};

inline Interface& interface() {
    return Interface::current();
}

} // namespace pantry
