/*
 * Shows ads through the mediation network and falls back on `FallbackAds` for interstitial and
 * rewarded ones. A request shows a ready ad, or else loads one for a later request and tries the
 * fallback at once. A reward waits in `action` until `payReward` runs it. Banners and rectangles
 * are views that are shown and hidden by unit id, with flags here for the state last asked for.
 * The free functions at the end serve callers that cannot be sure an `AdsManager` exists.
 */
#include "game/services/AdsManager.h"

#include "game/services/AnalyticsManager.h"
#include "game/services/FallbackAds.h"
#include "game/services/GlobalConstant.h"
#include "online/MediationNetwork.h"
#include "online/Online.h"

namespace pantry {
namespace {

MediationNetwork& network() {
    // Dereferenced without a check, so the mediation network must exist before any call here that
    // reaches it.
    return *online().mediation;
}

/// Shows an ad after which the resume is not to bring an app-open ad.
void showFullScreen(AdFormat format, const std::string& unit) {
    // Set before the ad is shown, so that the mark is in place by the time the game is left and
    // resumed.
    if (FallbackAds::Instance)
        FallbackAds::Instance->isInterstialAdPresent = true;
    network().show(format, unit);
}

} // namespace

void AdsManager::ShowInterstitial(std::string_view /*placement*/) {
    if (!GlobalConstant::AdsON)
        return;
    if (network().isReady(AdFormat::Interstitial, InterstitialAdUnitId)) {
        showFullScreen(AdFormat::Interstitial, InterstitialAdUnitId);
        reportEvent("beta_ad_Mediation_Interstitial");
        return;
    }
    // Nothing was ready: this load serves a later call, while the fallback is asked to fill the
    // present one.
    LoadInterstitial();
    reportEvent("beta_ad_Mediation_Inters_Failed");
    if (FallbackAds::Instance)
        FallbackAds::Instance->ShowInterstitial();
}

void AdsManager::ShowRewardedAd(Action ac) {
    if (!GlobalConstant::AdsON)
        return;
    // Replaces the reward of an earlier call. With ads off the function has returned by now, and
    // `ac` is dropped without running.
    action = std::move(ac);
    if (network().isReady(AdFormat::Rewarded, RewardedAdUnitId)) {
        // Cleared for each mediation ad, so that `payReward` can pay once for this one.
        rewardPaid = false;
        showFullScreen(AdFormat::Rewarded, RewardedAdUnitId);
        reportEvent("beta_ad_Mediation_Rewarded");
        return;
    }
    LoadRewardedAd();
    reportEvent("beta_ad_Mediation_Reward_Failed");
    if (FallbackAds::Instance)
        FallbackAds::Instance->ShowRewardedFallback();
}

void AdsManager::payReward() {
    // The flag is set before the reward runs, so a second call for the same ad, even from inside
    // `action`, pays nothing.
    if (!std::exchange(rewardPaid, true))
        action();
}

void AdsManager::ShowAppOpenAdIfReady() {
    if (!GlobalConstant::AdsON)
        return;
    // Shown without `showFullScreen`, so the fallback's mark stays as it was. There is no fallback
    // here: an ad that is not ready is loaded for a later call.
    if (network().isReady(AdFormat::AppOpen, AppOpenAdUnitId))
        network().show(AdFormat::AppOpen, AppOpenAdUnitId);
    else
        network().load(AdFormat::AppOpen, AppOpenAdUnitId);
}

void AdsManager::LoadInterstitial() {
    network().load(AdFormat::Interstitial, InterstitialAdUnitId);
}

void AdsManager::LoadRewardedAd() {
    network().load(AdFormat::Rewarded, RewardedAdUnitId);
}

void AdsManager::ShowBanner() {
    _isBannerShowing = true;
    network().setViewShown(AdFormat::Banner, simpleBannerAdUnitId, true);
}

void AdsManager::HideBanner() {
    // Hiding clears the ready flag too, so `IsBannerAdAvailable` answers false afterwards.
    _isBannerReady = _isBannerShowing = false;
    network().setViewShown(AdFormat::Banner, simpleBannerAdUnitId, false);
}

void AdsManager::ToggleBannerVisibility() {
    if (!GlobalConstant::AdsON)
        return;
    _isBannerShowing = !_isBannerShowing;
    network().setViewShown(AdFormat::Banner, simpleBannerAdUnitId, _isBannerShowing);
}

void AdsManager::DestroyBanner() {
    _isBannerReady = _isBannerShowing = false;
    // Unlike hiding, this gives up the view itself.
    network().destroyView(AdFormat::Banner, simpleBannerAdUnitId);
}

void AdsManager::InitializeMRecAds() {
    network().createView(AdFormat::Rectangle, MRecAdUnitId, AdPlace::BottomLeft);
}

void AdsManager::ToggleMRecVisibility() {
    isMRecShowing = !isMRecShowing;
    network().setViewShown(AdFormat::Rectangle, MRecAdUnitId, isMRecShowing);
}

void AdsManager::ShowMREC() {
    network().setViewShown(AdFormat::Rectangle, MRecAdUnitId, true);
}

void AdsManager::HideMREC() {
    network().setViewShown(AdFormat::Rectangle, MRecAdUnitId, false);
}

void showInterstitial() {
    if (AdsManager::Insatance)
        AdsManager::Insatance->ShowInterstitial();
}

void showRewardedAd(Action reward) {
    // With no manager the reward is dropped and never runs, so callers must not count on it being
    // called.
    if (AdsManager::Insatance)
        AdsManager::Insatance->ShowRewardedAd(std::move(reward));
}

} // namespace pantry
