/*
 * Loads, shows and reloads the full-screen ads of the second network. Each Request method
 * describes its ad with a Kind and calls load, which stores the ad in a field, adds the common
 * listeners and lets the caller add its own through onLoaded. The Show methods use the stored ad;
 * without one, all but the rewarded interstitial request a new one. AdsManager supplies the unit
 * ids and has to set them before a request. isInterstialAdPresent links showing an ad to the
 * resume that follows it.
 */
#include "game/services/FallbackAds.h"

#include "engine/core/NumberText.h"
#include "engine/core/World.h"
#include "engine/device/Device.h"
#include "game/services/AdsManager.h"
#include "game/services/AnalyticsManager.h"
#include "game/services/GlobalConstant.h"
#include "online/FallbackNetwork.h"
#include "online/Online.h"

namespace pantry {

/// A kind of full-screen ad, and the words for it.
struct FallbackAds::Kind {
    AdFormat format;
    std::string name;
    // Goes into the ad_format of the revenue event, whereas the name is for log lines.
    std::string revenueType;
    std::string opening = "opening";
    // Built from the name, which must therefore stay declared above it: "Rewarded" gives "Rewarded
    // ad loaded."
    std::string loadedLine = name + " ad loaded.";
};

void FallbackAds::onCreate() {
    device().targetFrameRate = 90;
    if (!Instance)
        Instance = this;
    object().keepAcrossScenes();
}

void FallbackAds::onFirstFrame() {
    // The switch is read when the network answers, not now. If it is still off, nothing is loaded
    // in advance and later Show calls request ads on demand.
    online().fallback->initialise({*this, [this] {
                                       if (GlobalConstant::AdsON)
                                           start(loadFirstAds());
                                   }});
}

Routine FallbackAds::loadFirstAds() {
    logInfo("Initialization complete.");
    co_await nextFrame();
    RequestAndLoadAppOpenAd();
    RequestAndLoadInterstitialAd();
    RequestAndLoadRewardedAd();
    // Says that the first requests have been made, not that an ad has arrived.
    isFallbackInitialized = true;
}

void FallbackAds::onResume() {
    // Coming back from a full-screen ad also resumes the game. The flag swallows that one resume,
    // as exchange clears it, so that an app-open ad does not follow straight on another ad.
    if (std::exchange(isInterstialAdPresent, false))
        return;
    logInfo("InsideAppopen");
    if (AdsManager::Insatance)
        AdsManager::Insatance->ShowAppOpenAdIfReady();
}

void FallbackAds::load(const Kind& kind, const std::string& unit, std::shared_ptr<LoadedAd>& held,
                       std::function<void(LoadedAd&)> onLoaded) {
    // The answer can come after load has returned. The kind is therefore copied, as callers may
    // pass a temporary, while held is kept by reference and must name a field of this component,
    // not a local variable.
    const auto onResult = [this, kind, &held, onLoaded](const std::shared_ptr<LoadedAd>& ad, const Failure& error) {
        if (error)
            return PrintStatus(kind.name + " ad failed to load with error: " + *error);
        // No error and still no ad counts as a failure too; in both cases held keeps what it had.
        if (!ad)
            return PrintStatus(kind.name + " ad failed to load.");
        PrintStatus(kind.loadedLine);
        held = ad;

        ad->opened.listen(*this, [this, kind] {
            PrintStatus(kind.name + " ad " + kind.opening + ".");
            OnAdOpeningEvent.raise();
        });
        ad->impression.listen(*this, [kind] { PrintStatus(kind.name + " ad recorded an impression."); });
        ad->clicked.listen(*this, [kind] { PrintStatus(kind.name + " ad recorded a click."); });
        ad->failedToShow.listen(*this, [kind](const std::string& why) {
            PrintStatus(kind.name + " ad failed to show with error: " + why);
        });
        ad->paid.listen(*this, [kind](const PaidValue& paid) { reportRevenue(paid, kind.revenueType); });
        onLoaded(*ad);
    };
    online().fallback->load(kind.format, unit, {*this, onResult});
}

void FallbackAds::announceClosed(std::string_view kind) {
    PrintStatus(fmt::format("{} ad closed.", kind));
    OnAdClosedEvent.raise();
}

void FallbackAds::RequestAndLoadInterstitialAd() {
    if (!GlobalConstant::AdsON)
        return;
    PrintStatus("Requesting Interstitial ad.");
    // The old ad goes first, so interstitialAd stays null until a new one has loaded.
    DestroyInterstitialAd();
    load({AdFormat::Interstitial, "Interstitial", "Interstitial"}, interstitialID, interstitialAd,
         [this](LoadedAd& ad) {
             ad.closed.listen(*this, [this] {
                 PrintStatus("Interstitial ad closed.");
                 RequestAndLoadInterstitialAd();
                 OnAdClosedEvent.raise();
             });
         });
}

void FallbackAds::ShowInterstitial() {
    if (!GlobalConstant::AdsON)
        return;
    try {
        if (interstitialAd && interstitialAd->canShow()) {
            // Set before show, since onResume reads it when the player comes back from the ad.
            isInterstialAdPresent = true;
            interstitialAd->show({});
            reportEvent("beta_vexlo_Interstitial");
        } else {
            RequestAndLoadInterstitialAd();
            reportEvent("beta_vexlo_Inters_Failed");
        }
    } catch (const std::exception&) {
        return; // The game goes on without its interruption.
    }
}

void FallbackAds::DestroyInterstitialAd() {
    interstitialAd.reset();
}

void FallbackAds::RequestAndLoadRewardedAd() {
    if (!GlobalConstant::AdsON)
        return;
    PrintStatus("Requesting Rewarded ad.");
    // rewardedAd is not reset first, unlike the interstitial: the former ad stays in place until a
    // new one has loaded.
    load({AdFormat::Rewarded, "Rewarded", "Rewarded"}, rewardedID, rewardedAd, [this](LoadedAd& ad) {
        ad.closed.listen(*this, [this] {
            // The reward is paid here, on closing, with the action that AdsManager holds at that
            // moment; the callback given to show logs, reports and sets the resume flag.
            if (AdsManager::Insatance)
                GlobalConstant::RewardedAdsWatched(AdsManager::Insatance->action);
            RequestAndLoadRewardedAd();
            announceClosed("Rewarded");
        });
    });
}

void FallbackAds::ShowRewardedFallback() {
    if (!GlobalConstant::AdsON)
        return;
    if (!rewardedAd) {
        online().toast("Reward is not Loaded yet");
        RequestAndLoadRewardedAd();
        reportEvent("beta_vexlo_Reward_Failed");
        return;
    }
    rewardedAd->show({*this, [this](int amount) {
                          isInterstialAdPresent = true;
                          PrintStatus(fmt::format("Rewarded ad granted a reward: {}", amount));
                          reportEvent("beta_vexlo_Rewarded");
                      }});
}

void FallbackAds::RequestAndLoadAppOpenAd() {
    logInfo("{}GlobalConstant.IsAppOpens", trueOrFalse(GlobalConstant::AdsON));
    if (!GlobalConstant::AdsON)
        return;
    PrintStatus("Requesting App Open ad.");
    appOpenAd.reset();
    const Kind kind{AdFormat::AppOpen, "App open", "AppOpen", "opened",
                    "App Open ad loaded. Please background the app and return."};
    load(kind, appOpenID, appOpenAd, [this](LoadedAd& ad) {
        appOpenExpireTime = device().unixSeconds() + APPOPEN_TIMEOUT;
        // Comes on top of the paid listener added by load: that one reports the revenue, this one
        // writes a log line.
        ad.paid.listen(*this, [](const PaidValue& paid) { printPaid("App open", paid); });
        ad.closed.listen(*this, [this] {
            PrintStatus("App open ad closed.");
            // Brings back the banner that ShowAppOpenAd has hidden.
            if (AdsManager::Insatance)
                AdsManager::Insatance->ShowBanner();
            OnAdClosedEvent.raise();
        });
    });
}

bool FallbackAds::IsAppOpenAdAvailable() const {
    return appOpenAd && appOpenAd->canShow();
}

void FallbackAds::ShowAppOpenAd() {
    if (!GlobalConstant::AdsON)
        return;
    logInfo("AdsON: {}, app open ad available: {}", trueOrFalse(GlobalConstant::AdsON),
            trueOrFalse(IsAppOpenAdAvailable()));
    // Without a usable ad the call only starts a load, and the banners stay as they are.
    if (!IsAppOpenAdAvailable())
        return RequestAndLoadAppOpenAd();

    if (AdsManager::Insatance)
        AdsManager::Insatance->HideBanner();
    HideLeftBanner();
    HideRightBanner();
    HideRecBanner();
    appOpenAd->show({});
}

// Shares rewardedID with the rewarded ad. loadFirstAds does not call this, so the ad has to be
// requested before ShowRewardedInterstitialAd can use it.
void FallbackAds::RequestAndLoadRewardedInterstitialAd() {
    PrintStatus("Requesting Rewarded Interstitial ad.");
    const Kind kind{AdFormat::RewardedInterstitial, "Rewarded interstitial", "rewardedInterstitial"};
    load(kind, rewardedID, rewardedInterstitialAd,
         [this](LoadedAd& ad) { ad.closed.listen(*this, [this] { announceClosed("Rewarded interstitial"); }); });
}

void FallbackAds::ShowRewardedInterstitialAd(Action ac) {
    if (!GlobalConstant::AdsON)
        return;
    if (rewardedInterstitialAd) {
        const auto onEarned = [](int amount) {
            PrintStatus(fmt::format("Rewarded interstitial granded a reward: {}", amount));
        };
        rewardedInterstitialAd->show({*this, onEarned});
    } else {
        showRewardedAd(std::move(ac));
        PrintStatus("Rewarded interstitial ad is not ready yet.");
    }
}

void FallbackAds::OpenAdInspector() {
    PrintStatus("Opening Ad inspector.");
    const auto onResult = [](const Failure& error) {
        PrintStatus(error ? "Ad inspector failed to open with error: " + *error : "Ad inspector opened successfully.");
    };
    online().fallback->openInspector({*this, onResult});
}

void FallbackAds::LoadConsentScene() {
    world().loadScene("ConsentScene");
}

void FallbackAds::OnAppStateChanged(AppState state) {
    // The state is only logged; the app-open ad on return is started by onResume.
    logInfo("App State is {}", state == AppState::Foreground ? "Foreground" : "Background");
}

void FallbackAds::PrintStatus(const std::string& message) {
    // The message is an argument and not the format string, so braces in a network's error text
    // are printed as they are.
    logInfo("{}", message);
}

void FallbackAds::reportRevenue(const PaidValue& paid, const std::string& adType) {
    if (AnalyticsManager::instance)
        AnalyticsManager::instance->Revenue_ReportFallback(paid, adType);
}

void FallbackAds::printPaid(std::string_view kind, const PaidValue& paid) {
    // The value is printed in micros: 2500000 appears as such, where Revenue_ReportFallback sends
    // 2.5.
    PrintStatus(fmt::format("{} ad received a paid event. (currency: {}, value: {}", kind, paid.currency, paid.micros));
}

} // namespace pantry
