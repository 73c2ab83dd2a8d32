#pragma once

#include "engine/core/Component.h"

namespace pantry {

struct AdUnits;

/// The game's one door to advertising. It drives the mediation network, and turns to `FallbackAds` when that has
/// nothing ready.
class AdsManager : public Component {
public:
    static inline Ref<AdsManager> Insatance;

    std::string MediationSdkKey;
    std::string simpleBannerAdUnitId, InterstitialAdUnitId, RewardedAdUnitId, AppOpenAdUnitId, MRecAdUnitId;
    std::string Fallback_Inter_Id, Fallback_Rewarded_Id, Fallback_AppOpen_Id;
    std::string Fallback_LeftBanner_Simple, Fallback_RightBanner_Simple, Fallback_Banner_Rec;
    /// Allows test units, in the version that the remote configuration names.
    bool isTestAd = false;
    /// The reward of the latest `ShowRewardedAd`.
    Action action;

    /// Fills in the unit ids above, all but `MRecAdUnitId`.
    void useUnits(const AdUnits& mediation, const AdUnits& fallback);

    void onCreate() override;
    /// Runs after every successful fetch of the remote configuration.
    void Init();

    void ShowInterstitial(std::string_view placement = "Mediation_Interstitial");
    /// `ac` runs once if an ad is shown, even one that is closed early, and never otherwise.
    void ShowRewardedAd(Action ac);
    void ShowAppOpenAdIfReady();
    void LoadInterstitial();
    void LoadRewardedAd();

    void ShowBanner();
    void HideBanner();
    void ToggleBannerVisibility();
    void DestroyBanner();
    bool IsBannerAdAvailable() const { return _isBannerReady; }

    void InitializeMRecAds();
    void ToggleMRecVisibility();
    void ShowMREC();
    void HideMREC();

private:
    void PostInit();
    void setUpAds();
    void setUpInterstitial();
    void setUpBanner();
    void setUpRewardedAd();
    void setUpAppOpenAd();
    void retryLater(int& attempt, void (AdsManager::*load)());
    void payReward();

    bool listening = false;
    bool sdkInitialised = false;
    bool adsSetUp = false;
    bool rewardPaid = false;
    bool _isBannerShowing = false;
    bool _isBannerReady = false;
    bool isMRecShowing = false;
    /// Failed loads in a row.
    int interstitialRetryAttempt = 0;
    int rewardedRetryAttempt = 0;
};

/// Both do nothing while there is no `AdsManager`.
void showInterstitial();
void showRewardedAd(Action reward);

} // namespace pantry
