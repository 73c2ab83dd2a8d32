/*
 * Moves widgets by setting their offset, opacity, angle or scale, each frame or at each step of a
 * tween. Movements of `offset` add just the change since their last step, remembered in `shift`,
 * so that they can share it with other code.
 */
#include "engine/ui/Motion.h"

namespace pantry {

void Appear::onEnable() {
    pose(0);
    // Linear, because `pose` does the easing itself and fades on the plain progress.
    entrance = tween::run(*this, duration, [this](float progress) { pose(progress); }).ease(Ease::Linear).inRealTime();
}

void Appear::onDisable() {
    entrance.stop();
}

void Appear::pose(float progress) {
    auto& widget = object().get<Widget>();
    // Exactly 0 at the end, so the offset is given back in full.
    const float remaining = progress < 1 ? 1 - eased(Ease::Overshoot, progress) : 0;
    widget.opacity = clamp01(progress * 2);
    widget.offset += fromOffset * remaining - std::exchange(shift, fromOffset * remaining);
    if (fromScale != 1)
        object().setLocalScale(1 + (fromScale - 1) * remaining);
}

void Pulse::onFrame() {
    object().setLocalScale(1 + swell * float(1 - std::cos(gameClock().realNow * 2 * pi / period)) / 2);
}

void Swipe::onFrame() {
    const float share = float(std::fmod(gameClock().realNow - began, period)) / period;
    // Rests for 15% of the period, travels for 60%, then rests again.
    const Vec2 next = way * eased(Ease::InOut, clamp01((share - 0.15f) / 0.6f));
    auto& widget = object().get<Widget>();
    widget.offset += next - std::exchange(shift, next);
    widget.opacity = clamp01(std::min(share, 1 - share) * 10);
}

void Sway::onFrame() {
    const Vec2 next = reach * float(std::sin(gameClock().realNow * 2 * pi / period));
    object().get<Widget>().offset += next - std::exchange(shift, next);
}

void Shake::onFrame() {
    constexpr float swings = 9;
    const float turn = float(std::fmod(gameClock().realNow, period)) / period * 2 * pi;
    // The first sine is negative for half the period, which makes the pause.
    object().get<Widget>().angle = degrees * std::max(0.0f, std::sin(turn)) * std::sin(turn * swings);
}

} // namespace pantry
