#include "playtest/Meter.h"

namespace pantry {

Meter::Meter(Player& player) : player(player) {
    player.beforeFrame = [this] { frame = {}; };
    player.afterFrame = [this] { measure(); };
}

Meter::~Meter() {
    player.beforeFrame = player.afterFrame = nullptr;
}

void Meter::measure() {
    if (!isRunning)
        return;
    if (player.launchOptions.display != Display::None) {
        if (gameClock().frameCount % 3 != 0)
            return;
        const DrawCost cost = drawFrame(player);
        worst = {std::max(worst.drawCalls, cost.drawCalls), std::max(worst.triangles, cost.triangles)};
    }
    times.push_back(frame.milliseconds());
}

Meter::Readings Meter::readings() const {
    std::vector<double> sorted = times;
    std::ranges::sort(sorted);
    return {sorted.at(sorted.size() / 2), sorted.at(sorted.size() * 99 / 100), worst};
}

DrawCost drawFrame(Player& player) {
    const DrawCost cost = player.application().draw();
    player.application().renderer().finish();
    return cost;
}

} // namespace pantry
