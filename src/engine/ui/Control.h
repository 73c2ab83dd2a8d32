#pragma once

#include "engine/ui/Widget.h"

#include <optional>

namespace pantry {

/// One finger, or the mouse, from going down to coming up. Places are in units.
struct Touch {
    int pointer = 0;
    Vec2 start{};
    Vec2 position{};
    Vec2 step{}; ///< Since the last event.
    /// It has strayed too far from its start to be a tap.
    bool dragged = false;
};

/// A component that answers to the player. One finger at a time holds it, and keeps it until it lifts.
class Control : public Component {
public:
    /// While false it still blocks presses, but ignores them.
    bool interactable = true;

    bool isHeld() const { return held; }
    Widget& widget() const { return object().get<Widget>(); }

protected:
    friend class Interface;

    /// Joins or leaves the interface's list of controls, and lets go of a press when it stops.
    void enrol(bool running) final;

    virtual void press(const Touch&) {}
    virtual void drag(const Touch&) {}
    /// `inside` if the finger lifted over the widget.
    virtual void release(const Touch&, bool /*inside*/) {}
    /// The press has ended without a release: it was hidden, or the finger began to scroll.
    virtual void cancel() {}
    /// Once in every frame while it is running, after the pointer events.
    virtual void update() {}
    /// Whether a drag that starts on it is its own, rather than a scroll view's round it.
    virtual bool keepsDrags() const { return true; }

    /// Whether a finger could press it now. Keys work only then, so a dialog blocks them too.
    bool isReachable() const;

private:
    bool held = false;
};

/// A control that sinks while it is pressed.
class Pressable : public Control {
public:
    /// The key of the keyboard that mirrors it; 0 for none.
    int key = 0;
    /// A second key that does the same, as the comma does the decimal point; 0 for none.
    int otherKey = 0;
    /// If set, its card takes this colour while it is not interactable, and it does not turn grey.
    std::optional<Color> lockedColor;

    /// From 0, at rest, to 1.
    float sunk() const { return depth; }

protected:
    void sinkTowards(bool pressed);

    float depth = 0;
};

} // namespace pantry
