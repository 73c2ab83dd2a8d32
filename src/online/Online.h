#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Service.h"
#include "online/OnlineSettings.h"

#include <filesystem>
#include <memory>

namespace pantry {

class AdStage;
class Consent;
class DesignAnalytics;
class Dispatcher;
class EventAnalytics;
class FallbackNetwork;
class MediationNetwork;
class Presenter;
class RemoteConfig;
class Web;

/// Every outside service, each behind an interface. It starts with the game's own providers, which need no account
/// and no network; put another in the place of any before the first scene loads. Make it after the engine.
class Online : public Service<Online> {
    // First, so that they outlive the providers.
    std::unique_ptr<Dispatcher> dispatcher;
    std::unique_ptr<AdStage> stage;

public:
    static constexpr const char* eventsFile = "analytics-events.jsonl";
    static constexpr const char* designFile = "analytics-design.jsonl";

    /// With no folder, analytics events are not kept.
    Online(OnlineSettings chosen, const std::filesystem::path& analyticsFolder);
    ~Online();

    const OnlineSettings settings;
    /// Set by the scene. Without one no ad or form can be shown.
    Ref<Presenter> presenter;

    std::unique_ptr<Web> web;
    std::unique_ptr<RemoteConfig> remoteConfig;
    std::unique_ptr<MediationNetwork> mediation;
    std::unique_ptr<FallbackNetwork> fallback;
    std::unique_ptr<Consent> consent;
    std::unique_ptr<EventAnalytics> eventAnalytics;
    std::unique_ptr<DesignAnalytics> designAnalytics;

    void toast(const std::string& message) const;
};

inline Online& online() {
    return Online::current();
}

} // namespace pantry
