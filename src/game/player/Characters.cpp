/*
 * Enters the chosen character's parts where the rest of the game looks them up, and shows the
 * model that matches the selection. `selectedCharacter()` is the index throughout, so the
 * manager's lists and `avatars` need an entry at that index: `at` throws on one that is out of
 * range.
 */
#include "game/player/Characters.h"

#include "engine/animation/Rig.h"
#include "engine/audio/AudioSource.h"
#include "game/player/BasicBehaviour.h"
#include "game/player/MoveBehaviour.h"
#include "game/player/ThirdPersonOrbitCamBasic.h"
#include "game/state/GameManager.h"
#include "game/state/GameReferance.h"
#include "game/state/SaveSystem.h"

namespace pantry {

void ActiveCharacterReferance::onEnable() {
    GameReferance::instance->basicBehaviour = object().get<BasicBehaviour>();
}

void CameraChanger::onEnable() {
    GameReferance::instance->thirdPersonOrbitCamBasic = object().get<ThirdPersonOrbitCamBasic>();
}

void CharacterHandler::onFirstFrame() {
    // Found here once, since `onFrame` uses both without a check.
    legs = object().get<MoveBehaviour>();
    footsteps = object().get<AudioSource>();
    gameManager->Rigs.at(selectedCharacter()) = characterRig;
    gameManager->Characters.at(selectedCharacter()) = object();
    gameManager->itemHolder.at(selectedCharacter()) = itemHolder;
}

void CharacterHandler::onFrame() {
    // Speeds above 0.1 are heard: 0.5 plays at the lower pitch of 0.7, 1 at full pitch.
    footsteps->pitch = legs->speed > 0.9f ? 1 : 0.7f;
    footsteps->setEnabled(legs->speed > 0.1f);
}

void GetActivePlayer::Init_Player() {
    object().get<Animator>().setAvatar(avatars.at(selectedCharacter()));
    showOnly(Player, selectedCharacter());
}

void BicycleCharacterSelection::SelectCyclist() {
    showOnly(Cyclists, selectedCharacter());
}

} // namespace pantry
