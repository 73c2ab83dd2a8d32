#pragma once

#include "engine/core/Event.h"
#include "engine/core/Math.h"

namespace pantry {

class Object;

enum class Ease { Linear, In, Out, InOut, Overshoot };

/// Maps a share of the time, from 0 to 1, to a share of the way.
float eased(Ease ease, float t);

/// A change over time. It counts game time and eases out unless told otherwise, goes on while its target is
/// inactive, and dies with it. Dropping the handle does not stop it.
///
///     tween::move(box, hands, 0.25f).ease(Ease::Linear).then(*this, &BoxHandler::onReachedHands);
class Tween {
public:
    struct State : Tracked {
        Ref<const Tracked> target;
        std::function<void(float)> apply;
        Action completion;
        float duration = 0;
        float elapsed = 0;
        Ease ease = Ease::Out;
        bool realTime = false;
        bool stopped = false;
    };

    Tween() = default;
    explicit Tween(State& state) : state(state) {}

    Tween ease(Ease curve) const;
    Tween inRealTime() const;
    Tween then(Action completion) const;
    template <class Owner, class Function>
    Tween then(Owner& owner, Function function) const {
        return then(Action(owner, std::move(function)));
    }

    bool running() const;
    /// Leaves the target where it is and skips the completion.
    void stop() const;

private:
    Ref<State> state;
};

namespace tween {

/// Calls `apply` in every frame with the eased share of the way, last with exactly 1.
Tween run(const Tracked& target, float duration, std::function<void(float)> apply);
/// To a position or rotation in the world.
Tween move(Object& target, Vec3 to, float duration);
Tween rotate(Object& target, Quat to, float duration);
Tween scale(Object& target, float to, float duration);
/// Moves in `hops` arcs, each `height` above the straight line.
Tween jump(Object& target, Vec3 to, float height, int hops, float duration);
/// Changes nothing: for its `then`.
Tween delay(const Tracked& owner, float duration);
/// Stops every tween of a target.
void stopAll(const Tracked& target);

} // namespace tween

} // namespace pantry
