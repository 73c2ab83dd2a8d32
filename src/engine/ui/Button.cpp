/*
 * Turns a touch released inside a button, or a strike of one of its keys, into a click that runs
 * the scene's listeners and then the code's. It also holds back freshly shown buttons until a
 * delay has passed.
 */
#include "engine/ui/Button.h"

#include "engine/core/GameClock.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/Interface.h"

namespace pantry {

void Button::click() {
    if (!interactable)
        return;
    // A binding may hide the button, and hiding may clear the code's listeners.
    const Event<> listeners = onClick;
    bindings.raise();
    listeners.raise();
}

void Button::onDisable() {
    depth = 0;
}

void Button::release(const Touch&, bool inside) {
    if (inside)
        click();
}

void Button::update() {
    const auto strikes = [this](int code) {
        // The claim comes last, so a button out of reach does not use up the key.
        return code != keys::none && input().keyboard(code).down && isReachable() && interface().claimKey(code);
    };
    const bool struck = strikes(key) || strikes(otherKey);
    sinkTowards(isHeld() || struck);
    if (struck)
        click();
}

void TakesTapsLate::onEnable() {
    shownAt = gameClock().realNow;
    // Buttons that are already off or locked are left out, so `arm` cannot switch them on.
    for (Object* below : object().subtree())
        if (auto* button = below->find<Button>(); button && button->interactable && !button->lockedColor) {
            button->interactable = false;
            button->lockedColor = below->find<Image>() ? below->get<Image>().color : Color{};
            waiting.emplace_back(button);
        }
}

void TakesTapsLate::onFrame() {
    if (!waiting.empty() && gameClock().realNow - shownAt >= delay)
        arm();
}

void TakesTapsLate::arm() {
    // The list is emptied first, so a second call, as from `onDisable`, does nothing. Buttons
    // destroyed meanwhile are skipped.
    for (const Ref<Button>& button : std::exchange(waiting, {}))
        if (button) {
            button->interactable = true;
            button->lockedColor.reset();
        }
}

} // namespace pantry
