#pragma once

#include "engine/ui/Control.h"

#include <limits>
#include <optional>
#include <vector>

namespace pantry {

/// Slides a taller child up and down behind its widget, by drag, fling or wheel.
class ScrollView final : public Control {
public:
    /// A child that hangs from the top.
    Ref<Widget> content;
    /// The scroll bar's thumb, which is sized and moved within its parent. May be empty.
    Ref<Widget> thumb;

    /// The scroll bar's value: 1 at the top, 0 at the bottom.
    float value() const { return position; }
    void setValue(float value);
    /// Positive brings up what lies further down.
    void scrollBy(float units);

    /// For the layout: places the content and the thumb. Let go, it comes to rest at one of the `stops`, if it has
    /// any: offsets of the content, from the top, at which a row begins.
    void arrange(float viewHeight, float contentHeight, std::vector<float> stops = {});
    /// Where `arrange` would put the content, changing nothing.
    float contentOffset(float viewHeight, float contentHeight, const std::vector<float>& stops = {}) const;
    /// Whether it lies still, which for a list of rows means with a row at its top.
    bool isAtRest() const { return stops.empty() ? !isHeld() && speed == 0 : restingRow.has_value(); }
    /// Scrolls as little as shows `target`, something on the content, whole (its top, if it is taller than the view),
    /// and a list of rows comes to rest at a row. It waits for the target to show, and a finger put down cancels it.
    void bringIntoView(Ref<Widget> target);

private:
    void press(const Touch& touch) override;
    void drag(const Touch& touch) override;
    void release(const Touch& touch, bool inside) override;
    void cancel() override;
    void update() override;
    bool sharesFingers() const override { return true; }
    bool movesThings() const override { return true; }

    static constexpr int nobody = std::numeric_limits<int>::min();

    /// It follows one finger at a time: the one that began to drag it last, or while none has, the first to move.
    int leader = nobody;
    std::vector<int> dragging; ///< The fingers on it that have begun to drag.
    float position = 1;
    float travel = 0; ///< How much taller the content is than the view.
    float speed = 0;
    float draggedThisFrame = 0;
    std::vector<float> stops;
    float heading = 0; ///< Of the last move: positive towards the bottom.

    std::optional<std::size_t> restingRow = 0; ///< The stop it rests at, while it rests.
    Ref<Widget> sought;                        ///< To bring into view.

    /// The stop to come to rest at, from an offset, leaning the way it was last moved.
    std::size_t restingPlace(float offset) const;
    float offsetFor(float travelled, const std::vector<float>& at) const;
    void settle(float elapsed);
    /// Brings `sought` into view, once it and the content have a place on the screen; whether it did.
    bool bringSoughtIntoView();
};

/// Brings its parent, which it stands beside, into view whenever it comes to show inside a scroll view: what a hint's
/// pointer points at is no use scrolled away.
class BringsParentIntoView final : public Component {
public:
    void onEnable() override;
};

} // namespace pantry
