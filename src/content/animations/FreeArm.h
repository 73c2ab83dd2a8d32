#pragma once

#include "content/animations/PersonAnimations.h"
#include "engine/animation/Animator.h"
#include "engine/core/Object.h"

#include <algorithm>

namespace pantry {

/// Lets a shopper's left arm swing for as long as nothing is shown in its grip.
class FreeArm final : public Component {
public:
    FreeArm(Animator& animator, Object& grip) : animator(animator), grip(grip) {}

    void onFirstFrame() override { animator->setFloat(animations::emptyHanded, freedom()); }
    void onFrame() override {
        constexpr float changesPerSecond = 5;
        const float now = animator->getFloat(animations::emptyHanded);
        animator->setFloat(animations::emptyHanded, moveTowards(now, freedom(), changesPerSecond * frameTime()));
    }
    /// What it carries hangs straight down, whatever the hand does.
    void onLateFrame() override { grip->setRotation(object().rotation()); }

private:
    float freedom() const { return std::ranges::none_of(grip->children(), &Object::isShown) ? 1 : 0; }

    Ref<Animator> animator;
    Ref<Object> grip;
};

} // namespace pantry
