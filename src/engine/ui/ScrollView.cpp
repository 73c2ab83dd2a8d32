/*
 * Keeps the scroll position as a share of the travel and turns drags, flings and requests to show
 * something into changes of it. arrange supplies the travel and the stops and writes to the
 * content and the thumb; the rest changes position, speed and the resting row, which take effect
 * at the next arrange. While a resting row is set, its stop decides the offset and position
 * follows from it. Movement clears the row, and settle picks a new one once the fling has died
 * down.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <utility>

namespace pantry {
namespace {

constexpr float flingDecayPerSecond = 4;
constexpr float slowestFling = 10; ///< Units a second.
constexpr float settlingPerSecond = 14;
/// A move of this share of a row, or more, goes on to the next row when let go.
constexpr float leaning = 0.25f;

/// The stops that a content of this height can reach in a view of this height: those of the rows, and the end.
std::vector<float> reachable(std::vector<float> stops, float travel) {
    // The half unit absorbs rounding. Rows at 0, 40, 80 and 120 with a travel of 100 give 0, 40,
    // 80 and 100, so the foot of the content can be reached too.
    std::erase_if(stops, [&](float stop) { return stop > travel + 0.5f; });
    if (!stops.empty() && stops.back() < travel - 0.5f)
        stops.push_back(travel);
    return stops;
}

} // namespace

void ScrollView::setValue(float value) {
    position = clamp01(value);
    speed = 0;
    restingRow = position == 1 ? std::optional(0) : std::nullopt;
}

void ScrollView::scrollBy(float units) {
    widget().rect(); // Brings `travel` up to date.
    if (travel > 0)
        position = clamp01(position - units / travel);
    if (units != 0) {
        heading = units;
        restingRow.reset();
    }
}

float ScrollView::offsetFor(float travelled, const std::vector<float>& at) const {
    // A resting row stays at the top when heights above it change, as its stop is looked up
    // afresh. If fewer stops are left, the last one serves.
    if (restingRow && !at.empty())
        return std::min(at[std::min(*restingRow, at.size() - 1)], travelled);
    return travelled * (1 - position);
}

float ScrollView::contentOffset(float viewHeight, float contentHeight, const std::vector<float>& rowStops) const {
    const float travelled = std::max(0.0f, contentHeight - viewHeight);
    return -offsetFor(travelled, reachable(rowStops, travelled));
}

void ScrollView::arrange(float viewHeight, float contentHeight, std::vector<float> rowStops) {
    travel = std::max(0.0f, contentHeight - viewHeight);
    stops = reachable(std::move(rowStops), travel);
    if (restingRow && !stops.empty() && travel > 0)
        position = 1 - offsetFor(travel, stops) / travel;
    if (content)
        content->offset.y = -travel * (1 - position);
    if (thumb) {
        thumb->opacity = travel > 0 ? 1 : 0;
        thumb->stretch.y = travel > 0 ? viewHeight / contentHeight : 1;
        thumb->anchor.y = thumb->pivot.y = 1 - position;
    }
}

void ScrollView::bringIntoView(Ref<Widget> target) {
    sought = std::move(target);
}

bool ScrollView::bringSoughtIntoView() {
    if (!content)
        return true;
    const Rect target = sought->rect(); // Lays the canvas out, so that all below is where this frame has it.
    const Rect page = content->layout.bounds();
    const float scale = glm::length(content->layout.placement.yAxis);
    const float viewHeight = widget().layout.size.y;
    if (target.isEmpty() || page.isEmpty() || scale <= 0 || viewHeight <= 0)
        return false;
    // In the content's units, from its top.
    const float top = (target.min.y - content->layout.placement.origin.y) / scale;
    const float bottom = (target.max.y - content->layout.placement.origin.y) / scale;
    const float offset = -content->offset.y;
    float wanted = offset;
    // With a view of 300 at offset 100, a target from 420 to 480 has its foot below 400, so the
    // least move that shows it is to 180.
    if (top < offset || bottom - top > viewHeight)
        wanted = top;
    else if (bottom > offset + viewHeight)
        wanted = bottom - viewHeight;
    if (wanted == offset || travel <= 0)
        return true;

    speed = 0;
    heading = 0;
    if (stops.empty()) {
        setValue(1 - wanted / travel);
        return true;
    }
    // The row at the top that shows it: the first that reaches down to its foot, and no further than its top.
    std::size_t row = 0;
    // Going down, the stop is rounded up so that the foot shows, then taken back while it would
    // hide the target's top.
    if (wanted > offset) {
        row = std::size_t(std::ranges::lower_bound(stops, wanted - 0.5f) - stops.begin());
        row = std::min(row, stops.size() - 1);
        while (row > 0 && stops[row] > top + 0.5f)
            --row;
    } else {
        // Going up, it is rounded down: 70 wanted among stops at 0, 50 and 100 gives 50, for 100
        // would cut off the top.
        row = std::size_t(std::ranges::upper_bound(stops, wanted + 0.5f) - stops.begin());
        row = row > 0 ? row - 1 : 0;
    }
    restingRow = row;
    position = clamp01(1 - stops[row] / travel);
    return true;
}

void ScrollView::press(const Touch&) {
    speed = 0;
    sought = nullptr;
}

void ScrollView::drag(const Touch& touch) {
    // A finger takes the lead when it is first seen dragging. Later moves find it in the list, so
    // two fingers do not wrest the lead from each other at every step.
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
    if (sought && (!sought->isRunning() || bringSoughtIntoView()))
        sought = nullptr;
    const float elapsed = gameClock().realFrameTime;
    const float dragged = std::exchange(draggedThisFrame, 0);
    if (isHeld() && elapsed > 0) {
        // A finger that stops before it lifts halves the speed each frame, so it flings little.
        speed = blend(speed, dragged / elapsed, 0.5f);
    } else if (std::abs(speed) > slowestFling) {
        scrollBy(speed * elapsed);
        // The exponential makes the decay independent of the frame rate: a whole second would
        // leave about 2% of the speed.
        speed *= std::exp(-flingDecayPerSecond * elapsed);
    } else if (!isHeld()) {
        settle(elapsed);
    }
}

std::size_t ScrollView::restingPlace(float offset) const {
    const auto above = std::ranges::upper_bound(stops, offset);
    if (above == stops.begin())
        return 0;
    if (above == stops.end())
        return stops.size() - 1;
    const auto to = std::size_t(above - stops.begin());
    const float along = (offset - stops[to - 1]) / (stops[to] - stops[to - 1]);
    // Between stops at 100 and 200, a move down goes on to 200 from 125 onwards, and a move up
    // goes on to 100 from anywhere below 175.
    const float threshold = heading > 0 ? leaning : heading < 0 ? 1 - leaning : 0.5f;
    return along >= threshold ? to : to - 1;
}

void ScrollView::settle(float elapsed) {
    if (restingRow || stops.empty() || travel <= 0)
        return;
    const float offset = travel * (1 - position);
    const std::size_t row = restingPlace(offset);
    const float rest = stops[row];
    // Snaps within half a unit, as the exponential approach alone only nears the stop, and the row
    // counts as resting once it is reached exactly.
    const float next =
        std::abs(rest - offset) < 0.5f ? rest : offset + (rest - offset) * (1 - std::exp(-settlingPerSecond * elapsed));
    position = clamp01(1 - next / travel);
    if (next == rest) {
        restingRow = row;
        heading = 0;
    }
}

void BringsParentIntoView::onEnable() {
    Object* parent = object().parent();
    if (ScrollView* view = parent ? parent->findAbove<ScrollView>() : nullptr)
        view->bringIntoView(parent->get<Widget>());
}

} // namespace pantry
