/*
 * Builds an `AnimationSet` and finds its states by name; both forms of `add` end in `addBlend`, so
 * a state of one clip is a blend with a single entry.
 */
#include "engine/animation/AnimationSet.h"

#include "engine/animation/Animator.h"

#include <algorithm>

namespace pantry {

std::function<bool(const Animator&)> whenBool(std::string parameter, bool value) {
    return [=](const Animator& animator) { return animator.getBool(parameter) == value; };
}

AnimationState& AnimationSet::add(Clip clip) {
    // The name is copied out first: in one call, `clip` might be moved from before its name is
    // read.
    std::string stateName = clip.name;
    return add(std::move(stateName), std::move(clip));
}

AnimationState& AnimationSet::add(std::string stateName, Clip clip) {
    return addBlend(std::move(stateName), {}, {{0, std::move(clip)}});
}

AnimationState& AnimationSet::addBlend(std::string stateName, std::string parameter,
                                       std::vector<AnimationState::Entry> entries) {
    // The reference points into a vector, so a later addition may leave it dangling.
    return states.emplace_back(std::move(stateName), std::move(entries), std::move(parameter));
}

const AnimationState* AnimationSet::find(std::string_view stateName) const {
    const auto found = std::ranges::find(states, stateName, &AnimationState::name);
    return found == states.end() ? nullptr : &*found;
}

} // namespace pantry
