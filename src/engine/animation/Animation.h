#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Service.h"
#include "engine/core/System.h"

#include <vector>

namespace pantry {

class Animator;
class Rig;
class Timeline;

/// Runs the timelines, then the animators, then the rigs. A test that uses any of them needs one.
class Animation final : public System, public Service<Animation> {
public:
    ~Animation() override { closeWorld(); }

    void animate() override;

private:
    friend class Animator;
    friend class Rig;
    friend class Timeline;

    std::vector<Ref<Timeline>> timelines;
    std::vector<Ref<Animator>> animators;
    std::vector<Ref<Rig>> rigs;
};

inline Animation& animation() {
    return Animation::current();
}

} // namespace pantry
