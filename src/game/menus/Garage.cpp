/*
 * Runs the garage, where a character is browsed, unlocked with cash or rewarded videos, and
 * chosen. Opening it puts the current choice on show through OnClickPlayer, and the shop buttons
 * then act on ActivePlayerIndex. Unlocks live in preferences that owns reads back, so an unlock is
 * written first and the panel redrawn afterwards. BuyCharacter is a separate route that takes its
 * index directly and keeps its own record in savedCharacters.
 */
#include "game/menus/Garage.h"

#include "engine/core/NumberText.h"
#include "engine/core/World.h"
#include "engine/ui/Text.h"
#include "game/hud/GameplayUI.h"
#include "game/menus/MainMenuHandler.h"
#include "game/services/AdsManager.h"
#include "game/services/AnalyticsManager.h"
#include "game/shop/BoxHandler.h"
#include "game/state/GameManager.h"
#include "game/state/SaveSystem.h"

namespace pantry {
namespace {

constexpr std::string_view videosWatched = "Total_Reward_Watch";

// Character 2 is kept under "2Unlocked". A change of format would lose the unlocks that players
// already have.
std::string ownershipKey(int index) {
    return fmt::format("{}Unlocked", index);
}

void select(int index) {
    Garage::selectedCharacterIndex = index;
    setSelectedCharacter(index);
}

void bringOutSelectedCharacter() {
    if (GameManager::Instance)
        GameManager::Instance->SelectCharacter();
}

/// The main menu has no boxes.
void rebindCarryPoint(BoxHandler* box) {
    if (box)
        box->AssignAgainAfterCharSelect();
}

void showCashOnHud() {
    if (GameplayUI::instance)
        hud().txt_currentCash->text = toFixed(SaveSystem::cents());
}

} // namespace

bool Garage::owns(int index) {
    return prefs().getInt(ownershipKey(index)) == 1;
}

void Garage::onCreate() {
    if (!instance)
        instance = this;
    // Character 0 needs no purchase, so the fallback to 0 in onEnable lands on an owned character.
    prefs().setInt(ownershipKey(0), 1);
}

void Garage::onEnable() {
    if (IsTest) {
        SaveSystem::Cash(float(TestMoney));
        showCashOnHud();
    }
    setAllShown(DeactiveOnEnable, false);
    // The first-person choice is shown here as character 0; the saved selection itself is left
    // alone.
    selectedCharacterIndex = selectedCharacter() == firstPersonCharacter ? 0 : selectedCharacter();
    OnClickPlayer(selectedCharacterIndex);
    Selection->show();
    Panel->show();
    CongratsPanel->hide();
    init_watch();
}

void Garage::onFrame() {
    // canAfford compares this whole number, so cash of 99.75 counts as 99 and a price of 100 is
    // refused.
    totalAmount = int(SaveSystem::Cash());
}

void Garage::onDisable() {
    setAllShown(DeactiveOnEnable, true);
    if (Selection)
        Selection->hide();
}

void Garage::OnClickPlayer(int index) {
    // Set before the redraw, which reads it to decide on the single-video offer.
    ActivePlayerIndex = index;
    UpdateCharacterSelectionUI(index);
    showOnly(Characters, index);
    showOnly(HL, index);
}

void Garage::UpdateCharacterSelectionUI(int index) {
    const bool owned = owns(index);
    // An owned character shows only Owned. Character 1, while locked and on show, gets only the
    // single-video button; another locked one, such as 2, gets both BuyButton and RVUnlock.
    const bool forOneVideo = !owned && ActivePlayerIndex == oneVideoCharacter && !owns(oneVideoCharacter);
    Price->text = std::to_string(characterPrices.at(index));
    Owned->setShown(owned);
    OneTimeWatchBttn->setShown(forOneVideo);
    BuyButton->setShown(!owned && !forOneVideo);
    RVUnlock->setShown(!owned && !forOneVideo);
    UpdateUI();
}

void Garage::UpdateUI() {
    for (int i = 0; i < std::ssize(Lock); ++i)
        Lock[i]->setShown(!owns(i));
}

void Garage::init_watch() {
    WatchRewardText->text = fmt::format("{}/{}", prefs().getInt(videosWatched), WatchRewardLimit);
}

void Garage::OnclickBuy() {
    if (!canAfford(ActivePlayerIndex))
        return;
    pay(ActivePlayerIndex);
    unlockCharacterOnShow();
    reportEvent(fmt::format("beta_{}_Unlocked", Name.at(ActivePlayerIndex)));
}

void Garage::pay(int index) {
    // Lowered here as well as in the save, so a second purchase before the next onFrame is judged
    // by what is left.
    totalAmount -= characterPrices.at(index);
    DeductFromEarnedCash(float(characterPrices.at(index)));
}

void Garage::DeductFromEarnedCash(float amount) {
    SaveSystem::changeCash(-amount);
    showCashOnHud();
}

void Garage::OnClickGetRewardonWatch() {
    showRewardedAd({*this, &Garage::GetonWatch});
}

void Garage::GetonWatch() {
    if (ActivePlayerIndex == oneVideoCharacter) {
        unlockCharacterOnShow();
    } else {
        // The count is shared by the characters that need several videos. With a limit of 10, the
        // tenth video raises it from 9 to 10, unlocks whichever character is on show and starts
        // again from 0.
        addToPref(videosWatched, 1);
        if (prefs().getInt(videosWatched) >= WatchRewardLimit) {
            unlockCharacterOnShow();
            prefs().setInt(videosWatched, 0);
        }
    }
    init_watch();
}

void Garage::unlockCharacterOnShow() {
    // Written before OnClickPlayer, whose redraw asks owns; the other way round, the lock and the
    // offers would stay on screen.
    prefs().setInt(ownershipKey(ActivePlayerIndex), 1);
    OnClickPlayer(ActivePlayerIndex);
    CongratsText->text = Name.at(ActivePlayerIndex) + " IS UNLOCKED";
    CongratsPanel->show();
}

void Garage::OnclickOwned() {
    select(ActivePlayerIndex);
    UpdateCharacterSelectionUI(ActivePlayerIndex);
    Panel->hide();
    Selection->hide();
    HireCutscene->show();
    start(hire());
    rebindCarryPoint(world().findFirst<BoxHandler>());
}

// Waits out the cutscene, then ends in one of three ways: in the shop it brings the character out
// and closes the garage, on the main menu it returns to the menu's panel, and while "First_Open"
// is 0 it loads the shop.
Routine Garage::hire() {
    co_await seconds(hireSeconds);
    if (!IsMainMenu) {
        bringOutSelectedCharacter();
        HireCutscene->hide();
        hide();
    } else if (prefs().getInt("First_Open") != 0) {
        mainMenuHandler->OnPressSaveGender();
    } else {
        prefs().setInt("1st", 1);
        world().loadScene("GamePlayFinal");
    }
}

void Garage::FPS() {
    select(firstPersonCharacter);
    Panel->hide();
    Selection->hide();
    bringOutSelectedCharacter();
    hide();
    rebindCarryPoint(world().findFirst<BoxHandler>());
}

void Garage::BuyCharacter(int index) {
    // Only savedCharacters is consulted here, not owns. A bought entry is chosen without paying
    // again; an unaffordable one changes neither cash nor selection.
    if (savedCharacters.at(index) == bought) {
        settingCharHere(index);
    } else if (canAfford(index)) {
        pay(index);
        savedCharacters[index] = bought;
        prefs().setString(fmt::format("Character{}", index + 1), bought);
        logInfo("Total Amount Remaining: {}", totalAmount);
        settingCharHere(index);
    }
    if (const Object* bicycles = world().findNamed("Biycycles121312312231"))
        rebindCarryPoint(bicycles->findBelow<BoxHandler>());
}

void Garage::settingCharHere(int index) {
    select(index);
    logInfo("Selected Character Index: {}", index);
    UpdateCharacterSelectionUI(index);
    bringOutSelectedCharacter();
}

} // namespace pantry
