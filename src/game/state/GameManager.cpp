#include "game/state/GameManager.h"

#include "engine/animation/Rig.h"
#include "engine/ui/Image.h"
#include "game/checkout/CashCounter.h"
#include "game/hud/GameplayUI.h"
#include "game/services/AdsManager.h"
#include "game/services/AnalyticsManager.h"
#include "game/services/GlobalConstant.h"
#include "game/sound/SoundHandler.h"
#include "game/state/Interruptions.h"
#include "game/state/MarketProducts.h"
#include "game/state/SaveSystem.h"

namespace pantry {
namespace {

constexpr int occasionsPerAd = 6;
constexpr float videoReward = 10;

} // namespace

void GameManager::onCreate() {
    if (!Instance)
        Instance = this;
    resetPricesOnFirstRun();
    if (IsTest)
        setSelectedCharacter(TestCharacter);
    if (SkipCutScene)
        prefs().setInt(CommonValues::Tutorial, 1);

    _shopLevel.listen(*this, &GameManager::GameLevel);
    TutorialObj->setShown(!prefs().has(CommonValues::Tutorial));

    const int servedToday = prefs().getInt("SATISFIED_CUSTOMER");
    if (servedToday >= CashCounter::shoppersBeforeNight && servedToday < CashCounter::shoppersPerDay)
        TurnNight();
    else
        TurnDay();
}

void GameManager::onFirstFrame() {
    AdsFunction.listen(*this, &GameManager::showInterstitalAds);
    playMusic(SoundHandler::Music::Gameplay);

    ShopCounter->show();
    Warehouse->setShown(prefs().getInt("Warehouse_Actived") != 0);
    ActiveShalf();

    if (!saveFile().has(CommonValues::License))
        saveFile().saveInt(CommonValues::License, 1);
    restoreTasks();
    after(2, &GameManager::ActiveTaskList);
    ShopLicense();
    after(0, &GameManager::restoreStock);
    SelectCharacter();

    reportProgression(AnalyticsManager::LevelProgression::levelStart,
                      fmt::format("beta_Level_{}_Started", prefs().getInt("shopLevel")));
}

void GameManager::onDisable() {
    _shopLevel.forget(*this);
    AdsFunction.forget(*this);
}

void GameManager::resetPricesOnFirstRun() {
    if (prefs().getInt("marketItems") != 0)
        return;
    for (ShopProduct& entry : marketItems->shopProduct) {
        entry.Price = entry.Actual_Price;
        entry.updated_Price = entry.profits = 0;
    }
    prefs().setInt("marketItems", 1);
}

void GameManager::SelectCharacter() {
    OffAllCharacter();
    MainCharacter = Characters.at(selectedCharacter());
    characterRig = Rigs.at(selectedCharacter());
    MainCharacter->show();
}

void GameManager::OffAllCharacter() {
    setAllShown(Characters, false);
}

Object& GameManager::character() const {
    return *Characters.at(selectedCharacter());
}

Object& GameManager::holdPoint() const {
    return *itemHolder.at(selectedCharacter());
}

void GameManager::setCarryPose(bool carrying) const {
    Rigs.at(selectedCharacter())->setWeight(carrying ? 1 : 0);
}

void GameManager::setCrosshair(Color color) const {
    RaycastDot->color = color;
}

Routine GameManager::CashPop(float amount) {
    return GameplayUI::popAmount(CashPoop, amount);
}

void GameManager::showInterstitalAds() {
    if (++adCounter < occasionsPerAd)
        return;
    adCounter = 0;
    // One that is still waiting for its moment stands for this one too.
    if (AdsManager::Insatance && GlobalConstant::AdsON && !interstitialDue.running())
        interstitialDue = start(announceInterstitial());
}

// The notice comes as soon as it can be seen, but the ad itself waits for the player to finish what they are doing.
// Over the store's screen or a card the notice would hide their words, so it gives way to them at once, even in its
// first seconds, and is given again, for as long, once they are gone.
Routine GameManager::announceInterstitial() {
    constexpr double warning = 3; // Seconds that the notice stands before the ad may come.
    for (;;) {
        co_await until(mayAnnounce);
        ShowAdsCanv->show();
        const double shownAt = gameClock().now;
        co_await until([shownAt] { return !mayAnnounce() || gameClock().now >= shownAt + warning; });
        if (mayAnnounce())
            co_await until([] { return mayInterrupt() || !mayAnnounce(); });
        if (mayInterrupt())
            break;
        ShowAdsCanv->hide();
    }
    showInterstitial();
    ShowAdsCanv->hide();
}

void GameManager::showInterstitialWhenFree() {
    if (!interstitialDue.running())
        interstitialDue = start(waitAndShowInterstitial());
}

Routine GameManager::waitAndShowInterstitial() {
    co_await until(mayInterrupt);
    showInterstitial();
}

void GameManager::GetRewardEnergy() {
    showRewardedAd({*this, &GameManager::UpdateEnergy});
}

void GameManager::GetReward() {
    showRewardedAd({*this, &GameManager::UpdateAmmount});
}

void GameManager::UpdateEnergy() {
    if (GameplayUI::instance)
        hud().UpdateEnergy(videoReward);
}

void GameManager::UpdateAmmount() {
    logInfo("Amount Added");
    hud().UpdateCash(videoReward);
}

} // namespace pantry
