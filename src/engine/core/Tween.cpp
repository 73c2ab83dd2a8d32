/*
 * Moves values from where they are to a goal over time. The functions in `tween` capture the
 * starting value in a callback and pass it to `Tweens`, which owns the state. Each `update` adds
 * the frame's time, hands the eased share to the callback, and drops tweens that have stopped or
 * lost their target. The returned handle only points at that state, so chained calls still change
 * a tween that has already been added.
 */
#include "engine/core/Tweens.h"

#include "engine/core/Object.h"

#include <glm/gtx/easing.hpp>

namespace pantry {
namespace {

void advance(Tween::State& tween) {
    tween.elapsed += tween.realTime ? gameClock().realFrameTime : gameClock().frameTime;
    // A duration of zero or less arrives at the first update instead of dividing by zero.
    const float share = tween.duration > 0 ? tween.elapsed / tween.duration : 1;
    // Summed float frame times can end just short: a share of 0.999995 counts as arrived.
    const bool arrived = share >= 1 - 1e-5f;
    // Set before the completion, where `running` therefore reads false.
    tween.stopped = arrived;
    if (tween.apply)
        guarded(*tween.target, [&] { tween.apply(arrived ? 1 : eased(tween.ease, share)); });
    if (arrived)
        tween.completion();
}

} // namespace

// `Overshoot` goes past 1 on its way, so callbacks must accept more than the whole way.
float eased(Ease ease, float t) {
    t = clamp01(t);
    switch (ease) {
    case Ease::Linear: return t;
    case Ease::In: return glm::quadraticEaseIn(t);
    case Ease::Out: return glm::quadraticEaseOut(t);
    case Ease::InOut: return glm::sineEaseInOut(t);
    case Ease::Overshoot: return glm::backEaseOut(t);
    }
    return t;
}

// Writes through the handle, which throws if it is empty or its tween has been dropped. `running`
// and `stop` accept such a handle.
Tween Tween::ease(Ease curve) const {
    state->ease = curve;
    return *this;
}

Tween Tween::inRealTime() const {
    state->realTime = true;
    return *this;
}

Tween Tween::then(Action completion) const {
    state->completion = std::move(completion);
    return *this;
}

bool Tween::running() const {
    return state && state->target && !state->stopped;
}

void Tween::stop() const {
    if (state)
        state->stopped = true;
}

Tweens::Tweens() = default;
Tweens::~Tweens() = default;

Tween Tweens::add(const Tracked& target, float duration, std::function<void(float)> apply) {
    Tween::State& state = *all.emplace_back(std::make_unique<Tween::State>());
    state.target = target;
    state.duration = duration;
    state.apply = std::move(apply);
    return Tween(state);
}

void Tweens::stopAll(const Tracked& target) {
    // Only marks them, so a callback may call this while `update` walks the list.
    for (const auto& state : all)
        state->stopped |= state->target == &target;
}

void Tweens::update() {
    // A completion may start more; those begin in the next frame.
    for (std::size_t i = 0, count = all.size(); i < count; ++i)
        if (Tween(*all[i]).running())
            advance(*all[i]);
    std::erase_if(all, [](const auto& state) { return !Tween(*state).running(); });
}

namespace tween {

Tween run(const Tracked& target, float duration, std::function<void(float)> apply) {
    return Tweens::current().add(target, duration, std::move(apply));
}

Tween move(Object& target, Vec3 to, float duration) {
    // The start is read now, not at the first update. The bare reference is used only while the
    // target lives, as `update` passes over tweens without one.
    return run(target, duration,
               [&target, from = target.position(), to](float t) { target.setPosition(glm::mix(from, to, t)); });
}

Tween rotate(Object& target, Quat to, float duration) {
    return run(target, duration,
               [&target, from = target.rotation(), to](float t) { target.setRotation(sphericalBlend(from, to, t)); });
}

Tween scale(Object& target, float to, float duration) {
    return run(target, duration, [&target, from = target.localScale(), to](float t) {
        target.setLocalScale(glm::mix(from, Vec3(to), t));
    });
}

Tween jump(Object& target, Vec3 to, float height, int hops, float duration) {
    const auto apply = [&target, from = target.position(), to, height, hops](float t) {
        // Each hop is a parabola with its top at the half. With height 2 and 2 hops, a `t` of 0.25
        // gives `hop` 0.5 and a lift of 4 * 2 * 0.5 * 0.5 = 2. At 1 the fraction is 0, so it lands
        // exactly on `to`.
        const float hop = glm::fract(t * float(hops));
        target.setPosition(glm::mix(from, to, t) + worldUp * (4 * height * hop * (1 - hop)));
    };
    // Any other curve would make the hops unequal in time.
    return run(target, duration, apply).ease(Ease::Linear);
}

Tween delay(const Tracked& owner, float duration) {
    return run(owner, duration, nullptr);
}

void stopAll(const Tracked& target) {
    Tweens::current().stopAll(target);
}

} // namespace tween

} // namespace pantry
