/*
 * Links controls to the interface's list and its presses, and times touches and the sinking of
 * buttons by real time.
 */
#include "engine/ui/Control.h"

#include "engine/ui/Interface.h"

namespace pantry {

double Touch::age() const {
    return gameClock().realNow - startedAt;
}

void Control::enrol(bool running) {
    if (!Interface::exists())
        return;
    if (running) {
        interface().controls.push_back(this);
    } else {
        std::erase(interface().controls, this);
        interface().letGo(*this);
    }
}

bool Control::isReachable() const {
    return interactable && interface().isReachable(widget());
}

void Pressable::sinkTowards(bool pressed) {
    // From 1 it is back at rest after 1 / 8 = 0.125 real seconds.
    constexpr float risePerSecond = 8;
    if (pressed)
        depth = 1;
    else if (depth > 0)
        depth = moveTowards(depth, 0, risePerSecond * gameClock().realFrameTime);
}

} // namespace pantry
