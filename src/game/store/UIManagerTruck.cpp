/*
 * Brings the bought boxes one after another, each with a wait, an arrival and a departure.
 * Spending energy or finishing an ad sets hasReward, which cuts short the wait in progress and
 * brings the box out early. The flag stays set until the truck has gone, and the countdown on
 * screen runs beside this as a routine of its own.
 */
#include "game/store/UIManager.h"

#include "engine/animation/Timeline.h"
#include "engine/ui/Text.h"
#include "game/hud/GameplayUI.h"
#include "game/services/AdsManager.h"
#include "game/state/GameManager.h"
#include "game/state/SaveSystem.h"

namespace pantry {
namespace {

constexpr float skipEnergy = 2;

// Seconds.
constexpr int firstOrderWait = 8;
// A usual box appears after 30 + 10 + 1 = 41 seconds, and the truck is gone 20 seconds later.
constexpr int usualWait = 30;
constexpr int truckArrival = 10;
constexpr int truckDeparture = 20;
constexpr float truckNearlyGone = 29;
constexpr float countdownLength = 61;
constexpr float countdownLead = 17.1f;

} // namespace

/// A later purchase adds its lines to the list while this works through it.
Routine UIManager::deliverPurchases() {
    // The size is read again on every pass, so lines bought meanwhile are reached. Nothing is
    // erased until the end, which keeps the index valid.
    for (std::size_t line = 0; line < buyItems.size(); ++line)
        for (int box = 0; box < buyItems[line].Quantity; ++box)
            co_await deliverBox(buyItems[line].ProductName);
    logInfo("To ClearCart");
    buyItems.clear();
}

// The name is taken by value because a purchase during a wait can move the list's memory.
Routine UIManager::deliverBox(std::string productName) {
    const Ref<Object> truck = GameManager::Instance->ShipingByTruck;
    const bool isFirstLesson = !prefs().has(CommonValues::Tutorial);
    Parceling = true;
    Executetime = isFirstLesson ? firstOrderWait : usualWait;
    SkipTimePln->setShown(!isFirstLesson);
    if (std::exchange(CanProgress, false))
        StartCountdownRoutine(countdownLength);

    co_await waitUnlessSkipped(Executetime);
    if (hasReward) {
        logInfo("Reward Parcel Complete");
    } else {
        truck->show();
        co_await waitUnlessSkipped(truckArrival);
    }
    // Tested again, since the skip may have come during the arrival.
    if (hasReward)
        ActionAfterReward(productName);
    co_await seconds(1);

    SkipTimePln->hide();
    CanProgress = true;
    // ActionAfterReward clears the flag when it brings out the box, so a skipped box is not
    // spawned twice.
    if (std::exchange(Parceling, false)) {
        logInfo("Parcel Complete");
        GameManager::Instance->SpawnProduct(productName);
    }
    // After a skip this ends at once, as hasReward is still set.
    co_await waitUnlessSkipped(truckDeparture);
    truck->hide();
    hasReward = false;
}

Routine UIManager::waitUnlessSkipped(int wholeSeconds) {
    for (int waited = 0; waited < wholeSeconds && !hasReward; ++waited)
        co_await seconds(1);
}

bool UIManager::canSkipForEnergy() const {
    return !hasReward && Parceling && prefs().getFloat("Energy") >= skipEnergy;
}

void UIManager::UseEnergyToskiptime() {
    if (!canSkipForEnergy())
        return;
    if (GameplayUI::instance)
        hud().UpdateEnergy(-skipEnergy);
    hasReward = true;
}

void UIManager::ShowVideoToskiptime() {
    if (!hasReward)
        showRewardedAd({*this, &UIManager::RewadCallBack});
}

void UIManager::RewadCallBack() {
    hasReward = true;
}

void UIManager::ActionAfterReward(const std::string& Productname) {
    Parceling = false;
    GameManager::Instance->SpawnProduct(Productname);
    SkipTimePln->show();
    GameManager::Instance->ShipingByTruck->get<Timeline>().seek(truckNearlyGone);
    if (countdownRoutine.running()) {
        countdownRoutine.stop();
        logInfo("Countdown stopped.");
    }
}

void UIManager::StartCountdownRoutine(float totalTime) {
    countdownRoutine.stop();
    countdownRoutine = start(StartCountdown(totalTime));
}

Routine UIManager::StartCountdown(float totalTime) {
    const Ref<Text> display = GameManager::Instance->countdownText;
    // With 61 seconds the count starts at 43.9, shows "43.0s" first and "0.0s" last, and clears
    // after 44 seconds.
    for (float remaining = totalTime - countdownLead; remaining > 0; --remaining) {
        display->text = fmt::format("{:.1f}s", std::trunc(remaining));
        co_await seconds(1);
    }
    display->text.clear();
}

} // namespace pantry
