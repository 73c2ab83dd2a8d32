#include "engine/ui/Button.h"

#include "engine/input/Input.h"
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
    Pressable::onDisable();
    depth = 0;
}

void Button::release(const Touch&, bool inside) {
    if (inside)
        click();
}

void Button::update() {
    const auto strikes = [this](int code) {
        return code != keys::none && input().keyboard(code).down && isReachable() && interface().claimKey(code);
    };
    const bool struck = strikes(key) || strikes(otherKey);
    sinkTowards(isHeld() || struck);
    if (struck)
        click();
}

} // namespace pantry
