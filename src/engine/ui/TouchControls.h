#pragma once

#include "engine/ui/Control.h"

#include <string>

namespace pantry {

/// Feeds the axes "Horizontal" and "Vertical" from a thumb anywhere in its widget, or from WASD and the arrows. Pushed
/// to the rim within a few degrees of an axis, it reads exactly 1.
class Stick final : public Control {
public:
    /// How far the thumb travels to the rim, in units.
    float reach = 36;
    /// Each axis reads 0 until the push along it passes `axisStart`, and 1 from `axisFull` on.
    Vec2 axisStart{0, 0};
    Vec2 axisFull{1, 1};
    /// A child that comes to where the thumb lands, and its child that follows the thumb. Either may be empty.
    Ref<Widget> base;
    Ref<Widget> knob;

    /// Right and up positive.
    Vec2 value() const { return deflection; }

    void onDisable() override;

private:
    void press(const Touch& touch) override;
    void drag(const Touch& touch) override;
    void release(const Touch& touch, bool inside) override;
    void cancel() override;
    void update() override;
    void report(Vec2 next);
    bool movesThings() const override { return true; }

    Vec2 thumb{};
    Vec2 deflection{};
    Vec2 baseShift{};
    bool onRing = false; ///< The press went down on the stick as drawn, not beside it.
    bool keysBlocked = false;
    int framesUntilCheck = 0;
};

/// Turns drags into `Input::look`, from any number of fingers at once. A press that lifts as a tap (`Touch::isTap`)
/// taps the world; one that only rests does nothing at all.
class LookArea final : public Control {
public:
    void onDisable() override;

private:
    void drag(const Touch& touch) override;
    void release(const Touch& touch, bool inside) override;
    bool sharesFingers() const override { return true; }
    bool watchesCover() const override { return true; }
    bool movesThings() const override { return true; }
};

/// Holds down a named button or a key code of `Input` while it, or the key that mirrors it, is pressed.
class KeyButton final : public Pressable {
public:
    std::string button; ///< For `Input::button`; may be empty.
    int code = 0;       ///< For `Input::key`; 0 for none.

    void onDisable() override;

private:
    void press(const Touch&) override;
    void update() override;
    void report(bool down);

    bool keyHeld = false;
    bool reported = false;
    /// A finger went down in this frame: it holds the button for the frame even if it has already lifted.
    bool pressedNow = false;
};

} // namespace pantry
