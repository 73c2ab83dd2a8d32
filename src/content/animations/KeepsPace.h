#pragma once

#include "content/animations/PersonAnimations.h"
#include "engine/animation/Animator.h"
#include "engine/navigation/Agent.h"

namespace pantry {

/// Tells a walker's animator how fast its agent really goes, so that one who slows to make way slows its steps, and
/// one who stops stands.
class KeepsPace final : public Component {
public:
    KeepsPace(Animator& animator, const Agent& agent) : animator(animator), agent(agent) {}

    void onFrame() override {
        constexpr float smoothing = 0.1f; ///< Seconds: a frame's hitch does not make it stand.
        const float share = glm::length(level(agent->velocity())) / animations::walkingPace;
        animator->setFloat(animations::pace, share, smoothing, frameTime());
    }

private:
    Ref<Animator> animator;
    Ref<const Agent> agent;
};

} // namespace pantry
