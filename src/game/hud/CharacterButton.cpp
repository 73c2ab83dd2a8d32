/*
 * Keeps the two character buttons in step with play. Once a second Init works out afresh whether
 * they may be shown and which portrait and switch face match the selection, so a change made
 * elsewhere appears without any event.
 */
#include "game/hud/CharacterButton.h"

#include "game/delivery/DliveryController.h"
#include "game/shop/OnScreenView.h"
#include "game/state/GameEvents.h"
#include "game/state/GameManager.h"
#include "game/state/SaveSystem.h"

namespace pantry {

bool CharacterButton::maySwitch() {
    return !GameEvents::isHoldingItem && !DliveryController::isRiding() && !OnScreenView::inUse;
}

void CharacterButton::onEnable() {
    CharacterBttn->hide();
    FpsBttn->hide();
    start(refreshEverySecond());
    ToggleHl();
}

Routine CharacterButton::refreshEverySecond() {
    for (;;) {
        co_await seconds(1);
        Init();
    }
}

void CharacterButton::Init() {
    const bool offered = tutorialDone() && maySwitch();
    CharacterBttn->setShown(offered);
    FpsBttn->setShown(offered);
    if (!offered)
        return;
    showOnly(PNG, selectedCharacter());
    ToggleHl(); // The garage can change the mode too.
}

void CharacterButton::ToggleFpsTps() {
    // Tested again because the button may still be on screen up to a second after switching
    // stopped being allowed.
    if (!maySwitch())
        return;
    // Leaving first person leads to character 0, whichever character was selected before entering
    // it.
    setSelectedCharacter(selectedCharacter() == firstPersonCharacter ? 0 : firstPersonCharacter);
    ToggleHl();
    if (GameManager::Instance)
        GameManager::Instance->SelectCharacter();
}

void CharacterButton::ToggleHl() {
    const bool firstPerson = selectedCharacter() == firstPersonCharacter;
    ToggleControl.at(0)->setShown(firstPerson);
    ToggleControl.at(1)->setShown(!firstPerson);
}

} // namespace pantry
