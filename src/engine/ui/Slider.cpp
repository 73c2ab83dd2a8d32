/*
 * Keeps a value within a range and mirrors it in the fill and the handle. Drags go through
 * setValue, which raises the event only if the clamped value differs from the one before.
 */
#include "engine/ui/Slider.h"

namespace pantry {

float Slider::share() const {
    return highest > lowest ? clamp01((current - lowest) / (highest - lowest)) : 0;
}

void Slider::setValueSilently(float value) {
    // In this order a range whose highest is below its lowest gives lowest, where std::clamp would
    // be undefined.
    current = std::isnan(value) ? lowest : std::max(lowest, std::min(value, highest));
    showValue();
}

void Slider::setValue(float value) {
    const float before = current;
    setValueSilently(value);
    if (current != before)
        onValueChanged.raise(current);
}

void Slider::setRange(float min, float max) {
    lowest = min;
    highest = max;
    setValue(current);
}

Rect Slider::track() const {
    // The marker's parent is the rail, since the marker is placed by a share of that parent's
    // width.
    const Ref<Widget>& marker = handle ? handle : fill;
    return (marker ? marker->object().parent()->get<Widget>() : widget()).rect();
}

void Slider::drag(const Touch& touch) {
    const Rect rail = track();
    const float wanted = blend(lowest, highest, (touch.position.x - rail.min.x) / std::max(1.0f, rail.size().x));
    // Dividing by a whole number of steps gives 2.15 itself, where multiplying by 0.01 would not.
    setValue(step > 0 ? std::round(wanted / step) / (1 / step) : wanted);
}

void Slider::showValue() const {
    if (fill)
        fill->stretch.x = std::max(share(), 1e-6f);
    if (handle)
        handle->anchor.x = share();
}

} // namespace pantry
