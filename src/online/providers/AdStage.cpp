/*
 * Runs full-screen ads from `show`, through a countdown that moves on each frame, to `close`,
 * which settles the reward. Holds on the game clock are counted, so each one taken must be given
 * back exactly once. Panels make their views through the stage too, and so draw on the same
 * running advert number.
 */
#include "online/providers/AdStage.h"

#include "engine/core/World.h"

namespace pantry {
namespace {

/// In real seconds.
struct Timing {
    float length;
    float closableAfter;
};

// A rewarded ad can be closed after 2 of its 5 seconds, but pays only after all 5. The others can
// be closed only at their end.
constexpr Timing timingOf(AdFormat format) {
    return givesReward(format) ? Timing{5, 2} : Timing{3, 3};
}

} // namespace

void AdStage::show(Showing ad) {
    current = std::move(ad);
    secondsShown = 0;
    presenter->showAd(current->format, advertsShown++, {*this, &AdStage::close});
    presenter->showCountdown(int(timingOf(current->format).length), 0.0f, false);
    ++gameClock().holds;
    world().pause();
}

void AdStage::beginFrame() {
    if (!current || !presenter)
        return;
    const Timing timing = timingOf(current->format);
    secondsShown = std::min(secondsShown + gameClock().realFrameTime, timing.length);
    presenter->showCountdown(int(std::ceil(timing.length - secondsShown)), secondsShown / timing.length,
                             secondsShown >= timing.closableAfter);
}

void AdStage::close() {
    if (!current)
        return;
    if (givesReward(current->format) && secondsShown >= timingOf(current->format).length)
        current->onEarned();

    // Emptied before the callbacks, so `onClosed` finds the stage free and a second close does
    // nothing.
    const Showing ad = *std::exchange(current, std::nullopt);
    presenter->hideAd();
    --gameClock().holds;
    world().resume();
    ad.onClosed();
}

void AdStage::inspect(const std::vector<std::pair<std::string, std::string>>& facts) {
    inspecting = true;
    ++gameClock().holds;
    // The exchange keeps a repeated close from releasing the hold twice.
    presenter->showInspector(facts, {*this, [this] {
                                         if (std::exchange(inspecting, false))
                                             --gameClock().holds;
                                     }});
}

Ref<Object> AdStage::addView(AdFormat format, AdPlace place) {
    return presenter ? &presenter->addAdView(format, place, advertsShown++) : nullptr;
}

AdPanel::~AdPanel() {
    if (view)
        view->destroy();
}

void AdPanel::finishLoading() {
    loaded = true;
    refresh();
}

void AdPanel::setWanted(bool on) {
    wanted = on;
    refresh();
}

void AdPanel::refresh() {
    const bool shown = loaded && wanted;
    // The view is made the first time the panel is both loaded and wanted; hiding it later keeps
    // it, so showing it again counts no new impression.
    const bool isNew = shown && !view;
    if (isNew)
        view = stage.addView(format, place);
    if (!view)
        return;
    view->setShown(shown);
    if (isNew)
        onImpression();
}

} // namespace pantry
