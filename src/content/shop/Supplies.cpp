/*
 * Builds the two sources of stock, a truck on a timed round and a warehouse with its own computer,
 * and hands both to the game manager. Each is hidden once it is complete, and stays out of the
 * world until something shows it. The truck's position and engine pitch are worked out from the
 * timeline's time alone, so a round carries no state from one to the next.
 */
#include "content/models/Truck.h"
#include "content/scenes/Gameplay.h"
#include "content/scenes/TownPlan.h"
#include "content/shop/Station.h"
#include "content/shop/Trade.h"
#include "content/sounds/Sounds.h"
#include "engine/animation/PathFollower.h"
#include "engine/animation/Timeline.h"
#include "engine/audio/AudioSource.h"
#include "game/shop/OnScreenView.h"
#include "game/state/GameManager.h"

namespace pantry {
namespace {

// Seconds. The store has the box unloaded at 11, and puts the truck away at 31.
constexpr float arrives = 10, leaves = 13.5f, gone = 24, roundLength = 31;

// The path keeps its own copy of the points. It hangs on the round and not on the truck, so the
// road stays put while the truck moves along it.
SplinePath& addRoad(Object& round, std::string name, std::span<const Vec3> points) {
    return round.addChild(std::move(name)).add<SplinePath>(std::vector(points.begin(), points.end()));
}

Object& addTruckRound() {
    Object& round = world().add("TruckRound");
    Object& truck = buildTruck(round.addChild("Truck"));
    auto& engine = truck.add<AudioSource>();
    engine.clip = sounds::truckEngine();
    engine.loop = engine.playOnEnable = true;
    engine.reach = 35;

    const SplinePath& wayIn = addRoad(round, "WayIn", townPlan::truckWayIn);
    const SplinePath& wayOut = addRoad(round, "WayOut", townPlan::truckWayOut);
    auto& timeline = round.add<Timeline>();
    timeline.duration = roundLength;
    timeline.playOnEnable = true;
    timeline.showBetween(truck, 0, gone);
    // The captured references stay good because truck, engine and paths all belong to the round
    // that owns this timeline.
    timeline.addTrack([&truck, &engine, &wayIn, &wayOut](float time) {
        const float coming = clamp01(time / arrives);
        const float going = clamp01((time - leaves) / (gone - leaves));
        // From 10 to 13.5 seconds coming is 1 and going is 0, so the truck stands at the end of
        // the way in. Ease::Out brakes it there, and Ease::In pulls it away.
        truck.setPose(going > 0 ? wayOut.poseAlong(wayOut.length() * eased(Ease::In, going))
                                : wayIn.poseAlong(wayIn.length() * eased(Ease::Out, coming)));
        // The pitch falls from 1.35 to 0.85 on arrival, idles there, and climbs back to 1.35 by
        // the time the truck is gone.
        engine.pitch = 0.85f + 0.5f * (1 - coming + going);
    });
    round.hide();
    return round;
}

Object& addWarehouseComputer(Gameplay& scene) {
    const townPlan::Spot facingDoor = townPlan::warehouseComputer.offset({}, 180);
    Object& warehouse = world().add("Warehouse", facingDoor.pose());
    addComputerDesk(scene, warehouse.addChild("WarehouseComputer")).isWarehouse = true;
    warehouse.hide();
    return warehouse;
}

} // namespace

void buildSupplies(Gameplay& scene) {
    scene.manager.ShipingByTruck = addTruckRound();
    scene.manager.Warehouse = addWarehouseComputer(scene);
}

} // namespace pantry
