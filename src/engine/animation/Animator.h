#pragma once

#include "engine/animation/AnimationSet.h"
#include "engine/core/Component.h"

namespace pantry {

/// Says which of several models below an animator it moves.
struct Avatar {
    Ref<Object> model; ///< The bones are looked for here; when empty, from the animator's own object down.
};

/// Plays the states of an `AnimationSet` on the objects that are its bones. Their rest poses are those they have when
/// it first moves them. Disabling it forgets its state and parameters.
class Animator final : public Component {
public:
    explicit Animator(AnimationSetPtr set = {}) : set(std::move(set)) {}

    /// Give it before the animator is first enabled.
    AnimationSetPtr set;
    /// In every physics step, the clips set the level velocity of the `Body` on this object.
    bool rootMotion = false;
    float rate = 1;

    /// Fades to a state. A loop that is already playing goes on; any other starts again. Throws on an unknown name.
    void play(std::string_view stateName);
    void play(std::string_view stateName, float fadeSeconds);
    /// The state last entered, even while it is fading in.
    const std::string& stateName() const;
    /// The clip with the most weight in that state.
    const std::string& clipName() const;
    /// How many times that state has played through: 0.5 is half way.
    float progress() const;

    /// A parameter that was never set is 0, or false.
    float getFloat(std::string_view parameter) const;
    void setFloat(std::string_view parameter, float value);
    /// Moves it `dt` seconds along an approach that covers most of the way in `dampTime`.
    void setFloat(std::string_view parameter, float value, float dampTime, float dt);
    bool getBool(std::string_view parameter) const { return getFloat(parameter) != 0; }
    void setBool(std::string_view parameter, bool value) { setFloat(parameter, value ? 1 : 0); }

    void setAvatar(Avatar next);

    /// Moves time on and poses the bones. The engine calls it once a frame.
    void advance(float dt);
    /// Makes the next `advance` pose the bones even if the clip has ended: something else has moved them.
    void markDisturbed() { settled = false; }

    void onEnable() override;
    void onDisable() override;
    void onPhysicsStep() override;

private:
    /// A state that is playing. Each fades in over all those before it.
    struct Layer {
        const AnimationState* state = nullptr;
        float phase = 0;
        float weight = 1;
        float fade = 0;
    };
    /// The two neighbouring clips of a state, and the share of the second.
    struct Mix {
        const Clip& first;
        const Clip& second;
        float share;
    };
    struct Parameter {
        std::string name;
        float value = 0;
    };

    const AnimationState& currentState() const;
    Mix mixOf(const AnimationState& state) const;
    void enter(const AnimationState& state, float fade);
    void followTransitions();
    void bindBones();
    void sample(const Layer& layer, std::vector<Pose>& posture);
    void poseBones();

    Avatar currentAvatar;
    std::vector<Layer> layers;
    std::vector<Parameter> parameters;
    std::vector<Ref<Object>> bones;
    std::vector<Pose> rest, result, layerPosture, clipPosture;
    float pendingLeap = 0;
    bool settled = false;
};

} // namespace pantry
