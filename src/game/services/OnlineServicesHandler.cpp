/*
 * Fetches the remote configuration, passes its values to the ads and sends game events to
 * analytics. With a network, onEnable starts a chain: dependency check, fetch, FetchComplete,
 * activation, GetRemoteData and at last AdsManager::Init. A failed check or fetch ends the chain
 * and leaves GlobalConstant as it was. The log methods all go through send, which depends on the
 * last known result of the connection check.
 */
#include "game/services/OnlineServicesHandler.h"

#include "engine/core/NumberText.h"
#include "game/services/AdsManager.h"
#include "game/services/GlobalConstant.h"
#include "online/Analytics.h"
#include "online/Online.h"
#include "online/RemoteConfig.h"
#include "online/Web.h"

namespace pantry {
namespace {

const char* nameOf(DependencyStatus status) {
    // Meant for a status other than Available; whatever is not UpdateRequired reads as a missing
    // component.
    return status == DependencyStatus::UpdateRequired ? "an update is required" : "a component is missing";
}

const char* lineFor(TaskState task) {
    return task == TaskState::Cancelled ? "Fetch canceled."
           : task == TaskState::Faulted ? "Fetch encountered an error."
                                        : "Fetch completed successfully!";
}

} // namespace

void OnlineServicesHandler::onCreate() {
    instance = this;
}

void OnlineServicesHandler::onEnable() {
    Online& services = online();
    if (services.web->isNetworkReachable()) {
        // The lambda below does not capture this component itself; the callback carries it and is
        // copied in.
        const Callback<TaskState> onFetched{*this, &OnlineServicesHandler::FetchComplete};
        services.remoteConfig->checkDependencies([&services, onFetched](DependencyStatus status) {
            if (status != DependencyStatus::Available)
                return logError("The online services cannot start: {}.", nameOf(status));
            services.eventAnalytics->enableCollection();
            FetchDataAsync(*services.remoteConfig, onFetched);
        });
    }
    CheckInternet();
}

void OnlineServicesHandler::FetchDataAsync(RemoteConfig& service, Callback<TaskState> onComplete) {
    logInfo("Fetching data...");
    service.fetch(std::move(onComplete));
}

void OnlineServicesHandler::FetchComplete(TaskState task) {
    logInfo("{}", lineFor(task));
    // The task only picks the log line. What happens next depends on lastFetch, and only Succeeded
    // leads on to activation.
    const FetchInfo info = online().remoteConfig->lastFetch();
    switch (info.outcome) {
    case FetchInfo::Outcome::Succeeded:
        // The info is copied, since activation may finish after this method has returned.
        return online().remoteConfig->activate({*this, [this, info](bool /*changed*/) {
                                                    logInfo("Remote data loaded and ready (last fetch time {}).",
                                                            info.fetchTime);
                                                    GetRemoteData();
                                                }});
    case FetchInfo::Outcome::Throttled: return logInfo("Fetch throttled until {}", info.throttledUntil);
    case FetchInfo::Outcome::Error: return logInfo("Fetch failed for unknown reason");
    case FetchInfo::Outcome::Pending: return logInfo("Latest Fetch call still pending.");
    case FetchInfo::Outcome::OtherFailure: return;
    }
}

void OnlineServicesHandler::GetRemoteData() {
    logInfo("Current Data:");
    const RemoteConfig& remote = *online().remoteConfig;
    // The key of the switch differs by platform. Version is set on Android alone; elsewhere it
    // keeps the value it had.
    if (online().settings.platform == OnlineSettings::Platform::Android) {
        GlobalConstant::AdsON = remote.flag("show_ads");
        GlobalConstant::Version = remote.text("VersionInTest");
    } else {
        GlobalConstant::AdsON = remote.flag("ShowAdsIos");
    }
    logInfo("AdsON: {}", trueOrFalse(GlobalConstant::AdsON));
    // Comes last, as Init compares Version and the setup it leads to reads AdsON.
    if (AdsManager::Insatance)
        AdsManager::Insatance->Init();
}

bool OnlineServicesHandler::CheckInternet() {
    // The reply normally arrives later, so the value returned is that of an earlier check, and
    // this check serves a later caller.
    start(CheckInternetConnection({*this, [this](bool reached) { NetworkService = reached; }}));
    return NetworkService;
}

Routine OnlineServicesHandler::CheckInternetConnection(Callback<bool> callback) {
    // Shared, because the reply may come after this routine has been ended.
    const auto reached = std::make_shared<std::optional<bool>>();
    online().web->get(online().settings.probeAddress, [reached](const WebReply& reply) { *reached = reply.isOk(); });
    // The optional is empty until the reply comes, which keeps a missing reply apart from a failed
    // one.
    co_await until([reached] { return reached->has_value(); });
    callback(*reached == true);
}

// Without a connection the event is dropped, not queued. An exception from the service is logged
// and goes no further, so callers need not handle it.
void OnlineServicesHandler::send(const std::string& event, const std::string& consoleLine) {
    if (!CheckInternet())
        return;
    try {
        online().eventAnalytics->logEvent(event, {});
        logInfo("Analytics: {}", consoleLine);
    } catch (const std::exception& failure) {
        logInfo("Analytics: Error in Analytics: {}", failure.what());
    }
}

void OnlineServicesHandler::LogSimple(const std::string& message) {
    send(message, "Message" + message);
}

void OnlineServicesHandler::logLevelStarted(const std::string& Mode) {
    send("Mode_started_" + Mode, "level_started" + Mode);
}

// The parts are joined without a separator: mode "Easy" and level "3" give the event
// "Mode_started_Easylevel_started_3" and a log line ending in "level_startedEasy_3".
void OnlineServicesHandler::logLevelStarted(const std::string& Mode, const std::string& levelNo) {
    send("Mode_started_" + Mode + "level_started_" + levelNo, "level_started" + Mode + "_" + levelNo);
}

void OnlineServicesHandler::logLevelCompleted(const std::string& levelNo) {
    send("Level_completed_" + levelNo, "level_completed_" + levelNo);
}

void OnlineServicesHandler::logLevelCompleted(const std::string& Mode, const std::string& levelNo) {
    send("Mode_completed_" + Mode + "Level_completed_" + levelNo, "level_completed_" + Mode + "_" + levelNo);
}

void OnlineServicesHandler::logLevelFailed(int levelNo) {
    // One string serves as event and log text: level 7 gives "level_failed_7".
    const std::string event = "level_failed_" + std::to_string(levelNo);
    send(event, event);
}

void OnlineServicesHandler::logLevelFailed(const std::string& Mode, const std::string& levelNo) {
    send("Mode_Failed_" + Mode + "Level_Failed_" + levelNo, "level_Failed_" + Mode + "_" + levelNo);
}

} // namespace pantry
