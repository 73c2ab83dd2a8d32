#pragma once

#include "engine/core/Event.h"

#include <string_view>

namespace pantry {

enum class DependencyStatus { Available, UpdateRequired, ComponentMissing };
enum class TaskState { Completed, Faulted, Cancelled };

struct FetchInfo {
    enum class Outcome { Pending, Succeeded, Throttled, Error, OtherFailure };

    Outcome outcome = Outcome::Pending;
    /// Both are dates and times to show in the log.
    std::string fetchTime;
    std::string throttledUntil;
};

/// Values that can be changed without a new release of the game.
class RemoteConfig {
public:
    virtual ~RemoteConfig() = default;

    /// Calls `continuation` on a worker thread. It must be brief, and must touch no object of the game.
    virtual void checkDependencies(std::function<void(DependencyStatus)> continuation) = 0;
    /// Always fetches afresh. Any thread may call it; `onComplete` runs on the main one.
    virtual void fetch(Callback<TaskState> onComplete) = 0;
    virtual FetchInfo lastFetch() const = 0;
    /// Puts the fetched values to use, and tells whether they differ from the ones before.
    virtual void activate(Callback<bool> onComplete) = 0;

    /// A missing key reads as false, or as empty.
    virtual bool flag(std::string_view key) const = 0;
    virtual std::string text(std::string_view key) const = 0;
};

} // namespace pantry
