/*
 * Plays states as a stack of layers, the newest last. `advance` follows the transitions, moves
 * every layer's phase and weight, drops layers that are covered, and then blends the rest upwards
 * into one posture for the bones. `onPhysicsStep` reads the same layers to drive the body, and may
 * enter a state before the next frame does. Layers point into the set's list of states, so that
 * list must not change while an animator plays from it.
 */
#include "engine/animation/Animator.h"

#include "engine/animation/Animation.h"
#include "engine/core/Object.h"
#include "engine/physics/Body.h"

#include <algorithm>

namespace pantry {
namespace {

/// More fades than this at once would not be seen.
constexpr std::size_t maxLayers = 4;

const AnimationState& stateNamed(const AnimationSetPtr& set, std::string_view name) {
    if (const AnimationState* state = set ? set->find(name) : nullptr)
        return *state;
    throw std::invalid_argument(fmt::format("no animation state \"{}\"", name));
}

bool loops(const AnimationState& state) {
    // The first clip decides for the whole blend.
    return state.entries.front().clip.loops;
}

float fadeShare(float weight) {
    // Eases both ends of a fade: a weight of 0.25 shows as about 0.16, and 0.5 stays 0.5.
    return glm::smoothstep(0.0f, 1.0f, weight);
}

void blendInto(std::vector<Pose>& posture, const std::vector<Pose>& other, float share) {
    for (std::size_t i = 0; i < posture.size(); ++i) {
        posture[i].position = blend(posture[i].position, other[i].position, share);
        posture[i].rotation = linearBlend(posture[i].rotation, other[i].rotation, share);
    }
}

} // namespace

void Animator::onEnable() {
    animation().animators.emplace_back(this);
    // A state that `play` entered before this is kept.
    if (layers.empty() && set && !set->states.empty())
        enter(set->states.front(), 0);
}

void Animator::onDisable() {
    if (Animation::exists())
        std::erase(animation().animators, this);
    // Bones and rest poses are kept, so that enabling it again does not take a half-played pose
    // for the rest pose.
    layers.clear();
    parameters.clear();
    pendingLeap = 0;
}

void Animator::play(std::string_view stateName) {
    play(stateName, stateNamed(set, stateName).fade);
}

void Animator::play(std::string_view stateName, float fadeSeconds) {
    const AnimationState& state = stateNamed(set, stateName);
    // A state that does not loop gets a second layer, and so fades over its own earlier run.
    if (layers.empty() || layers.back().state != &state || !loops(state))
        enter(state, fadeSeconds);
}

const AnimationState& Animator::currentState() const {
    // It has one empty entry because `mixOf` needs at least one clip to refer to.
    static const AnimationState none{.entries = {{}}};
    if (!layers.empty())
        return *layers.back().state;
    return set && !set->states.empty() ? set->states.front() : none;
}

const std::string& Animator::stateName() const {
    return currentState().name;
}

const std::string& Animator::clipName() const {
    // The mix refers to clips within the state, so the returned name outlives it.
    const Mix mix = mixOf(currentState());
    return (mix.share > 0.5f ? mix.second : mix.first).name;
}

float Animator::progress() const {
    return layers.empty() ? 0 : layers.back().phase;
}

float Animator::getFloat(std::string_view parameter) const {
    const auto found = std::ranges::find(parameters, parameter, &Parameter::name);
    return found == parameters.end() ? 0 : found->value;
}

void Animator::setFloat(std::string_view parameter, float value) {
    const auto found = std::ranges::find(parameters, parameter, &Parameter::name);
    if (found == parameters.end())
        parameters.push_back({std::string(parameter), value});
    else
        found->value = value;
}

void Animator::setFloat(std::string_view parameter, float value, float dampTime, float dt) {
    // The exponential makes the result independent of the frame rate: when `dt` equals `dampTime`,
    // about 63% of the gap is closed, in one step or in many.
    const float next = dampTime > 0 ? blend(getFloat(parameter), value, 1 - std::exp(-dt / dampTime)) : value;
    // The approach alone would only creep up on the value, so the last bit is a jump.
    setFloat(parameter, std::abs(next - value) < 1e-4f ? value : next);
}

void Animator::setAvatar(Avatar next) {
    // The old bones must be back at rest before they are forgotten; if they are bound again,
    // `bindBones` reads their current pose as rest.
    for (std::size_t i = 0; i < bones.size(); ++i)
        if (bones[i])
            bones[i]->setLocalPose(rest[i]);
    // An empty list makes the next `poseBones` bind to the new model.
    bones.clear();
    currentAvatar = next;
    settled = false;
}

Animator::Mix Animator::mixOf(const AnimationState& state) const {
    const auto& entries = state.entries;
    const float value = entries.size() > 1 ? getFloat(state.blendParameter) : 0;
    // Finds the first entry strictly above the value, so the division below is never by zero. With
    // entries at 0, 2 and 6, a value of 3 gives the clips at 2 and 6 and a share of 0.25. Beyond
    // either end, the outermost clip plays alone.
    const auto above = std::ranges::upper_bound(entries, value, {}, &AnimationState::Entry::at);
    if (above == entries.begin())
        return {above->clip, above->clip, 0};
    const auto below = above - 1;
    if (above == entries.end())
        return {below->clip, below->clip, 0};
    return {below->clip, above->clip, (value - below->at) / (above->at - below->at)};
}

void Animator::enter(const AnimationState& state, float fade) {
    // There is nothing to fade from until the bones have been posed once.
    if (fade <= 0 || bones.empty())
        layers.clear();
    // The oldest layer goes, and the one after it becomes the base, which is shown in full
    // whatever its weight.
    if (layers.size() == maxLayers)
        layers.erase(layers.begin());
    layers.push_back({.state = &state, .weight = layers.empty() ? 1.0f : 0.0f, .fade = fade});
    // This replaces a leap not yet used, even with 0, and for a blend only the first clip's leap
    // counts.
    pendingLeap = mixOf(state).first.leap;
    settled = false;
}

void Animator::followTransitions() {
    const Layer& layer = layers.back();
    for (const Transition& way : set->transitions) {
        // An empty `from` leaves out the target itself, which would otherwise be entered anew for
        // as long as the condition holds.
        const bool leadsFromHere = way.from.empty() ? way.to != layer.state->name : way.from == layer.state->name;
        // The phase of a loop keeps counting past 1, so this holds a loop back only during its
        // first run.
        const bool tooSoon = (way.waitsForEnd || !way.when) && layer.phase < 1;
        // Entering a state changes `layers`, after which `layer` may dangle, so the search must
        // end here.
        if (leadsFromHere && !tooSoon && (!way.when || way.when(*this)))
            return enter(stateNamed(set, way.to), way.fade);
    }
}

void Animator::advance(float dt) {
    if (layers.empty())
        return;
    followTransitions();

    for (Layer& layer : layers) {
        const AnimationState& state = *layer.state;
        const Mix mix = mixOf(state);
        // Blending the frequencies rather than the lengths keeps a long idle from slowing the first steps.
        const float frequency = blend(1 / mix.first.length, 1 / mix.second.length, mix.share);
        // Phase counts runs, not seconds, which keeps both clips in step: lengths of 2 and 1 at a
        // share of 0.5 give 0.75 runs a second. A rate parameter that was never set is 0 and stops
        // the state.
        layer.phase += dt * frequency * rate * (state.rateParameter.empty() ? 1 : getFloat(state.rateParameter));
        // A layer below full weight was entered with a fade above 0, so the division holds.
        if (layer.weight < 1)
            layer.weight = clamp01(layer.weight + dt / layer.fade);
    }
    // A layer at full weight hides what lies beneath it.
    while (layers.size() > 1 && layers[1].weight >= 1)
        layers.erase(layers.begin());

    if (settled)
        return;
    poseBones();
    const AnimationState& state = *layers.back().state;
    const Clip& clip = state.entries.front().clip;
    const bool fixed = state.entries.size() == 1 && state.rateParameter.empty();
    // Posing stops once nothing can change the result: one layer, no parameters, and a clip that
    // has ended or has no pose function.
    settled = layers.size() == 1 && fixed && (!clip.pose || (!clip.loops && layers.back().phase >= 1));
}

void Animator::bindBones() {
    Object& model = currentAvatar.model ? *currentAvatar.model : object();
    rest.clear();
    for (const std::string& name : set->bones) {
        Object* bone = model.findBelow(name);
        // A missing bone still takes a place, so that indices match those the clips use.
        bones.emplace_back(bone);
        rest.push_back(bone ? Pose{bone->localPosition(), bone->localRotation()} : Pose{});
    }
}

void Animator::sample(const Layer& layer, std::vector<Pose>& posture) {
    const auto sampleClip = [&](const Clip& clip, std::vector<Pose>& into) {
        // Starting from rest keeps bones that a clip leaves alone from holding an earlier pose.
        into = rest;
        // With a clip of 2 seconds, a phase of 1.25 gives 0.5 seconds if it loops, and the end if
        // not.
        if (clip.pose)
            clip.pose((clip.loops ? glm::fract(layer.phase) : clamp01(layer.phase)) * clip.length, into);
    };

    const Mix mix = mixOf(*layer.state);
    sampleClip(mix.first, posture);
    if (mix.share > 0) {
        sampleClip(mix.second, clipPosture);
        blendInto(posture, clipPosture, mix.share);
    }
}

void Animator::poseBones() {
    if (bones.empty())
        bindBones();

    sample(layers.front(), result);
    for (const Layer& layer : std::span(layers).subspan(1)) {
        sample(layer, layerPosture);
        blendInto(result, layerPosture, fadeShare(layer.weight));
    }
    for (std::size_t i = 0; i < bones.size(); ++i)
        if (bones[i])
            bones[i]->setLocalPose(result[i]);
}

void Animator::onPhysicsStep() {
    if (!rootMotion || layers.empty())
        return;
    // A jump asked for in this step must lift the body in this step.
    followTransitions();

    float travel = 0;
    for (const Layer& layer : layers) {
        const Mix mix = mixOf(*layer.state);
        // Weighted as in `poseBones`, so speed and pose fade together: from 0 to 4 metres a
        // second, half way gives 2.
        const float weight = &layer == &layers.front() ? 1 : fadeShare(layer.weight);
        travel = blend(travel, blend(mix.first.travel, mix.second.travel, mix.share), weight);
    }

    Body& body = object().get<Body>();
    Vec3 velocity = normalizedOrZero(level(body.rotation() * worldForward)) * travel * rate;
    // Without a leap, the vertical speed stays as physics left it.
    velocity.y = pendingLeap > 0 ? pendingLeap : body.velocity.y;
    pendingLeap = 0;
    body.velocity = velocity;
}

} // namespace pantry
