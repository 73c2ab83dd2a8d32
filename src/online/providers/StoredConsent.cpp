/*
 * Asks the player once whether statistics may be gathered and keeps the answer in the preferences.
 * `StoredConsent` reports the status and hands out a `QuestionForm`, which puts the question
 * through the presenter and stores the reply. Both classes and `statisticsAllowed` share the one
 * stored key, so an answer counts at once for all of them.
 */
#include "engine/storage/Prefs.h"
#include "online/Presenter.h"
#include "online/providers/Dispatcher.h"
#include "online/providers/Providers.h"

namespace pantry {
namespace {

/// 1 or 0; missing until the player has answered.
constexpr std::string_view answerKey = "StatisticsAllowed";

/// Game time stands still while it waits for its answer.
class QuestionForm final : public ConsentForm {
public:
    explicit QuestionForm(const Ref<Presenter>& presenter) : presenter(presenter) {}

    void show(Callback<const Failure&> onClosed) override {
        // The form holds a reference to the caller's `Ref`, so this tests the presenter as it is
        // now, not as it was when the form was loaded.
        if (!presenter)
            return onClosed("there is no screen for the consent form");
        // Holds are counted: each one added here is taken off by one answer, and without that
        // answer game time would stay stopped.
        ++gameClock().holds;
        presenter->askConsent({*presenter, [onClosed](bool allowed) {
                                   // Stored before `onClosed` runs, so a callback that asks for
                                   // the status already sees the answer.
                                   prefs().setInt(answerKey, allowed);
                                   --gameClock().holds;
                                   onClosed(std::nullopt);
                               }});
    }

private:
    const Ref<Presenter>& presenter;
};

class StoredConsent final : public Consent {
public:
    StoredConsent(const OnlineSettings& settings, Dispatcher& dispatcher, const Ref<Presenter>& presenter)
        : settings(settings), dispatcher(dispatcher), presenter(presenter) {}

    void update(const ConsentRequest& /*request*/, Callback<const Failure&> onUpdated) override {
        dispatcher.after(0, [this, onUpdated] {
            updated = true;
            onUpdated(std::nullopt);
        });
    }

    ConsentStatus status() const override {
        if (!updated)
            return ConsentStatus::Unknown;
        // A stored answer wins even if the settings no longer ask for one.
        if (prefs().has(answerKey))
            return ConsentStatus::Obtained;
        return settings.askConsent ? ConsentStatus::Required : ConsentStatus::NotRequired;
    }

    // Still true after an answer, so the player can be asked again.
    bool isFormAvailable() const override { return updated && settings.askConsent; }

    void loadForm(FormResult onLoaded) override {
        dispatcher.after(0, [this, onLoaded] { onLoaded(std::make_shared<QuestionForm>(presenter), std::nullopt); });
    }

    void reset() override { prefs().remove(answerKey); }

private:
    const OnlineSettings& settings;
    Dispatcher& dispatcher;
    const Ref<Presenter>& presenter;
    bool updated = false;
};

} // namespace

std::unique_ptr<Consent> makeStoredConsent(const OnlineSettings& settings, Dispatcher& dispatcher,
                                           const Ref<Presenter>& presenter) {
    return std::make_unique<StoredConsent>(settings, dispatcher, presenter);
}

// Needs no `update` first, unlike `status`.
std::optional<bool> statisticsAllowed(const OnlineSettings& settings) {
    if (prefs().has(answerKey))
        return prefs().getInt(answerKey) == 1;
    return settings.askConsent ? std::nullopt : std::optional(true);
}

} // namespace pantry
