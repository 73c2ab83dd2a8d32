/*
 * Places the arrow above the bicycle and fills the parking gauge, both worked out anew each frame
 * from current positions.
 */
#include "game/delivery/Guides.h"

#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "game/hud/GameplayUI.h"

namespace pantry {

void OverheadArrow::onLateFrame() {
    object().setPosition(bicycle->position() + worldUp * height);
    if (const Camera* camera = Camera::main()) {
        // The tilt goes on the left, so it turns about the camera's axis after the heading is
        // applied.
        model->setRotation(turnAbout(camera->object().right(), -tilt) * object().rotation());
        model->setLocalScale(
            blend(0.01f, 1.0f, glm::distance(camera->object().position(), object().position()) / fullSizeAt));
    }
}

void ParkingGauge::onFrame() {
    const float distance = glm::length(level(bicycle->position() - object().position()));
    Image& gauge = *hud().ParkingImage;
    gauge.setShown(distance < emptyAt);
    // With the default distances, 15 metres gives (26 - 15) / 22, half full.
    gauge.fillAmount = clamp01((emptyAt - distance) / (emptyAt - fullAt));
}

void ParkingGauge::onDisable() {
    if (GameplayUI::instance && GameplayUI::instance->ParkingImage)
        hud().ParkingImage->hide();
}

} // namespace pantry
