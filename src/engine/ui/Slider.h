#pragma once

#include "engine/ui/Control.h"

namespace pantry {

/// A value in a range, set by dragging along the widget. A progress bar is one that is not interactable.
class Slider final : public Control {
public:
    /// The player's drags land on multiples of this; 0 for anywhere.
    float step = 0;
    Event<float> onValueChanged;

    /// Stretched to, and anchored at, the value's share of their parent's width. Either may be empty.
    Ref<Widget> fill;
    Ref<Widget> handle;

    float value() const { return current; }
    float minValue() const { return lowest; }
    float maxValue() const { return highest; }
    /// Where the value lies in the range, from 0 to 1.
    float share() const;

    /// Clamps the value, and tells the listeners if it changed. So does a new range that leaves the value outside.
    void setValue(float value);
    void setValueSilently(float value);
    void setRange(float min, float max);
    void setMaxValue(float max) { setRange(lowest, max); }

    /// The stretch of the screen that the range is spread over, in units.
    Rect track() const;

    void onCreate() override { showValue(); }

private:
    void press(const Touch& touch) override { drag(touch); }
    void drag(const Touch& touch) override;
    void showValue() const;

    float current = 0;
    float lowest = 0;
    float highest = 1;
};

} // namespace pantry
