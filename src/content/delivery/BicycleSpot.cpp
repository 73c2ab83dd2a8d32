/*
 * Builds the place where the bicycle is parked: the painted bay, the trigger for getting on and
 * off, the crate on the rack and the markers that point at them. The trigger and the bay stay on
 * the ground, while the crate hangs from the bicycle's rack and travels with it. The results are
 * handed over through the scene's registry, the delivery controller and the display, which later
 * building steps read.
 */
#include "content/delivery/Delivery.h"
#include "content/models/DeliveryProps.h"
#include "content/scenes/Bicycle.h"
#include "content/scenes/Gameplay.h"
#include "content/scenes/Markers.h"
#include "content/scenes/TownPlan.h"
#include "content/shop/Goods.h"
#include "content/shop/LookTarget.h"
#include "engine/core/Watchers.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "game/delivery/DliveryController.h"
#include "game/delivery/VehicleEnterExit.h"
#include "game/hud/GameplayUI.h"
#include "game/shop/BoxHandler.h"
#include "game/state/GameReferance.h"

namespace pantry {
namespace {

using models::crateSize;

constexpr Vec2 baySize{1.5f, 2.9f};
/// Wider than the paint, to be easy to ride into, and lower than the eyes, so that a look starts outside it.
constexpr Vec3 triggerSize{2.6f, 1.5f, 3.4f};

// The crate starts as a child of the rack, and `addLoadRoom` takes that parent as the sign that it
// is loaded.
BoxHandler& addCrate(Object& rack) {
    Object& crate = rack.addChild("EmptyCrate");
    crate.add<MeshView>(models::crate());
    // The air above it counts too, which makes it easier to aim at.
    constexpr Vec3 headroom{0, 0.4f, 0};
    // Raising the centre by half of the headroom, 0.2, keeps the bottom of the box at the bottom
    // of the crate, so only the top grows. It starts disabled.
    crate.add<BoxCollider>(crateSize + headroom, headroom / 2.0f).setEnabled(false);
    auto& body = crate.add<Body>();
    // Kinematic, so it rides along on the rack instead of falling off. The drag matters only once
    // physics moves it, and the frozen axes then let it turn about the upright but not tip over.
    body.isKinematic = true;
    body.drag = 0.5f;
    body.angularDrag = 4;
    body.frozen.rotation = {true, false, true};
    makeLookTarget(crate, "itemBox", crate);
    addCarrySensor(crate);

    auto& handler = crate.add<BoxHandler>();
    handler.isEmptyCrate = true;
    handler.CanOpen = handler.CanPickup = false;
    // Four places, two by two. The pair at positive z goes into `boxSpace` first, and the scale
    // also shrinks whatever is put under a slot.
    for (const float z : {0.095f, -0.095f})
        for (const float x : {-0.125f, 0.125f}) {
            Object& slot = crate.addChild("Slot", {x, -0.04f, z});
            slot.setLocalScale(0.68f);
            handler.boxSpace.push_back({slot});
        }
    return handler;
}

/// The crate on the rack is as wide as the handlebar, and keeps the player's character off it likewise, while it is
/// there.
void addLoadRoom(Object& place, const BoxHandler& crate) {
    // A separate object with a body and layer of its own, so that this wider box holds back people
    // without changing the crate's own collider.
    Object& room = place.addChild("PeopleRoom");
    room.layer = townPlan::peopleLayer();
    room.add<Body>().isKinematic = true;
    auto& load = room.add<BoxCollider>(Vec3(0.7f, 0.32f, 0.6f));
    load.blocks = townPlan::peopleLayer();
    // Lifting the crate changes its parent, which opens the way by the next frame. The check holds
    // references, so the crate must live as long as the rack place.
    room.add<EveryFrame>([&load, &crate, &place] { load.setEnabled(crate.object().parent() == &place); });
}

} // namespace

void buildBicycleSpot(Gameplay& scene, const Bicycle& bicycle, Object& underWay) {
    const Pose ground = townPlan::bicycleSpot.pose();
    Object& place = world().add("BicycleSpot", ground);
    auto& paint = place.addChild("Bay").add<MeshView>(models::parkingBay(baySize));
    paint.castsShadow = false;
    paint.isStatic = true;
    // Raised by half its height, 0.75, to stand on the ground.
    auto& trigger = place.add<BoxCollider>(triggerSize, worldUp * triggerSize.y / 2.0f);
    trigger.isTrigger = true;
    trigger.setEnabled(false);
    makeLookTarget(place, "BiCycleEnterExit", bicycle.frame);

    auto& spot = place.add<VehicleEnterExit>();
    spot.bicycle = bicycle.frame;
    spot.biCycleCamera = bicycle.camera;
    spot.biCycleCharacter = bicycle.rider;
    spot.CharacterControl = scene.named("CharacterControl");
    spot.CycleControl = scene.hud.CycleControl = bicycle.controls;
    // The crate's origin is at its centre, so its place is half a crate above the rack.
    spot.PlacedPoint = bicycle.rackPoint.addChild("CratePlace", worldUp * crateSize.y / 2.0f);
    spot.BikePlacePos = place.addChild("ParkingPose");
    spot.BikePlacePos->setPose(bicyclePose(ground));
    spot.Particle = addGlowingZone(place, baySize + 0.4f);
    spot.arrivalReach = bayReach;
    // Must be set before this function returns: `buildDelivery` reads it straight afterwards.
    scene.registry.vehicleEnterExit = spot;

    DliveryController& delivery = scene.delivery;
    BoxHandler& crate = addCrate(*spot.PlacedPoint);
    addLoadRoom(*spot.PlacedPoint, crate);
    // The controller and the registry must share this one crate, or they would follow different
    // boxes.
    scene.registry.boxhandler = delivery.BoxForDelivery = crate;
    delivery.DeliveryCreateArrow =
        addHoveringMarker(*spot.PlacedPoint, "CrateMarker", models::cratePin(), worldUp * 0.3f, 0.65f);
    delivery.DeliveryCreateArrow->hide();
    // Shown only while an order is under way, as a child of `underWay`. That object stands at the
    // world's origin, so the bay's position can be used as it is.
    delivery.VehicleDirection =
        addHoveringMarker(underWay, "VehicleDirection", models::bicyclePin(), ground.position + worldUp * 1.45f, 0.7f);
}

} // namespace pantry
