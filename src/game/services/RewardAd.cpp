/*
 * Keeps the callback of a rewarded video in `pending` until ActionVideo passes it the outcome, so
 * a request has to come before its outcome.
 */
#include "game/services/RewardAd.h"

#include "engine/storage/Prefs.h"
#include "game/services/GlobalConstant.h"

namespace pantry {

void RewardAd::onFirstFrame() {
    if (!Instance)
        Instance = this;
}

void RewardAd::RewardedVideo(Callback<bool> result, std::string_view Placement) {
    if (!GlobalConstant::AdsON)
        return;
    pending = std::move(result);
    prefs().setString("RewardedAdPlacement", Placement);
}

void RewardAd::ActionVideo(bool value) {
    if (GlobalConstant::AdsON)
        pending(value);
}

} // namespace pantry
