/*
 * Each frame, turns clicks and Escape into the pointer's state, held keys into charts, and
 * `showMsg` and `message`, which others set, into the label's text and opacity.
 */
#include "game/player/ControlsTutorial.h"

#include "engine/input/Input.h"
#include "engine/ui/Text.h"

#include <algorithm>

namespace pantry {

void ControlsTutorial::onFrame() {
    Input& controls = input();
    const bool clicked = std::ranges::count(controls.pointerEvents(), PointerEvent::Phase::Down, &PointerEvent::phase);
    const bool escaped = controls.keyboard(keys::escape).down;
    if (clicked || escaped) {
        // With a click and Escape in one frame, Escape wins: the pointer is freed and visible.
        controls.pointerLocked = !escaped;
        controls.pointerVisible = escaped;
    }

    showChart("ScreenHUD/Keyboard", controls.keyboard(keys::f2).held);
    showChart("ScreenHUD/Gamepad", controls.keyboard(keys::f3).held || controls.keyboard(keys::gamepadButton7).held);

    // Half a unit a second, so a full fade takes two seconds.
    opacity = moveTowards(opacity, showMsg ? 1 : 0, 0.5f * frameTime());
    label->text = message;
    label->color.a = opacity;
}

void ControlsTutorial::showChart(std::string_view path, bool shown) {
    if (Object* chart = object().findChild(path))
        chart->setShown(shown);
}

} // namespace pantry
