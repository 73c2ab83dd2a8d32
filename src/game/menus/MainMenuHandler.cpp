/*
 * Drives the main menu: on its first frame it starts the music, opens its own panel, fills in
 * level and cash, and clears what the player was carrying. Buttons then report the profile, ask
 * for the bonus video, open links or load the shop. Cash shown here goes through UpdateCash, which
 * changes the balance and redraws the label together. Garage also calls back into it, using
 * OnPressSaveGender to return to the menu after a hire.
 */
#include "game/menus/MainMenuHandler.h"

#include "engine/core/NumberText.h"
#include "engine/core/World.h"
#include "engine/device/Device.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextField.h"
#include "game/menus/Garage.h"
#include "game/services/AdsManager.h"
#include "game/services/OnlineServicesHandler.h"
#include "game/sound/SoundHandler.h"
#include "game/state/GameEvents.h"
#include "game/state/LevelUpgradeHandler.h"
#include "game/state/Links.h"
#include "game/state/SaveSystem.h"

namespace pantry {
namespace {

void reportProfile(const std::string& event) {
    if (OnlineServicesHandler::instance)
        OnlineServicesHandler::instance->LogSimple(event);
}

} // namespace

void MainMenuHandler::onCreate() {
    if (!instance)
        instance = this;
}

void MainMenuHandler::onFirstFrame() {
    playMusic(SoundHandler::Music::Gameplay);
    OnPressSaveGender();
    showLevel();
    // Adding nothing leaves the balance alone and just fills in the label.
    UpdateCash(0);
    GameplaytoMainMenu();
}

void MainMenuHandler::showLevel() const {
    const int level = prefs().getInt("shopLevel", 1);
    const float points = prefs().getFloat("CurrentLevelPoint");
    // With 50 points out of 200 the bar is a quarter full; points beyond the target leave it full.
    img_ShopLevelBar->fillAmount = clamp01(points / float(LevelUpgradeHandler::pointsToFinish(level)));
    txt_shopLevel->text = fmt::format("Shop LVL {}", level);
}

void MainMenuHandler::NextName() {
    logInfo("{}", InputField->text);
    reportProfile("Name" + InputField->text);
}

void MainMenuHandler::Gender(int choice) {
    const bool male = choice != 0;
    // The numbering flips: choice 0 gives character 1, and another choice gives character 0.
    const int character = male ? 0 : 1;
    reportProfile(male ? "GenderMale" : "GenderFemale");
    setSelectedCharacter(character);
    if (const Ref<Garage> garage = Garage::instance) {
        // Marks the character as bought for BuyCharacter, so choosing it there costs nothing. The
        // mark is set on the garage component; no preference is written here.
        garage->savedCharacters.at(character) = Garage::bought;
        garage->UpdateCharacterSelectionUI(character);
    }
}

void MainMenuHandler::OnPressSaveGender() {
    name->hide();
    Genderr->hide();
    MainMEnu->show();
}

void MainMenuHandler::UpdateCash(float amount) {
    // Logged before the change, so the log has the old balance and the label the new one.
    logInfo("{}", toText(SaveSystem::Cash()));
    txt_currentCash->text = toFixed(SaveSystem::changeCash(Cents::of(amount)));
}

void MainMenuHandler::GetReward() {
    showRewardedAd({*this, &MainMenuHandler::UpdateAmmount});
}

void MainMenuHandler::StartBtn() {
    Loading->show();
    world().loadScene("GamePlayFinal");
}

void MainMenuHandler::SaveAll() {
    Loading->show();
    // SplashScript looks for this key at launch and, once it exists, opens the main menu instead
    // of the shop.
    prefs().setInt("1st", 1);
    start(loadAfterDelay());
}

Routine MainMenuHandler::loadAfterDelay() {
    co_await seconds(6);
    world().loadScene("GamePlayFinal");
}

void MainMenuHandler::GameplaytoMainMenu() {
    // These flags are static and outlive the shop's scene, so they have to be cleared by hand.
    GameEvents::isHoldingItem = false;
    GameEvents::IsHoldingCarate = false;
    GameEvents::HavingProduct = false;
}

void MainMenuHandler::Opelinks(const std::string& url) {
    device().openLink(url);
}

void MainMenuHandler::RATEUS() {
    Opelinks(links->rate);
}

void MainMenuHandler::moreGames() {
    Opelinks(links->moreGames);
}

void MainMenuHandler::Privicy() {
    Opelinks(links->privacy);
}

} // namespace pantry
