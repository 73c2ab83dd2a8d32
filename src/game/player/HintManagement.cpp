/*
 * Passes its hint to the `ControlsTutorial` on the tagged controller as the player enters, and
 * withdraws it as they leave.
 */
#include "game/player/HintManagement.h"

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "game/player/ControlsTutorial.h"

namespace pantry {

void HintManagement::onCreate() {
    if (Object* controller = world().findTagged("GameController"))
        manager = controller->get<ControlsTutorial>();
}

void HintManagement::onTriggerEnter(Collider& other) {
    if (other.object().tag != "Player" || used)
        return;
    // Set before the hint shows, so a second collider of the player cannot put the first message
    // back over the second.
    used = true;
    manager->message = message;
    manager->showMsg = true;
}

void HintManagement::onFrame() {
    if (used && !secondMessage.empty() && input().keyboard(changeKey).down)
        manager->message = secondMessage;
}

void HintManagement::onTriggerExit(Collider& other) {
    if (other.object().tag != "Player")
        return;
    // The text is left in place, so it stays readable while the label fades, even with this object
    // gone.
    manager->showMsg = false;
    object().destroy();
}

} // namespace pantry
