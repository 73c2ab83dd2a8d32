#pragma once

#include "engine/core/System.h"
#include "online/Presenter.h"

namespace pantry {

/// Real seconds that a house network takes to start. They outlast the three frames that the built-in remote
/// configuration takes, however slow those are, so the fallback finds advertising already switched on.
inline constexpr float adStartSeconds = 0.35f;
/// A load outlasts the frame in which an app-open ad closes, or the resume that follows would find the next one ready.
inline constexpr float adLoadSeconds = 0.5f;
inline constexpr const char* noFill = "no fill";

/// The screen as the two house networks share it. One full-screen ad shows at a time; behind it game time stands
/// still, and the game is paused and resumed as for a trip to another application.
class AdStage final : public System, public Tracked {
public:
    struct Showing {
        AdFormat format;
        /// On closing a rewarded ad whose countdown had run out, before the game resumes.
        std::function<void()> onEarned;
        /// After the game has resumed.
        std::function<void()> onClosed;
    };

    explicit AdStage(const Ref<Presenter>& presenter) : presenter(presenter) {}

    bool isFree() const { return presenter && !current && !inspecting; }
    /// These two need a stage that is free.
    void show(Showing ad);
    void inspect(const std::vector<std::pair<std::string, std::string>>& facts);

    /// A hidden banner or rectangle; empty if there is no presenter.
    Ref<Object> addView(AdFormat format, AdPlace place);

    void beginFrame() override;

private:
    void close();

    const Ref<Presenter>& presenter;
    std::optional<Showing> current;
    float secondsShown = 0;
    int advertsShown = 0;
    bool inspecting = false;
};

/// A banner or rectangle of either network. It is on the screen while it is both loaded and wanted.
class AdPanel {
public:
    AdPanel(AdStage& stage, AdFormat format, AdPlace place) : stage(stage), format(format), place(place) {}
    AdPanel(const AdPanel&) = delete;
    AdPanel& operator=(const AdPanel&) = delete;
    ~AdPanel();

    /// Called when it is first seen.
    std::function<void()> onImpression;

    void finishLoading();
    void setWanted(bool on);

private:
    void refresh();

    AdStage& stage;
    AdFormat format;
    AdPlace place;
    Ref<Object> view;
    bool loaded = false;
    bool wanted = false;
};

} // namespace pantry
