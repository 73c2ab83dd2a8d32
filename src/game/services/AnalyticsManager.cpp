/*
 * Turns game events into calls on two analytics services, eventAnalytics and designAnalytics. The
 * wrappers put a prefix on the name and go through sendToBoth, while CustomOtherEvent shields each
 * service from the other's failure. The two revenue methods write their events to eventAnalytics
 * alone. Code without an instance at hand can go through reportEvent and reportProgression.
 */
#include "game/services/AnalyticsManager.h"

#include "game/services/OnlineServicesHandler.h"
#include "online/Ads.h"
#include "online/Analytics.h"
#include "online/Online.h"

namespace pantry {
namespace {

using LevelProgression = AnalyticsManager::LevelProgression;

void sendToFirst(const std::string& name) {
    online().eventAnalytics->logEvent(name, {});
    logInfo("{}", name);
}

void sendToSecond(const std::string& name) {
    online().designAnalytics->designEvent(name);
    logInfo("Design event: {}", name);
}

// An exception from the first service leaves here before the second is called; CustomOtherEvent
// loops over the two for that reason.
void sendToBoth(const std::string& name) {
    sendToFirst(name);
    sendToSecond(name);
}

// InMainMenu and levelRetry have no counterpart among the statuses and become Undefined.
ProgressionStatus statusOf(LevelProgression step) {
    switch (step) {
    case LevelProgression::levelStart: return ProgressionStatus::Start;
    case LevelProgression::levelwin: return ProgressionStatus::Complete;
    case LevelProgression::levelFail: return ProgressionStatus::Fail;
    default: return ProgressionStatus::Undefined;
    }
}

const char* labelOf(LevelProgression step) {
    // The order must follow LevelProgression, whose value is the index: levelRetry is 4 and gives
    // "GD_LVL_Retry". A value past the end gives an empty label.
    constexpr std::array labels{"GD_LVL_Start", "GD_LVL_Complete", "GD_LVL_Fail", "GD_LVL_Tie", "GD_LVL_Retry"};
    return std::size_t(step) < labels.size() ? labels[std::size_t(step)] : "";
}

bool isFallbackNetwork(std::string_view name) {
    // Only the name passes through tolower, so the literal must stay in lower case. Taking an
    // unsigned char keeps tolower defined for bytes above 127.
    return std::ranges::equal(name, std::string_view("vexlo"), {},
                              [](unsigned char letter) { return std::tolower(letter); });
}

} // namespace

void AnalyticsManager::onCreate() {
    if (instance)
        instance->destroyComponent();
    instance = this;
}

void AnalyticsManager::CustomOtherEvent(const std::string& placement) {
    for (const auto send : {sendToFirst, sendToSecond}) {
        try {
            send(placement);
        } catch (const std::exception&) {
            continue;
        }
    }
}

void AnalyticsManager::ProgressionEvent(LevelProgression Id, const std::string& LevelNumber) {
    // eventAnalytics gets the name without the step, and only while an OnlineServicesHandler
    // exists; designAnalytics gets both in either case.
    if (OnlineServicesHandler::instance)
        sendToFirst(LevelNumber);
    online().designAnalytics->progressionEvent(statusOf(Id), LevelNumber);
    logInfo("Progression event: {} {}", labelOf(Id), LevelNumber);
}

// The placement is appended as it stands: "Shop" is sent as "ADS_REWARDED_Shop". The next three
// methods work the same way.
void AnalyticsManager::VideoEvent(const std::string& placement) {
    sendToBoth("ADS_REWARDED_" + placement);
}

void AnalyticsManager::InterstitialEvent(const std::string& placement) {
    sendToBoth("ADS_INTER_" + placement);
}

void AnalyticsManager::CustomScreenEvent(const std::string& placement) {
    sendToBoth("GD_SCREEN_" + placement);
}

void AnalyticsManager::CustomBtnEvent(const std::string& placement) {
    sendToBoth("GD_BTN_" + placement);
}

// Static, so that AdsManager can register it as a listener without an instance.
void AnalyticsManager::Revenue_ReportMediation(const std::string& /*adUnitId*/, const AdInfo& info) {
    logInfo("EnterMediation{}", info.text());
    // That network reports its own impressions, and they must not be counted twice.
    if (isFallbackNetwork(info.networkName))
        return;
    online().eventAnalytics->logEvent("ad_impression", {{"ad_platform", "Brantel"},
                                                        {"ad_source", info.networkName},
                                                        {"ad_unit_name", info.adUnitId},
                                                        {"ad_format", info.format},
                                                        {"value", info.revenue},
                                                        {"currency", "USD"}});
}

void AnalyticsManager::Revenue_ReportFallback(const PaidValue& paid, const std::string& adType) {
    logInfo("EnterVexlo{}", paid.micros);
    // Micros are millionths of the currency unit, so 2500000 becomes 2.5. The division is done in
    // float and widened afterwards, so the value has float precision.
    const std::vector<EventParameter> parameters{{"ad_platform", "Vexlo"},
                                                 {"ad_source", "Simple Vexlo"},
                                                 {"ad_format", "Vexlo_" + adType},
                                                 {"value", double(float(paid.micros) / 1'000'000.0f)},
                                                 {"currency", paid.currency}};
    online().eventAnalytics->logEvent("ad_impression", parameters);
    online().eventAnalytics->logEvent("paid_ad_impression", parameters);
}

void reportEvent(const std::string& name) {
    if (AnalyticsManager::instance)
        AnalyticsManager::instance->CustomOtherEvent(name);
}

void reportProgression(LevelProgression step, const std::string& name) {
    if (AnalyticsManager::instance)
        AnalyticsManager::instance->ProgressionEvent(step, name);
}

} // namespace pantry
