#include "content/screens/DeliveryScreens.h"

#include "content/scenes/Gameplay.h"
#include "game/hud/GameplayUI.h"
#include "game/state/GameManager.h"

namespace pantry {
namespace {

Piece<Image> addParkingGauge(const Panel& canvas) {
    const Piece<Image> gauge = canvas.plate({150, 30}, theme::green, 15).named("ParkingImage").hidden().appears();
    gauge.at(anchors::bottom, {0, -14});
    const Panel face = gauge.pill(theme::faded(theme::glass, 0.3f)).fill();
    face.object().get<Image>().border = 2;
    face.icon(Icon::Parking, 20, theme::white);
    face.caption("Almost there", 14);
    return gauge;
}

} // namespace

void buildDeliveryScreens(Gameplay& scene, const Destinations& houses) {
    addOrderCard(scene, houses);
    addTakeButtons(scene);
    scene.hud.ParkingImage = addParkingGauge(Panel(*scene.manager.MainCanvas));

    // A canvas of their own: the phone rings and time runs out at the counter and the computer too.
    const Screen dialogs("DeliveryDialogs", theme::order::dialogs + 1);
    addCallPanel(scene.delivery, dialogs);
    addPreOrderPanel(scene.delivery, dialogs);
    addReceipt(scene.delivery, houses, dialogs);
    addOrderNotices(scene, dialogs);
}

} // namespace pantry
