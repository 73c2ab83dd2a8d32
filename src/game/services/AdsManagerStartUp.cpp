/*
 * Brings the mediation network up and gives each ad format its listeners. Init runs each time
 * remote values arrive: it may switch to test units, then starts the network and goes on to
 * PostInit. PostInit waits for the network, copies the unit ids to FallbackAds and calls setUpAds,
 * which does its work once and only while advertising is on. From then on the listeners load
 * full-screen ads again after a dismissal, and interstitial and rewarded ads also after a failure.
 */
#include "engine/core/NumberText.h"
#include "engine/core/Object.h"
#include "game/services/AdsManager.h"
#include "game/services/AnalyticsManager.h"
#include "game/services/FallbackAds.h"
#include "game/services/GlobalConstant.h"
#include "online/Analytics.h"
#include "online/MediationNetwork.h"
#include "online/Online.h"

namespace pantry {

void AdsManager::onCreate() {
    if (!Insatance)
        Insatance = this;
}

void AdsManager::Init() {
    const OnlineSettings& settings = online().settings;
    // Test units need isTestAd and a remote version equal to the installed one: remote "1.4" with
    // appVersion "1.4" switches, while an empty remote version leaves the units as they are. The
    // ids must be in place before PostInit copies them to FallbackAds.
    if (isTestAd && !GlobalConstant::Version->empty() && *GlobalConstant::Version == settings.appVersion) {
        useUnits(settings.mediation.testUnits, settings.fallback.testUnits);
        Fallback_RightBanner_Simple = Fallback_Banner_Rec = Fallback_LeftBanner_Simple;
    }
    object().keepAcrossScenes();
    online().designAnalytics->initialise();
    online().mediation->initialise(MediationSdkKey);
    PostInit();
}

void AdsManager::useUnits(const AdUnits& mediation, const AdUnits& fallback) {
    simpleBannerAdUnitId = mediation.banner;
    InterstitialAdUnitId = mediation.interstitial;
    RewardedAdUnitId = mediation.rewarded;
    AppOpenAdUnitId = mediation.appOpen;

    Fallback_Inter_Id = fallback.interstitial;
    Fallback_Rewarded_Id = fallback.rewarded;
    Fallback_AppOpen_Id = fallback.appOpen;
    Fallback_LeftBanner_Simple = fallback.banner;
    Fallback_RightBanner_Simple = fallback.rightBanner;
    Fallback_Banner_Rec = fallback.rectangle;
}

void AdsManager::PostInit() {
    // Init can run more than once, so the listener is added on the first call only; exchange
    // returns the old value and sets the flag.
    if (!std::exchange(listening, true))
        online().mediation->initialised.listen(*this, [this] {
            sdkInitialised = true;
            setUpAds();
        });
    // A later fetch may switch advertising on after the network has started. Its ads would then show, and never pay.
    if (sdkInitialised)
        setUpAds();

    if (FallbackAds::Instance) {
        FallbackAds::Instance->appOpenID = Fallback_AppOpen_Id;
        FallbackAds::Instance->interstitialID = Fallback_Inter_Id;
        FallbackAds::Instance->rewardedID = Fallback_Rewarded_Id;
    }
}

void AdsManager::setUpAds() {
    // The order of the two tests matters. With advertising off, exchange is not reached and
    // adsSetUp stays false, so a later call can still do the setup.
    if (!GlobalConstant::AdsON || std::exchange(adsSetUp, true))
        return;
    logInfo("Mediation SDK initialized");
    // Revenue listeners go in before the first load, so that no paid impression is missed.
    for (const AdFormat format : {AdFormat::Interstitial, AdFormat::Banner, AdFormat::Rewarded, AdFormat::AppOpen})
        online().mediation->events(format).revenuePaid.listen(*this, AnalyticsManager::Revenue_ReportMediation);
    setUpInterstitial();
    setUpBanner();
    setUpRewardedAd();
    setUpAppOpenAd();
}

void AdsManager::setUpInterstitial() {
    auto& ad = online().mediation->events(AdFormat::Interstitial);
    ad.loaded.listen(*this, [this] { interstitialRetryAttempt = 0; });
    ad.loadFailed.listen(
        *this, [this](const std::string&) { retryLater(interstitialRetryAttempt, &AdsManager::LoadInterstitial); });
    ad.displayFailed.listen(*this, [this](const std::string& error) {
        logInfo("Interstitial failed to display with error code: {}", error);
        LoadInterstitial();
    });
    ad.hidden.listen(*this, [this] {
        logInfo("Interstitial dismissed");
        LoadInterstitial();
    });
    LoadInterstitial();
}

void AdsManager::setUpBanner() {
    online().mediation->createView(AdFormat::Banner, simpleBannerAdUnitId, AdPlace::TopLeft);
    auto& banner = online().mediation->events(AdFormat::Banner);
    banner.loaded.listen(*this, [this] {
        logInfo("Mediation banner is loaded{}", trueOrFalse(_isBannerReady));
        _isBannerReady = true;
    });
    banner.loadFailed.listen(*this, [this](const std::string&) { _isBannerReady = false; });
    banner.collapsed.listen(*this, [this] { _isBannerReady = false; });
}

void AdsManager::setUpRewardedAd() {
    auto& ad = online().mediation->events(AdFormat::Rewarded);
    ad.loaded.listen(*this, [this] {
        logInfo("Rewarded ad loaded");
        rewardedRetryAttempt = 0;
    });
    ad.loadFailed.listen(*this, [this](const std::string& error) {
        logInfo("Rewarded ad failed to load with error code: {}", error);
        retryLater(rewardedRetryAttempt, &AdsManager::LoadRewardedAd);
    });
    ad.displayFailed.listen(*this, [this](const std::string& error) {
        logInfo("Rewarded ad failed to display with error code: {}", error);
        LoadRewardedAd();
    });
    ad.displayed.listen(*this, [] { logInfo("Rewarded ad displayed"); });
    ad.clicked.listen(*this, [] { logInfo("Rewarded ad clicked"); });
    // The hidden listener below calls payReward too, so one ad can reach it twice.
    ad.rewardReceived.listen(*this, [this] {
        payReward();
        logInfo("Rewarded ad received reward");
    });
    ad.hidden.listen(*this, [this] {
        payReward();
        logInfo("Rewarded ad dismissed");
        LoadRewardedAd();
    });
    LoadRewardedAd();
}

// No load is started here directly: the listener loads the next ad once one is hidden, and
// ShowAppOpenAdIfReady is called at once.
void AdsManager::setUpAppOpenAd() {
    online().mediation->events(AdFormat::AppOpen).hidden.listen(*this, [this] {
        online().mediation->load(AdFormat::AppOpen, AppOpenAdUnitId);
    });
    ShowAppOpenAdIfReady();
}

// The attempt is a reference to the counter of one format and goes up before it is used, so the
// delays run 2, 4, 8 and so on, until a successful load sets the counter back to 0.
void AdsManager::retryLater(int& attempt, void (AdsManager::*load)()) {
    after(std::exp2(float(++attempt)), load);
}

} // namespace pantry
