#pragma once

#include "engine/ui/Widget.h"

#include <optional>

namespace pantry {

/// One finger, or the mouse, from going down to coming up. Places are in units.
struct Touch {
    /// A press held still for longer than this is a hold, not a tap: a person's tap is over in a fifth of a second,
    /// and after this long a phone takes a press for a long press.
    static constexpr double longestTap = 0.4;

    int pointer = 0;
    Vec2 start{};
    Vec2 position{};
    Vec2 step{}; ///< Since the last event.
    /// It has strayed too far from its start to be a tap.
    bool dragged = false;
    /// Real time, in seconds, when it went down.
    double startedAt = 0;
    /// Something that takes presses came over it while it was down, such as a panel that another finger opened.
    bool covered = false;
    /// It went down where a finger pressed something else a moment ago (`Interface::comesTooSoon`).
    bool tooSoon = false;

    /// Seconds since it went down.
    double age() const;
    /// Whether lifting it now would be a tap: it has kept still, been short, and nothing came over it or had just
    /// come under it.
    bool isTap() const { return !dragged && !covered && !tooSoon && age() <= longestTap; }
};

/// A component that answers to the player. One finger at a time holds it, and keeps it until it lifts; unless it
/// `sharesFingers`, when every finger that lands on it holds it at once.
class Control : public Component {
public:
    /// While false it still blocks presses, but ignores them.
    bool interactable = true;

    bool isHeld() const { return fingers > 0; }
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
    /// Whether more than one finger may hold it at once. Each press, drag and release then comes with its own
    /// finger's `Touch`; `cancel` still ends them all.
    virtual bool sharesFingers() const { return false; }
    /// Whether it wants to know, for as long as a finger on it could still tap, that something has come over that
    /// finger (`Touch::covered`).
    virtual bool watchesCover() const { return false; }
    /// Whether a press on it is for moving something, as the stick, the view and a list are, rather than for
    /// choosing it. Such a press is taken even when it comes too soon (`Touch::tooSoon`), though it taps nothing.
    virtual bool movesThings() const { return false; }

    /// Whether a finger could press it now. Keys work only then, so a dialog blocks them too.
    bool isReachable() const;

private:
    int fingers = 0; ///< That hold it now.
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
