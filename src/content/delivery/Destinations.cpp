/*
 * Turns the homes of the town plan into delivery destinations, each of them a hidden object in the
 * world with a trigger, a pin, a glowing zone and a doorstep scene. buildDestinations() walks the
 * plan, addDestination() assembles one house, and addDoorstep() fills its DeliverOrder with poses,
 * a camera, a path and figures. The figures are stored as builder functions, so adding a home
 * creates no people. The bicycle and the scene's catalogue and box are read here, so they have to
 * be set up first.
 */
#include "content/animations/PersonAnimations.h"
#include "content/delivery/Delivery.h"
#include "content/models/Checkout.h"
#include "content/models/DeliveryProps.h"
#include "content/models/Person.h"
#include "content/scenes/Bicycle.h"
#include "content/scenes/Gameplay.h"
#include "content/scenes/Markers.h"
#include "content/scenes/TownPlan.h"
#include "engine/animation/Animator.h"
#include "engine/animation/PathFollower.h"
#include "engine/core/Watchers.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshView.h"
#include "game/delivery/DeliverOrder.h"
#include "game/delivery/DliveryController.h"
#include "game/delivery/Guides.h"
#include "game/state/MarketProducts.h"

namespace pantry {
namespace {

using townPlan::Home;

/// From the back of one pavement to the back of the other, so that nobody can ride past.
constexpr Vec3 arrivalSize{4, 3, 14}, arrivalMiddle{0, 1.5f, -1.75f};

/// A dollar for every ten metres, to the nearest dollar.
float feeFor(const Home& home) {
    // Halves round away from zero: a ride of 125 gives 12.5 and a fee of 13. A ride shorter than 5
    // costs nothing.
    return std::round(home.rideLength / 10);
}

/// Returns the parcel in their hands.
Object& buildDoorstepFigure(Object& person, const Look& look) {
    buildPerson(person, look);
    person.add<Animator>(animations::handOver());
    Object& parcel = addGrip(person, skeleton::Right, "Hand").addChild("Parcel", {-0.19f, 0.04f, 0.03f});
    parcel.add<MeshView>(models::groceries());
    return parcel;
}

/// With no solid body: the way home ends inside the house.
void buildRecipient(Object& person, const Look& look) {
    auto& hands = person.add<DeliveryCashHandler>();
    hands.Parcel = buildDoorstepFigure(person, look);
    // The parcel's parent is the grip, so the notes hang in the same hand as the parcel. Parcel
    // must be set before this line.
    hands.Cash = hands.Parcel->parent()->addChild("Cash", {0, 0.06f, 0.05f});
    hands.Cash->add<MeshView>(models::fanOfNotes());
    person.add<PathFollower>().speed = animations::walkingPace;
    person.add<DeliveryCustomer>();
}

Object& addPlace(Object& house, std::string name, const Pose& inTheWorld) {
    Object& place = house.addChild(std::move(name));
    place.setPose(inTheWorld);
    return place;
}

void addDoorstep(DeliverOrder& order, const Home& home) {
    Object& house = order.object();
    order.Current_CustomerPosition = addPlace(house, "Waiting", home.waiting().pose());
    order.CustomerPosition = addPlace(house, "Recipient", home.recipient().pose());
    order.playerPosition = addPlace(house, "Courier", home.courier().pose());
    order.BiCycle = addPlace(house, "ParkingPose", bicyclePose(home.parkedBicycle().pose()));
    order.BiCycle->hide();
    order.Camera = addPlace(house, "Camera", home.camera());
    auto& camera = order.Camera->add<Camera>();
    camera.priority = 10;
    camera.fieldOfView = 45;
    order.Camera->hide();

    const auto wayIn = home.walkOff();
    order.splineComputer = addPlace(house, "WayIn", {}).add<SplinePath>(std::vector(wayIn.begin(), wayIn.end()));
    // Each builder keeps a reference to its Look, not a copy. This holds because recipients()
    // spans an array with static storage; looks made on the fly would leave the builders dangling.
    for (const Look& look : cast::recipients())
        order.Customers.push_back({std::string(look.name), [&look](Object& person) { buildRecipient(person, look); }});
    order.mainCharacter = {{"StandIn", [](Object& person) { buildDoorstepFigure(person, cast::player(0)); }}};
}

DeliverOrder& addDestination(const Home& home, const Bicycle& bicycle) {
    Object& house = world().add(std::string(home.name), home.arrival().pose());
    house.hide();
    house.layer = layerNamed("Ignore"); // The look ray passes through the way in.
    house.add<BoxCollider>(arrivalSize, arrivalMiddle).isTrigger = true;

    // The first child, which an arrival hides.
    Object& pin = addHoveringMarker(house, "Pin", models::housePin(), {0, 2.4f, -1.5f}, 2.4f);
    pin.add<ParkingGauge>().bicycle = bicycle.frame;
    // Showing the house shows the pin too, which undoes the hiding done by an arrival.
    house.add<Visibility>().shown = {pin, &Object::show};

    // The glow and the doorstep places are children of the house as well, so they have to be added
    // after the pin for it to stay the first child.
    auto& order = house.add<DeliverOrder>();
    order.deliveryCharges = feeFor(home);
    order.Vehicle = bicycle.frame;
    order.BiCyclist = bicycle.rider;
    order.Particles = addGlowingZone(house, {arrivalSize.x, 6.6f}, {0, 0, -1.5f});
    addDoorstep(order, home);
    return order;
}

/// On the gatepost away from the name board, so that the two do not hide each other.
Object& addBalloons(const Home& home) {
    // The balloons stand in the world by themselves, not under the house, so showing or hiding the
    // one leaves the other as it is.
    Object& bunch = world().add("Balloons", home.gate.offset({1.1f, 0.9f, 0}).pose());
    bunch.add<MeshView>(models::balloons()).drawDistance = 80;
    bunch.hide();
    return bunch;
}

} // namespace

std::vector<Ref<DeliverOrder>> buildDestinations(Gameplay& scene, const Bicycle& bicycle, Object& shopPoint) {
    std::vector<Ref<DeliverOrder>> houses;
    for (const Home& home : townPlan::homes) {
        DeliverOrder& house = addDestination(home, bicycle);
        house.marketProducts = scene.catalogue;
        house.boxhandler = scene.delivery.BoxForDelivery;
        house.ShopPoint = shopPoint;
        // The two scene lists and the returned one each gain one entry per home, in plan order. If
        // the scene's lists start empty, one index means the same home in all three.
        scene.delivery.OrderDirections.emplace_back(house.object());
        scene.delivery.OrderCustomers.emplace_back(addBalloons(home));
        houses.emplace_back(house);
    }
    return houses;
}

} // namespace pantry
