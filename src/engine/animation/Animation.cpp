#include "engine/animation/Animation.h"

#include "engine/animation/Animator.h"
#include "engine/animation/Rig.h"
#include "engine/animation/Timeline.h"

namespace pantry {

void Animation::animate() {
    const GameClock& clock = gameClock();

    // A timeline shows and hides objects, other timelines among them, so the list may change on the way.
    for (const auto& timeline : std::vector(timelines))
        if (timeline)
            guarded(*timeline, [&] { timeline->advance(clock.frameTime); });

    for (const auto& animator : animators)
        guarded(*animator, [&] { animator->advance(clock.frameTime); });
    for (const auto& rig : rigs)
        guarded(*rig, [&] { rig->apply(clock.frameTime); });
}

} // namespace pantry
