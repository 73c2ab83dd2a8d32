#pragma once

#include "engine/core/Component.h"
#include "online/Ads.h"

#include <memory>

namespace pantry {

class AdView;
class LoadedAd;

/// Keeps ads of the second network loaded, for when `AdsManager` has none ready. It also asks for an app-open ad when
/// the player comes back to the game. One exists for a whole run.
class FallbackAds : public Component {
public:
    enum class AppState { Background, Foreground };

    static inline Ref<FallbackAds> Instance;
    /// Seconds for which a loaded app-open ad is meant to stay fresh.
    static constexpr std::int64_t APPOPEN_TIMEOUT = std::int64_t(4) * 60 * 60;

    std::string interstitialID, rewardedID, appOpenID, rectbannerID;
    /// A full-screen ad is the reason for the next resume.
    bool isInterstialAdPresent = false;
    bool isFallbackInitialized = false;
    std::int64_t appOpenExpireTime = 0; ///< Seconds since 1970 began.
    Event<> OnAdLoadedEvent, OnAdFailedToLoadEvent, OnAdOpeningEvent, OnAdClosedEvent;

    void onCreate() override;
    void onFirstFrame() override;
    void onResume() override;

    void RequestAndLoadInterstitialAd();
    void ShowInterstitial();
    void DestroyInterstitialAd();

    void RequestAndLoadRewardedAd();
    /// Its reward is `AdsManager::action`, paid when the ad closes.
    void ShowRewardedFallback();

    void RequestAndLoadAppOpenAd();
    bool IsAppOpenAdAvailable() const;
    void ShowAppOpenAd();

    void RequestAndLoadRewardedInterstitialAd();
    void ShowRewardedInterstitialAd(Action ac);

    void RequestLeftBannerAd();
    void RequestRightBannerAd();
    void RequestRectBannerAd();
    void ShowLeftBanner();
    void ShowRightBanner();
    void ShowRecBanner();
    void HideLeftBanner();
    void HideRightBanner();
    void HideRecBanner();
    void DestroyRectBannerAd();

    void OpenAdInspector();
    void LoadConsentScene();
    void OnAppStateChanged(AppState state);
    static void PrintStatus(const std::string& message);

private:
    struct Kind;

    Routine loadFirstAds();
    /// Loads an ad into `held` and gives it the listeners that all kinds have; `onLoaded` adds the rest.
    void load(const Kind& kind, const std::string& unit, std::shared_ptr<LoadedAd>& held,
              std::function<void(LoadedAd&)> onLoaded);
    void announceClosed(std::string_view kind);
    std::shared_ptr<AdView> createView(AdFormat format, const std::string& unit, AdPlace place, Action onClosed = {});
    void requestSideBanner(std::shared_ptr<AdView>& view, const std::string& unit, AdPlace place, Action onClosed = {});
    void showOrRequest(const std::shared_ptr<AdView>& view, void (FallbackAds::*request)());
    static void reportRevenue(const PaidValue& paid, const std::string& adType);
    static void printPaid(std::string_view kind, const PaidValue& paid);

    std::shared_ptr<LoadedAd> interstitialAd, rewardedAd, appOpenAd, rewardedInterstitialAd;
    std::shared_ptr<AdView> leftBanner, rightBanner, rectBanner;
};

} // namespace pantry
