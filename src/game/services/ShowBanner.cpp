/*
 * Asks for the banner on enable only once the fallback ads are initialized; on disable the
 * manager's existence is enough.
 */
#include "game/services/ShowBanner.h"

#include "game/services/AdsManager.h"
#include "game/services/FallbackAds.h"

namespace pantry {

void ShowBanner::onEnable() {
    if (AdsManager::Insatance && FallbackAds::Instance && FallbackAds::Instance->isFallbackInitialized)
        AdsManager::Insatance->ShowBanner();
}

void ShowBanner::onDisable() {
    if (AdsManager::Insatance)
        AdsManager::Insatance->ShowBanner();
}

} // namespace pantry
