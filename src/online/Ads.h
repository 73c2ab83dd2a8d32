#pragma once

#include <cstdint>
#include <optional>
#include <string>

// The words that both ad networks and the screen share.
namespace pantry {

enum class AdFormat { Interstitial, Rewarded, RewardedInterstitial, AppOpen, Banner, Rectangle };
enum class AdPlace { TopLeft, TopCentre, BottomLeft };

const char* nameOf(AdFormat format);

constexpr bool givesReward(AdFormat format) {
    return format == AdFormat::Rewarded || format == AdFormat::RewardedInterstitial;
}

/// What went wrong, if anything did.
using Failure = std::optional<std::string>;

/// An impression, as the mediation network reports it.
struct AdInfo {
    std::string networkName;
    std::string adUnitId;
    std::string format;
    double revenue = 0; ///< US dollars.

    std::string text() const;
};

/// What an impression of the fallback network earned.
struct PaidValue {
    std::int64_t micros = 0; ///< Millionths of the currency's unit.
    std::string currency = "USD";
};

} // namespace pantry
