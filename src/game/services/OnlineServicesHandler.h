#pragma once

#include "engine/core/Component.h"

namespace pantry {

class RemoteConfig;
enum class TaskState;

/// Fetches the remote configuration whenever it is enabled with a network, and then starts the advertising.
/// It also sends simple events to the first analytics service, if the last probe reached the internet.
class OnlineServicesHandler : public Component {
public:
    static inline Ref<OnlineServicesHandler> instance;

    /// The answer of the last probe that completed.
    bool NetworkService = false;

    void onCreate() override;
    void onEnable() override;

    /// Starts a probe, and answers at once with the result of an earlier one.
    bool CheckInternet();
    Routine CheckInternetConnection(Callback<bool> callback);
    /// Static, because it is called on a worker thread, where the handler may already be gone.
    static void FetchDataAsync(RemoteConfig& service, Callback<TaskState> onComplete);
    void GetRemoteData();

    void LogSimple(const std::string& message);
    void logLevelStarted(const std::string& Mode);
    void logLevelStarted(const std::string& Mode, const std::string& levelNo);
    void logLevelCompleted(const std::string& levelNo);
    void logLevelCompleted(const std::string& Mode, const std::string& levelNo);
    void logLevelFailed(int levelNo);
    void logLevelFailed(const std::string& Mode, const std::string& levelNo);

private:
    void FetchComplete(TaskState task);
    void send(const std::string& event, const std::string& consoleLine);
};

} // namespace pantry
