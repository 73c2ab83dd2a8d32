/*
 * Counts the work of each frame at the counter in batches of 300, and averages stock, objects and
 * heap over one reading per batch, until closeDay() hands back the figures and starts afresh.
 */
#include "playtest/runs/career/Gauge.h"

#include "game/shop/OnScreenView.h"
#include "playtest/Shopkeeping.h"

#include <malloc.h>

namespace pantry {
namespace {

constexpr std::size_t framesPerCount = 300;

double heapMib() {
    const auto heap = mallinfo2();
    // The first figure leaves out blocks mapped on their own, which the second adds.
    return double(heap.uordblks + heap.hblkhd) / (1 << 20);
}

} // namespace

void Gauge::beforeFrame() {
    workBefore = world().workDone();
}

void Gauge::afterFrame() {
    if (!OnScreenView::inUse || OnScreenView::inUse->isComputer || gameClock().holds > 0)
        return;
    frames.push_back(double(world().workDone() - workBefore));
    if (frames.size() < framesPerCount)
        return;
    std::ranges::sort(frames);
    // Of 300 sorted frames, index 150 stands for the batch, and the day keeps the lowest.
    quickest = std::min(quickest, frames[framesPerCount / 2]);
    frames.clear();
    ++counts;
    sums.units += unitsInStock();
    sums.objects += double(world().allObjects().size());
    sums.heapMib += heapMib();
}

DayCost Gauge::closeDay() {
    const DayCost day{sums.units / counts, sums.objects / counts, sums.heapMib / counts, quickest};
    *this = {};
    return day;
}

} // namespace pantry
