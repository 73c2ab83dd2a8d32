#include "game/state/LevelUpgradeHandler.h"

#include "engine/storage/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/delivery/DliveryController.h"
#include "game/hud/GameplayUI.h"
#include "game/hud/ShowMsgHandler.h"
#include "game/services/AdsManager.h"
#include "game/services/AnalyticsManager.h"
#include "game/state/GameEvents.h"
#include "game/state/GameManager.h"
#include "game/state/GameReferance.h"
#include "game/state/SaveSystem.h"
#include "game/tutorial/TutorailMadeBykelm.h"

namespace pantry {
namespace {

using Progression = AnalyticsManager::LevelProgression;

constexpr float tick = 0.01f; ///< Seconds between two steps of the bar, or of the count-up.
/// Absorbs the drift of the many small steps.
constexpr float fullMargin = 0.1f;
constexpr int rewardForLaterLevels = 9;

/// Points earned whose steps along the bar are still to come. They are saved with whatever earned them.
constexpr std::string_view owedKey = "PendingLevelPoint";
/// The level whose news and lesson have yet to begin; they come again at each start until they do.
constexpr std::string_view unlockKey = "UnlockPending";
/// The level whose reward an advert has doubled, until it is claimed: a relaunch before the claim still pays double.
constexpr std::string_view doubledKey = "RewardDoubled";
/// Smaller sums of owed points are the drift of the steps.
constexpr float leastOwed = 0.005f;

int shopLevel() {
    return prefs().getInt("shopLevel");
}

float points() {
    return prefs().getFloat("CurrentLevelPoint");
}

float owed() {
    return prefs().getFloat(owedKey);
}

/// The news of a level has been read and its lesson begins: it never comes again.
void unlockSeenThrough() {
    prefs().remove(unlockKey);
}

/// Clears the screen for a lesson, and returns its teacher.
TutorailMadeBykelm& callTutor() {
    ShowMsgHandler::instance->Promotionpanel->hide();
    ShowMsgHandler::instance->InstructionPanel->hide();
    return *GameReferance::instance->tutorailMadeBykelm;
}

} // namespace

void LevelUpgradeHandler::onCreate() {
    if (shopLevel() == 0)
        prefs().setInt("shopLevel", 1);
    // No call may come before the news that brings them has been read again.
    if (prefs().getInt(unlockKey) == DeleveryActiveAtLevel)
        isAnnouncingDelivery = true;
}

void LevelUpgradeHandler::onFirstFrame() {
    if (!instance)
        instance = this;
    initLvL();

    if (const int unlocked = prefs().getInt(unlockKey); unlocked != 0 && unlocked <= shopLevel())
        start(unlockFeatures(unlocked));
    if (const float left = owed(); left >= leastOwed) {
        prefs().setFloat(owedKey, 0);
        Update_Lvl(left);
    }
}

void LevelUpgradeHandler::initLvL() {
    MaxSliderValue = pointsToFinish(shopLevel());
    logInfo("MaxSliderValue {}", MaxSliderValue);
    ShopLevelBar->setMaxValue(float(MaxSliderValue));
    txt_shopLevel->text = fmt::format("Shop LVL {}", shopLevel());
    showPoints();
}

bool LevelUpgradeHandler::takesOrders() const {
    return shopLevel() >= DeleveryActiveAtLevel && !isAnnouncingDelivery;
}

void LevelUpgradeHandler::Update_Lvl(float Amount) {
    prefs().setFloat(owedKey, owed() + Amount);
    start(fill(Amount));
}

Routine LevelUpgradeHandler::fill(float amount) {
    ++fillsRunning;
    FillingSpeed = amount > 1 ? 0.05f : 0.01f;
    for (float added = 0; added < amount; added += FillingSpeed) {
        co_await seconds(tick);
        prefs().setFloat("CurrentLevelPoint", points() + FillingSpeed);
        prefs().setFloat(owedKey, std::max(owed() - FillingSpeed, 0.f));
        showPoints();
    }
    if (--fillsRunning == 0)
        prefs().setFloat(owedKey, 0);
}

void LevelUpgradeHandler::showPoints() {
    ShopLevelBar->setValue(points());
    if (points() >= float(MaxSliderValue) - fullMargin && !UpgradePanel->isShown()) {
        UpgradePanel->show();
        presenting = start(presentReward());
    }
}

Routine LevelUpgradeHandler::presentReward() {
    const int level = shopLevel();
    leveLRewarding = LevelReward.at(level < int(LevelReward.size()) ? level - 1 : rewardForLaterLevels);
    if (prefs().getInt(doubledKey) == level) {
        leveLRewarding *= 2;
        DoubleRewardbttn->interactable = false;
    }
    StoreLevelText->text = fmt::format("STORE LEVEL {}", level);
    Level_Reward->text.clear();

    co_await seconds(3);
    StoreLevelText->text = fmt::format("STORE LEVEL {}", level + 1);
    startCountUp();
}

void LevelUpgradeHandler::startCountUp() {
    counting.stop();
    counting = start(countUp(leveLRewarding));
}

Routine LevelUpgradeHandler::countUp(int amount) {
    for (int count = 1; count <= amount; ++count) {
        co_await seconds(tick);
        Level_Reward->text = fmt::format("{}$", count);
    }
}

void LevelUpgradeHandler::OnClickGetReward() {
    showRewardedAd({*this, &LevelUpgradeHandler::Get});
}

void LevelUpgradeHandler::Get() {
    if (UpgradePanel->isShown())
        prefs().setInt(doubledKey, shopLevel());
    leveLRewarding *= 2;
    startCountUp();
    DoubleRewardbttn->interactable = false;
}

void LevelUpgradeHandler::OnClickGetLevelUpdate() {
    UpgradePanel->hide();
    presenting.stop();
    counting.stop();
    reportProgression(Progression::levelwin, fmt::format("beta_Level_{}_Completed", shopLevel()));

    prefs().remove(doubledKey);
    prefs().setInt("shopLevel", shopLevel() + 1);
    prefs().setFloat("CurrentLevelPoint", 0);
    // Saved with the claim: this level never comes round again.
    if (shopLevel() == WarehouseActiveAtLevel)
        prefs().setInt("Warehouse_Actived", 1);
    if (shopLevel() == DeleveryActiveAtLevel || shopLevel() == WarehouseActiveAtLevel)
        prefs().setInt(unlockKey, shopLevel());
    hud().UpdateCash(float(leveLRewarding));
    initLvL();

    reportProgression(Progression::levelStart, fmt::format("beta_Level_{}_Started", shopLevel()));
    start(unlockFeatures(shopLevel()));
}

Routine LevelUpgradeHandler::unlockFeatures(int level) {
    if (level == DeleveryActiveAtLevel)
        co_await unlockDelivery();
    if (level == WarehouseActiveAtLevel)
        co_await unlockWarehouse();
}

Routine LevelUpgradeHandler::unlockDelivery() {
    logInfo("shopLevel_{}", shopLevel());
    isAnnouncingDelivery = true;
    co_await seconds(1);
    const Ref<Object> news = DliveryController::Instance->DeliveryActivePanel;
    news->show();
    co_await untilHidden(news);
    isAnnouncingDelivery = false;

    GameEvents::ItemPick = 0;
    prefs().remove(CommonValues::Tutorial);
    unlockSeenThrough();
    callTutor().teachDelivery(*this);
}

Routine LevelUpgradeHandler::unlockWarehouse() {
    co_await seconds(1);
    GameManager::Instance->Warehouse->show();
    GameManager::Instance->WarehouseActivePanel->show();
    co_await untilHidden(GameManager::Instance->WarehouseActivePanel);

    unlockSeenThrough();
    callTutor().teachWarehouse(*this);
}

} // namespace pantry
