#include "content/screens/DeliveryScreens.h"

#include "content/scenes/Gameplay.h"
#include "engine/core/Watchers.h"
#include "game/delivery/VehicleEnterExit.h"
#include "game/hud/GameplayUI.h"
#include "game/state/GameManager.h"
#include "game/state/GameReferance.h"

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

    // The day can be ended once the rider is home.
    auto& ride = scene.registry.vehicleEnterExit->biCycleCamera->add<Visibility>();
    ride.shown = {scene.named("DayEndScreen"), &Object::hide};
    ride.hidden = {scene.named("DayEndScreen"), &Object::show};

    // A canvas of their own: the phone rings and time runs out at the counter and the computer too.
    // It waits behind any dialog that the player is busy with.
    // A lesson talks the player through the call, so that one lies under the information.
    addCallPanel(scene.delivery, Screen("CallScreen", theme::order::dialogs - 2));
    const Screen dialogs("DeliveryDialogs", theme::order::dialogs - 1);
    addPreOrderPanel(scene.delivery, dialogs);
    addReceipt(scene.delivery, houses, dialogs);
    addOrderNotices(scene, dialogs);
}

} // namespace pantry
