#pragma once

#include "engine/animation/Clip.h"

#include <memory>
#include <string_view>
#include <vector>

namespace pantry {

class Animator;

/// One clip, or several that a float parameter blends between, kept in step with each other.
struct AnimationState {
    struct Entry {
        float at = 0; ///< The parameter's value at which this clip has all the weight.
        Clip clip;
    };

    std::string name;
    std::vector<Entry> entries; ///< In rising `at`.
    std::string blendParameter;
    /// When named, this float parameter multiplies the speed of playing.
    std::string rateParameter;
    /// Seconds over which `Animator::play` fades it in.
    float fade = 0.2f;
};

struct Transition {
    std::string from; ///< Empty for any other state.
    std::string to;
    /// Without a condition it is taken when `from` has played to its end.
    std::function<bool(const Animator&)> when;
    float fade = 0.2f;
    /// With a condition: also wait for the end of `from`.
    bool waitsForEnd = false;
};

/// The condition that a bool parameter has a value.
std::function<bool(const Animator&)> whenBool(std::string parameter, bool value = true);

/// All that one kind of thing can do; its animators share it. The first state is the one they begin in.
///
///     auto lid = std::make_shared<AnimationSet>();
///     lid->bones = {"Lid"};
///     lid->add({.name = "Close"});
///     lid->add({.name = "Open", .loops = false, .pose = [](float, Posture b) { b[0].rotation = euler(-80, 0, 0); }});
///     lid->transitions = {{"Close", "Open", whenBool("Open")}, {"Open", "Close", whenBool("Open", false)}};
///     bin.add<Animator>(lid);
struct AnimationSet {
    /// Names of objects at or below the animator's. One that is missing is passed over.
    std::vector<std::string> bones;
    std::vector<AnimationState> states;
    /// The first that applies is taken.
    std::vector<Transition> transitions;

    /// A state of one clip, under the clip's name or under another.
    AnimationState& add(Clip clip);
    AnimationState& add(std::string stateName, Clip clip);
    AnimationState& addBlend(std::string stateName, std::string parameter, std::vector<AnimationState::Entry> entries);
    /// Null if there is none.
    const AnimationState* find(std::string_view stateName) const;
};

using AnimationSetPtr = std::shared_ptr<const AnimationSet>;

} // namespace pantry
