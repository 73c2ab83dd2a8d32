/*
 * Creates, shows and hides the three banners of the second network. Each Show method goes through
 * showOrRequest, which shows an existing view or calls the matching Request method; that builds
 * the view with createView, adds a paid listener and starts the load. Hiding keeps the view, so it
 * can be shown again without a new request. The unit ids are read from AdsManager at each request,
 * so it must exist by then.
 */
#include "game/services/AdsManager.h"
#include "game/services/FallbackAds.h"
#include "game/services/GlobalConstant.h"
#include "online/FallbackNetwork.h"
#include "online/Online.h"

namespace pantry {
namespace {

void hideView(const std::shared_ptr<AdView>& view) {
    if (view)
        view->setShown(false);
}

} // namespace

std::shared_ptr<AdView> FallbackAds::createView(AdFormat format, const std::string& unit, AdPlace place,
                                                Action onClosed) {
    // The view gets its listeners here but is not loaded yet. The caller starts the load once it
    // has added its paid listener, so that no event comes too early.
    auto view = online().fallback->createView(format, unit, place);
    view->loaded.listen(*this, [this] {
        PrintStatus("Banner ad loaded.");
        OnAdLoadedEvent.raise();
    });
    view->loadFailed.listen(*this, [this](const std::string& error) {
        PrintStatus("Banner ad failed to load with error: " + error);
        OnAdFailedToLoadEvent.raise();
    });
    view->impression.listen(*this, [] { PrintStatus("Banner ad recorded an impression."); });
    view->clicked.listen(*this, [] { PrintStatus("Banner ad recorded a click."); });
    view->opened.listen(*this, [this] {
        PrintStatus("Banner ad opening.");
        OnAdOpeningEvent.raise();
    });
    view->closed.listen(std::move(onClosed));
    view->closed.listen(*this, [this] { announceClosed("Banner"); });
    return view;
}

void FallbackAds::requestSideBanner(std::shared_ptr<AdView>& view, const std::string& unit, AdPlace place,
                                    Action onClosed) {
    PrintStatus("Requesting Banner ad.");
    // The field is filled before the load has finished, so a Show call in the meantime finds a
    // view and does not request a second one.
    view = createView(AdFormat::Banner, unit, place, std::move(onClosed));
    view->paid.listen(*this, [](const PaidValue& paid) {
        PrintStatus(fmt::format("Banner view paid {} {}.", paid.micros, paid.currency));
        reportRevenue(paid, "Banner");
    });
    view->load();
}

// When this banner is closed it requests its own replacement; the right one has no such callback.
void FallbackAds::RequestLeftBannerAd() {
    requestSideBanner(leftBanner, AdsManager::Insatance->Fallback_LeftBanner_Simple, AdPlace::TopCentre,
                      {*this, &FallbackAds::RequestLeftBannerAd});
}

void FallbackAds::RequestRightBannerAd() {
    requestSideBanner(rightBanner, AdsManager::Insatance->Fallback_RightBanner_Simple, AdPlace::TopLeft);
}

void FallbackAds::RequestRectBannerAd() {
    PrintStatus("Requesting RectBanner ad.");
    logInfo("RectbannerRequest");
    rectbannerID = AdsManager::Insatance->Fallback_Banner_Rec;
    // Does not go through requestSideBanner, as the format and the paid listener differ.
    rectBanner = createView(AdFormat::Rectangle, rectbannerID, AdPlace::BottomLeft);
    rectBanner->paid.listen(*this, [](const PaidValue& paid) { printPaid("Banner", paid); });
    rectBanner->load();
}

void FallbackAds::showOrRequest(const std::shared_ptr<AdView>& view, void (FallbackAds::*request)()) {
    if (!GlobalConstant::AdsON)
        return;
    if (view)
        view->setShown(true);
    else
        (this->*request)();
}

void FallbackAds::ShowLeftBanner() {
    showOrRequest(leftBanner, &FallbackAds::RequestLeftBannerAd);
}

void FallbackAds::ShowRightBanner() {
    showOrRequest(rightBanner, &FallbackAds::RequestRightBannerAd);
}

void FallbackAds::ShowRecBanner() {
    showOrRequest(rectBanner, &FallbackAds::RequestRectBannerAd);
}

void FallbackAds::HideLeftBanner() {
    hideView(leftBanner);
}

void FallbackAds::HideRightBanner() {
    hideView(rightBanner);
}

void FallbackAds::HideRecBanner() {
    hideView(rectBanner);
}

// After this, ShowRecBanner finds no view and requests a new one, whereas HideRecBanner keeps the
// view.
void FallbackAds::DestroyRectBannerAd() {
    rectBanner.reset();
}

} // namespace pantry
