#pragma once

#include "engine/animation/Animator.h"
#include "engine/core/Object.h"

// The small components that make the chosen character visible and known to the rest of the game.
namespace pantry {

class AudioSource;
class GameManager;
class MoveBehaviour;
class Rig;

/// Enters the walking controller of its object in the registry.
class ActiveCharacterReferance : public Component {
public:
    void onEnable() override;
};

/// Enters the orbit camera of its object in the registry.
class CameraChanger : public Component {
public:
    void onEnable() override;
};

/// Tells the manager how its character carries things, and plays the footsteps of the `AudioSource` beside it.
class CharacterHandler : public Component {
public:
    Ref<GameManager> gameManager;
    Ref<Rig> characterRig;
    Ref<Object> itemHolder;

    void onFirstFrame() override;
    void onFrame() override;

private:
    Ref<MoveBehaviour> legs;
    Ref<AudioSource> footsteps;
};

/// Shows the model of the selected character, and hands its bones to the animator.
class GetActivePlayer : public Component {
public:
    /// An entry may be empty for a selection that never activates this object.
    std::vector<Ref<Object>> Player;
    std::vector<Avatar> avatars;

    void Init_Player();
    void onEnable() override { Init_Player(); }
};

/// Shows the selected character on the bicycle.
class BicycleCharacterSelection : public Component {
public:
    std::vector<Ref<Object>> Cyclists;

    void SelectCyclist();
    void onEnable() override { SelectCyclist(); }
};

/// Marks a character's costume. It has no behaviour.
class Costumeonoff : public Component {};

} // namespace pantry
