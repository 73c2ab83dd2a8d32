/*
 * Times frames through the player's two hooks: one restarts the stopwatch, the other stores a
 * sample, and readings() sums the samples up on request.
 */
#include "playtest/Meter.h"

namespace pantry {

Meter::Meter(Player& player) : player(player) {
    player.beforeFrame = [this] { frame = {}; };
    player.afterFrame = [this] { measure(); };
}

Meter::~Meter() {
    // The hooks capture this, so they must not outlive the meter.
    player.beforeFrame = player.afterFrame = nullptr;
}

void Meter::measure() {
    if (!isRunning)
        return;
    if (player.launchOptions.display != Display::None) {
        if (gameClock().frameCount % 3 != 0)
            return;
        // Drawn before the stopwatch is read, so the sample includes the drawing.
        const DrawCost cost = drawFrame(player);
        worst = {std::max(worst.drawCalls, cost.drawCalls), std::max(worst.triangles, cost.triangles)};
        kibSent.push_back(double(cost.bytesSent) / 1024);
        sceneryKibSent.push_back(double(cost.sceneryBytesSent) / 1024);
    }
    times.push_back(frame.milliseconds());
}

namespace {

double median(std::vector<double> values) {
    if (values.empty())
        return 0;
    // For an even count this picks the upper of the two middle values.
    std::ranges::nth_element(values, values.begin() + values.size() / 2);
    return values[values.size() / 2];
}

} // namespace

Meter::Readings Meter::readings() const {
    std::vector<double> sorted = times;
    std::ranges::sort(sorted);
    // With 200 samples p99 is index 198, the second slowest; with none, at() throws.
    return {.median = sorted.at(sorted.size() / 2),
            .p99 = sorted.at(sorted.size() * 99 / 100),
            .worst = worst,
            .kibSent = median(kibSent),
            .sceneryKibSent = median(sceneryKibSent),
            .count = times.size()};
}

DrawCost drawFrame(Player& player) {
    const DrawCost cost = player.application().draw();
    player.application().renderer().finish();
    return cost;
}

} // namespace pantry
