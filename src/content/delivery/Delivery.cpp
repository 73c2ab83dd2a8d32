/*
 * Puts the delivery part of the game together: the bicycle and its spot, the houses, the arrow and
 * shop point that guide the rider, and the screens. Each step uses what earlier ones made, so the
 * order of the calls matters. After that it runs on signals: accepting or ending an order, and
 * arriving at or leaving a house, show and hide the guides.
 */
#include "content/delivery/Delivery.h"

#include "content/models/DeliveryProps.h"
#include "content/scenes/Bicycle.h"
#include "content/scenes/Gameplay.h"
#include "content/scenes/Markers.h"
#include "content/scenes/TownPlan.h"
#include "content/screens/DeliveryScreens.h"
#include "engine/core/Watchers.h"
#include "engine/render/MeshView.h"
#include "game/delivery/DeliverOrder.h"
#include "game/delivery/DliveryController.h"
#include "game/delivery/Guides.h"
#include "game/delivery/VehicleEnterExit.h"
#include "game/state/GameReferance.h"

namespace pantry {
namespace {

// Whatever is put under this object appears and disappears with the order, with no listener of its
// own.
Object& addOrderUnderWay(DliveryController& delivery) {
    Object& underWay = world().add("OrderUnderWay");
    underWay.hide();
    underWay.add<DeliveryCallProgress>();
    delivery.orderAccepted.listen(underWay, &Object::show);
    delivery.orderEnded.listen(underWay, &Object::hide);
    return underWay;
}

// The model is a child so that it can vanish during a stop at a house while the arrow object,
// which the controller holds, keeps its own visibility.
OverheadArrow& addArrow(Object& bicycle) {
    auto& arrow = world().add("DirectionArrow").add<OverheadArrow>();
    arrow.bicycle = bicycle;
    arrow.model = arrow.object().addChild("Model");
    arrow.model->add<MeshView>(models::directionArrow()).castsShadow = false;
    arrow.hide();
    return arrow;
}

Object& addShopPoint(Object& bicycle) {
    Object& point = world().add("ShopPoint", townPlan::bicycleSpot.pose());
    addHoveringMarker(point, "Pin", models::bicyclePin(), worldUp * 1.6f, 2);
    auto& gauge = point.add<ParkingGauge>();
    gauge.bicycle = bicycle;
    // The same reach as the spot's `arrivalReach`, so the gauge fills just where the rider counts
    // as back.
    gauge.fullAt = bayReach;
    point.hide();
    return point;
}

} // namespace

void buildDelivery(Gameplay& scene) {
    DliveryController& delivery = scene.delivery;
    const Bicycle bicycle = buildBicycle(townPlan::bicycleSpot.pose());
    // Also sets `vehicleEnterExit` in the registry and `VehicleDirection` in the controller, which
    // are both used below.
    buildBicycleSpot(scene, bicycle, addOrderUnderWay(delivery));
    VehicleEnterExit& spot = *scene.registry.vehicleEnterExit;
    OverheadArrow& arrow = addArrow(bicycle.frame);
    Object& shopPoint = addShopPoint(bicycle.frame);
    delivery.Cycle = bicycle.frame;
    delivery.Arrow = arrow.object();
    delivery.orderEnded.listen(shopPoint, &Object::hide);

    // Any box that was lifted since the last order has shown the marker.
    delivery.orderAccepted.listen(*delivery.VehicleDirection, &Object::hide);
    // When the bicycle's controls appear, the player is riding, and these two are hidden. Nothing
    // here brings them back when the controls go.
    for (Object* forWalkers : {delivery.VehicleDirection.get(), &scene.named("PromoCharacter")})
        bicycle.controls.add<Visibility>().shown = {*forWalkers, &Object::hide};

    const Destinations houses = buildDestinations(scene, bicycle, shopPoint);
    // The references are to objects in the world, not to locals, so they still hold after this
    // function returns.
    const auto showWay = [&arrow, &spot](bool shown) {
        arrow.model->setShown(shown);
        spot.showRoute(shown);
    };
    for (const Ref<DeliverOrder>& house : houses) {
        // Each listener keeps a copy of `showWay`, which is itself a local and would be gone by
        // the time a rider arrives.
        house->arrived.listen(arrow, [showWay] { showWay(false); });
        house->departed.listen(arrow, [showWay] { showWay(true); });
    }
    buildDeliveryScreens(scene, houses);
}

} // namespace pantry
