#pragma once

#include "engine/core/Component.h"

namespace pantry {

struct AdInfo;
struct PaidValue;

/// Passes the game's events on to both analytics services. The one created last is the one in use.
class AnalyticsManager : public Component {
public:
    enum class LevelProgression { levelStart, levelwin, levelFail, InMainMenu, levelRetry };

    static inline Ref<AnalyticsManager> instance;

    void onCreate() override;

    /// Never fails: each service gets the event whatever the other does.
    void CustomOtherEvent(const std::string& placement);
    /// `LevelNumber` is the whole name of the event.
    void ProgressionEvent(LevelProgression Id, const std::string& LevelNumber);

    void VideoEvent(const std::string& placement);
    void InterstitialEvent(const std::string& placement);
    void CustomScreenEvent(const std::string& placement);
    void CustomBtnEvent(const std::string& placement);

    static void Revenue_ReportMediation(const std::string& adUnitId, const AdInfo& info);
    void Revenue_ReportFallback(const PaidValue& paid, const std::string& adType);
};

/// `CustomOtherEvent` and `ProgressionEvent`; the event is dropped while there is no `AnalyticsManager`.
void reportEvent(const std::string& name);
void reportProgression(AnalyticsManager::LevelProgression step, const std::string& name);

} // namespace pantry
