/*
 * Puts ad formats and impressions into words.
 */
#include "online/Ads.h"

#include <fmt/format.h>

namespace pantry {

const char* nameOf(AdFormat format) {
    // Follows the order of AdFormat; at() throws for a value past Rectangle.
    constexpr std::array names{"interstitial", "rewarded", "rewarded interstitial", "app-open", "banner", "rectangle"};
    return names.at(std::size_t(format));
}

std::string AdInfo::text() const {
    return fmt::format("[{} {} from {}, revenue {}]", format, adUnitId, networkName, revenue);
}

} // namespace pantry
