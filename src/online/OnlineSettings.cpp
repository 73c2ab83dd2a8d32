/*
 * Turns the "online" section of the configuration into settings by looking up each key in a table
 * of readers. A reader is a lambda bound to one field: it checks the kind of the value, then
 * stores it. Nested objects have tables of their own, and the path grows with each level, as in
 * "online.mediation.units.banner". Keys that are left out keep their defaults. The first complaint
 * throws, so a caller never receives settings that are half read.
 */
#include "online/OnlineSettings.h"

#include "engine/device/Device.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace pantry {
namespace {

using nlohmann::json;

/// One value of the file, and the path that names it in a complaint. No complaint quotes a value: it may be a key.
struct Entry {
    // Refers into the parsed document, which must outlive the entry.
    const json& value;
    std::string path;

    using Readers = std::map<std::string, std::function<void(const Entry&)>>;

    void require(bool holds, std::string_view what) const {
        if (!holds)
            throw std::runtime_error(fmt::format("\"{}\" must be {}", path, what));
    }

    void readMembers(const Readers& readers) const {
        require(value.is_object(), "an object");
        for (const auto& [key, member] : value.items()) {
            const Entry entry{member, path + "." + key};
            if (!readers.contains(key))
                throw std::runtime_error(fmt::format("\"{}\" is not a setting", entry.path));
            readers.at(key)(entry);
        }
    }
};

// The parameter is itself a reference, so the lambda's capture refers to the field and stays valid
// after this function returns, for as long as the field lives.
auto flag(bool& target) {
    return [&](const Entry& entry) {
        entry.require(entry.value.is_boolean(), "true or false");
        target = entry.value;
    };
}

auto text(std::string& target) {
    return [&](const Entry& entry) {
        entry.require(entry.value.is_string(), "a text");
        target = entry.value;
    };
}

auto address(std::string& target) {
    return [&](const Entry& entry) {
        text(target)(entry);
        entry.require(target.empty() || Device::isWebAddress(target), "empty, or an http or https address");
    };
}

// Both ends are allowed: 0.1 and 120 pass, while 0 and 121 throw.
auto timeout(float& target) {
    return [&](const Entry& entry) {
        entry.require(entry.value.is_number() && entry.value >= 0.1 && entry.value <= 120, "from 0.1 to 120");
        target = entry.value;
    };
}

// A value that is not a string equals neither name, so it needs no check of its own.
auto platform(OnlineSettings::Platform& target) {
    return [&](const Entry& entry) {
        entry.require(entry.value == "android" || entry.value == "other", R"("android" or "other")");
        target = entry.value == "android" ? OnlineSettings::Platform::Android : OnlineSettings::Platform::Other;
    };
}

// Merges into the defaults instead of replacing them: {"show_ads": false} turns that entry into
// "false" and leaves "ShowAdsIos" at "true".
auto overrides(RemoteValues& target) {
    return [&](const Entry& entry) {
        entry.require(entry.value.is_object(), "an object");
        for (const auto& [key, value] : remoteValuesIn(entry.value))
            target[key] = value;
    };
}

auto units(AdUnits& target) {
    return [&](const Entry& entry) {
        entry.readMembers({{"interstitial", text(target.interstitial)},
                           {"rewarded", text(target.rewarded)},
                           {"appOpen", text(target.appOpen)},
                           {"banner", text(target.banner)},
                           {"rightBanner", text(target.rightBanner)},
                           {"rectangle", text(target.rectangle)}});
    };
}

auto network(AdNetworkSettings& target) {
    return [&](const Entry& entry) {
        entry.readMembers(
            {{"fill", flag(target.fill)}, {"units", units(target.units)}, {"testUnits", units(target.testUnits)}});
    };
}

} // namespace

// The fields are filled by position, so this order must match their declaration. The prefix
// "house" gives "house-interstitial", "house-rewarded" and so on.
AdUnits AdUnits::prefixed(const std::string& prefix) {
    return {prefix + "-interstitial", prefix + "-rewarded",     prefix + "-app-open",
            prefix + "-banner",       prefix + "-right-banner", prefix + "-rectangle"};
}

OnlineSettings OnlineSettings::fromJson(const json& section) {
    OnlineSettings settings;
    // `appVersion` has no reader, so a file that tries to set it is refused like one with an
    // unknown key. `platform` is qualified because the plain name means the member here.
    Entry{section, "online"}.readMembers({
        {"platform", pantry::platform(settings.platform)},
        {"offline", flag(settings.offline)},
        {"probeAddress", address(settings.probeAddress)},
        {"timeoutSeconds", timeout(settings.timeoutSeconds)},
        {"remoteAddress", address(settings.remoteAddress)},
        {"remoteValues", overrides(settings.remoteValues)},
        {"mediationKey", text(settings.mediationKey)},
        {"allowTestUnits", flag(settings.allowTestUnits)},
        {"mediation", network(settings.mediation)},
        {"fallback", network(settings.fallback)},
        {"askConsent", flag(settings.askConsent)},
        {"consentTestDevice", text(settings.consentTestDevice)},
    });
    return settings;
}

// `dump` writes true as "true" and 3 as "3", but would put quotes around a string, so strings are
// copied directly.
RemoteValues remoteValuesIn(const json& object) {
    RemoteValues values;
    for (const auto& [key, value] : object.items()) {
        if (value.is_string())
            values[key] = value.get<std::string>();
        else if (value.is_boolean() || value.is_number())
            values[key] = value.dump();
    }
    return values;
}

} // namespace pantry
