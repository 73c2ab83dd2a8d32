#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <utility>

namespace pantry {
namespace {

constexpr float flingDecayPerSecond = 4;
constexpr float slowestFling = 10; ///< Units a second.

} // namespace

void ScrollView::setValue(float value) {
    position = clamp01(value);
    speed = 0;
}

void ScrollView::scrollBy(float units) {
    widget().rect(); // Brings `travel` up to date.
    if (travel > 0)
        position = clamp01(position - units / travel);
}

float ScrollView::contentOffset(float viewHeight, float contentHeight) const {
    return -std::max(0.0f, contentHeight - viewHeight) * (1 - position);
}

void ScrollView::arrange(float viewHeight, float contentHeight) {
    travel = std::max(0.0f, contentHeight - viewHeight);
    if (content)
        content->offset.y = contentOffset(viewHeight, contentHeight);
    if (thumb) {
        thumb->opacity = travel > 0 ? 1 : 0;
        thumb->stretch.y = travel > 0 ? viewHeight / contentHeight : 1;
        thumb->anchor.y = thumb->pivot.y = 1 - position;
    }
}

void ScrollView::press(const Touch&) {
    speed = 0;
}

void ScrollView::drag(const Touch& touch) {
    if (touch.dragged && std::ranges::count(dragging, touch.pointer) == 0) {
        dragging.push_back(touch.pointer);
        leader = touch.pointer;
    } else if (leader == nobody) {
        leader = touch.pointer;
    }
    if (touch.pointer != leader)
        return;
    draggedThisFrame -= touch.step.y;
    scrollBy(-touch.step.y);
}

void ScrollView::release(const Touch& touch, bool) {
    std::erase(dragging, touch.pointer);
    if (leader == touch.pointer)
        leader = nobody;
}

void ScrollView::cancel() {
    dragging.clear();
    leader = nobody;
}

void ScrollView::update() {
    const float elapsed = gameClock().realFrameTime;
    const float dragged = std::exchange(draggedThisFrame, 0);
    if (isHeld() && elapsed > 0) {
        speed = blend(speed, dragged / elapsed, 0.5f);
    } else if (std::abs(speed) > slowestFling) {
        scrollBy(speed * elapsed);
        speed *= std::exp(-flingDecayPerSecond * elapsed);
    }
}

} // namespace pantry
