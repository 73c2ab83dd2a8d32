#pragma once

#include <nlohmann/json_fwd.hpp>

#include <map>
#include <string>

namespace pantry {

/// Every value as a text: a switch is "true" or "false".
using RemoteValues = std::map<std::string, std::string, std::less<>>;

/// The ids by which a network knows the game's ads.
struct AdUnits {
    std::string interstitial, rewarded, appOpen, banner, rightBanner, rectangle;

    static AdUnits prefixed(const std::string& prefix);
};

struct AdNetworkSettings {
    /// Without fill every load fails.
    bool fill = true;
    AdUnits units, testUnits;
};

/// The "online" section of the configuration file, which docs/config.example.json explains.
/// With these defaults advertising is on and nothing leaves the machine.
struct OnlineSettings {
    enum class Platform { Android, Other };

    /// Throws a line that names the first key that is unknown or has a value of the wrong kind.
    static OnlineSettings fromJson(const nlohmann::json& section);

    /// Decides which keys of the remote configuration are read.
    Platform platform = Platform::Android;
    /// Behaves as a device with no network does.
    bool offline = false;
    std::string probeAddress;
    float timeoutSeconds = 10;

    /// Where to fetch the remote configuration. While it is empty a fetch gives `remoteValues`.
    std::string remoteAddress;
    RemoteValues remoteValues{{"show_ads", "true"}, {"ShowAdsIos", "true"}};

    std::string mediationKey;
    bool allowTestUnits = false;
    AdNetworkSettings mediation{.units = AdUnits::prefixed("house"), .testUnits = AdUnits::prefixed("house-test")};
    AdNetworkSettings fallback{.units = AdUnits::prefixed("spare"), .testUnits = AdUnits::prefixed("spare-test")};

    /// Off, the form is never shown and statistics are kept.
    bool askConsent = true;
    std::string consentTestDevice;

    /// Of the running game; the application fills it in.
    std::string appVersion;
};

/// The switches, numbers and texts of a JSON object. Anything else in it is passed over.
RemoteValues remoteValuesIn(const nlohmann::json& object);

} // namespace pantry
