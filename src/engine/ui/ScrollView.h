#pragma once

#include "engine/ui/Control.h"

#include <limits>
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

    /// For the layout: places the content and the thumb.
    void arrange(float viewHeight, float contentHeight);
    /// Where `arrange` would put the content, changing nothing.
    float contentOffset(float viewHeight, float contentHeight) const;

private:
    void press(const Touch& touch) override;
    void drag(const Touch& touch) override;
    void release(const Touch& touch, bool inside) override;
    void cancel() override;
    void update() override;
    bool sharesFingers() const override { return true; }

    static constexpr int nobody = std::numeric_limits<int>::min();

    /// It follows one finger at a time: the one that began to drag it last, or while none has, the first to move.
    int leader = nobody;
    std::vector<int> dragging; ///< The fingers on it that have begun to drag.
    float position = 1;
    float travel = 0; ///< How much taller the content is than the view.
    float speed = 0;
    float draggedThisFrame = 0;
};

} // namespace pantry
