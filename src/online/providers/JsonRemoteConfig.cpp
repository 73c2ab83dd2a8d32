/*
 * Fetches named settings and serves them in two steps. `fetch` asks the `Web` and leaves accepted
 * values in `fetched`, while lookups read `active`, which changes only when `activate` copies the
 * one into the other. `accept` judges a reply and fills in `info`. A throttled reply also sets
 * `restUntil`, and until the clock passes it `fetch` fails without asking the `Web`.
 */
#include "engine/core/GameClock.h"
#include "engine/core/Log.h"
#include "online/providers/Dispatcher.h"
#include "online/providers/Providers.h"

#include <fmt/chrono.h>
#include <nlohmann/json.hpp>

namespace pantry {
namespace {

constexpr int tooManyRequests = 429;
/// How long to keep away after throttling, in seconds: if the server does not say, and whatever it says.
constexpr long usualRest = 60, longestRest = 3600;

std::string timeIn(long seconds) {
    return fmt::format("{:%F %T} UTC", fmt::gmtime(std::time(nullptr) + seconds));
}

class JsonRemoteConfig final : public RemoteConfig {
public:
    JsonRemoteConfig(const OnlineSettings& settings, Dispatcher& dispatcher, Web& web)
        : settings(settings), dispatcher(dispatcher), web(web) {}

    void checkDependencies(std::function<void(DependencyStatus)> continuation) override {
        dispatcher.onWorker([continuation] { continuation(DependencyStatus::Available); });
    }

    void fetch(Callback<TaskState> onComplete) override {
        // A fetch refused during the rest leaves `info` alone, so `lastFetch` still describes the
        // last reply that arrived.
        dispatcher.post([this, onComplete] {
            if (gameClock().realNow < restUntil)
                onComplete(TaskState::Faulted);
            else
                web.get(settings.remoteAddress, [this, onComplete](const WebReply& reply) {
                    info.outcome = accept(reply);
                    onComplete(info.outcome == Outcome::Succeeded ? TaskState::Completed : TaskState::Faulted);
                });
        });
    }

    FetchInfo lastFetch() const override { return info; }

    void activate(Callback<bool> onComplete) override {
        // `std::exchange` returns the values that were active before, so this is true only if some
        // value differs. A second activation with no fetch between them reports false.
        const bool changed = std::exchange(active, fetched) != fetched;
        dispatcher.after(0, [=] { onComplete(changed); });
    }

    // The match is exact: "TRUE" and "yes" are false, and so is a missing key, whose text is
    // empty.
    bool flag(std::string_view key) const override {
        const std::string value = text(key);
        return value == "true" || value == "1";
    }

    std::string text(std::string_view key) const override {
        const auto found = active.find(key);
        return found == active.end() ? std::string() : found->second;
    }

private:
    using Outcome = FetchInfo::Outcome;

    Outcome accept(const WebReply& reply) {
        if (reply.status == tooManyRequests) {
            // No wait given (0) rests 60 seconds, 120 rests 120, and 7200 is cut to 3600.
            const long rest = reply.retryAfter > 0 ? std::min(reply.retryAfter, longestRest) : usualRest;
            restUntil = gameClock().realNow + double(rest);
            info.throttledUntil = timeIn(rest);
            return Outcome::Throttled;
        }
        if (!reply.isOk())
            return fail(reply.error.empty() ? fmt::format("status {}", reply.status) : reply.error);

        // This comes before parsing, because with no address the `Web` answers status 200 with an
        // empty body, which would be refused as JSON.
        if (settings.remoteAddress.empty()) {
            fetched = settings.remoteValues;
        } else {
            // The `false` turns exceptions off: malformed text gives a discarded value, which is
            // not an object, so it fails just as a valid array does. `fetched` then keeps its
            // earlier values.
            const auto document = nlohmann::json::parse(reply.body, nullptr, false);
            if (!document.is_object())
                return fail("the reply is not a JSON object");
            fetched = remoteValuesIn(document);
        }
        info.fetchTime = timeIn(0);
        return Outcome::Succeeded;
    }

    static Outcome fail(std::string_view reason) {
        logWarning("The remote configuration could not be fetched: {}.", reason);
        return Outcome::Error;
    }

    const OnlineSettings& settings;
    Dispatcher& dispatcher;
    Web& web;
    FetchInfo info;
    double restUntil = 0;
    RemoteValues fetched, active;
};

} // namespace

std::unique_ptr<RemoteConfig> makeJsonRemoteConfig(const OnlineSettings& settings, Dispatcher& dispatcher, Web& web) {
    return std::make_unique<JsonRemoteConfig>(settings, dispatcher, web);
}

} // namespace pantry
