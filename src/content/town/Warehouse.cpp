#include "content/town/Furniture.h"
#include "content/town/Joinery.h"

namespace pantry::town {

using namespace palette;
using namespace townPlan;

namespace {

// It is modelled from the middle of its doorway's inner edge, looking in.
constexpr Vec3 room = warehouseFloor.size(warehouseCeiling);
constexpr float half = room.x / 2, outside = half + wallThickness, halfDoor = 3.2f, doorHeight = 3.8f;
constexpr Color cladding = rgb(0x6F9FCB);

/// A wall of ribbed sheets, facing -z.
void sheeting(ModelBuilder& m, float west, float east, float low, float high, Color color) {
    const float ribs = std::round((east - west) / 0.45f), width = (east - west) / ribs;
    m.panel({width, high - low}, darker(color, 0.13f))
        .fadingTo(color, worldRight)
        .on(west + width / 2, low, 0)
        .repeated(int(ribs), {width, 0, 0});
}

/// The four walls as seen from one side: `facing` is 1 from outside and -1 from inside.
void cladWalls(ModelBuilder& m, float grown, float facing, Color color) {
    const float x = half + grown, z = room.z / 2 + grown;
    const auto wall = [&](float yaw, float distance, const std::function<void()>& describe) {
        m.group([&] { m.group(describe).scaled(1, 1, facing).at(0, 0, -distance); }).yawed(yaw).at(0, 0, room.z / 2);
    };
    wall(0, z, [&] {
        sheeting(m, -x, -halfDoor, 0, room.y, color);
        sheeting(m, -halfDoor, halfDoor, doorHeight, room.y, color);
        sheeting(m, halfDoor, x, 0, room.y, color);
    });
    wall(180, z, [&] { sheeting(m, -x, x, 0, room.y, color); });
    for (float yaw : {90.f, 270.f})
        wall(yaw, x, [&] { sheeting(m, -z, z, 0, room.y, color); });
}

void exterior(Site& site) {
    ModelBuilder& m = site.body;
    cladWalls(m, wallThickness, 1, cladding);
    gabledRoof(m, {room.z + 2 * wallThickness, 2.4f, 2 * outside}, slate, cream).yawed(90).at(0, room.y, room.z / 2);
    m.boxBetween({halfDoor - 0.1f, 0, -0.32f}, {halfDoor + 0.25f, doorHeight, 0.05f}, yellow).mirroredX();
    m.boxBetween({-halfDoor - 0.3f, doorHeight - 0.1f, -0.5f}, {halfDoor + 0.3f, doorHeight + 0.35f, 0.06f}, silver,
                 0.1f);
    m.box({7.4f, 1.15f, 0.16f}, navy, 0.05f).at(0, 5.15f, -0.3f).evenlyLit(0.8f);
    m.text("WAREHOUSE", 0.66f, white, 0.22f).at(0, 5.15f, -0.4f).evenlyLit();
    site.at({0, 0, -wallThickness}, [&] {
        roundWindow(site, {0, 6.45f}, 0.35f);
        for (float side : {-1.f, 1.f}) {
            window(site, {side * 5.4f, 2.9f}, {.size = {1.8f, 1}});
            wallLantern(site, {side * 3.9f, 2.9f, 0});
        }
    });
    site.pool({0, 0, -1.5f}, {7, 5});

    for (float side : {-1.f, 1.f}) {
        site.block({side * halfDoor, 0, -wallThickness}, {side * outside, room.y, 0});
        site.block({side * half, 0, 0}, {side * outside, room.y, room.z});
    }
    site.block({-outside, 0, room.z}, {outside, room.y, room.z + wallThickness});
    site.block({-halfDoor, doorHeight, -0.5f}, {halfDoor, room.y, 0});
    site.block({-outside, room.y, -wallThickness}, {outside, room.y + 1, room.z});
}

void rack(Site& site, float width) {
    ModelBuilder& m = site.detail;
    m.box({0.1f, 3.6f, 0.1f}, blue).on(width / 2, 0, 0.5f).mirroredX().mirroredZ();
    for (float y : {0.15f, 1.35f, 2.55f}) {
        m.box({width, 0.12f, 1.06f}, orange).at(0, y, 0);
        for (float x = 0.6f - width / 2; x < width / 2 - 0.4f; x += 0.95f)
            if (site.random.chance(0.85f))
                crate(site, {x, y + 0.06f, 0}, site.random.between(0.6f, 0.85f), site.random.between(-8, 8));
    }
    site.contactShadow({}, {width, 1}, 0.5f);
    site.block({-width / 2, 0, -0.55f}, {width / 2, 3.6f, 0.55f});
}

void interior(Site& site) {
    ModelBuilder& m = site.ground;
    site.paveInSlabs({-half, -wallThickness}, {half, room.z}, 2, rgb(0xD5D3CE));
    cladWalls(m, 0, -1, cream);
    m.panel({room.x, room.z}, white).turned(-90, 0, 0).at(0, room.y - 0.02f, room.z / 2);
    m.box({room.x, 0.3f, 0.2f}, blue).at(0, room.y - 0.17f, 1.2f).repeated(3, {0, 0, 3.4f});
    site.glints.box({2.2f, 0.1f, 0.35f}, white).at(3, room.y - 0.1f, 2.9f).mirroredX().repeated(2, {0, 0, 3.4f});
    m.stroke({{-4.6f, 0.5f}, {-4.6f, 8.2f}, {4.6f, 8.2f}, {4.6f, 0.5f}}, 0.14f, yellow).faceUp().at(0, 0.008f, 0);
    m.text("TRADE PRICES", 0.5f, navy).at(0, 4.22f, room.z - 0.03f);
    for (float x : {-4.3f, 0.f, 4.3f})
        site.at({x, 0, room.z - 0.65f}, [&] { rack(site, 4); });
    for (float side : {-1.f, 1.f})
        site.at({{side * (half - 0.65f), 0, 4.5f}, side * 90}, [&] { rack(site, 6); });
}

void pallet(Site& site) {
    site.detail.box({1.5f, 0.14f, 1.2f}, paleWood).on(0, 0, 0).shaded();
    crate(site, {-0.36f, 0.14f, 0}, 0.68f);
    crate(site, {0.37f, 0.14f, 0.05f}, 0.68f, 5);
    crate(site, {0, 0.69f, 0}, 0.68f, -14);
    site.contactShadow({}, {1.5f, 1.2f}, 0.35f);
    site.block({-0.75f, 0, -0.6f}, {0.75f, 1.2f, 0.6f});
}

void yard(Site& site) {
    const float front = warehouseFloor.high.y + wallThickness, street = warehouseYard.high.y;
    const float west = warehouseYard.low.x, east = warehouseYard.high.x;
    site.paveInSlabs({west, front}, warehouseYard.high, 2, rgb(0xCFCBC4));
    gardenWall(site, {west + 0.3f, 0, front - 0.2f}, {warehouseFloor.low.x - 0.5f, 0, front - 0.2f}, brick, 1.8f);
    gardenWall(site, {warehouseFloor.high.x + 0.5f, 0, front - 0.2f}, {east, 0, front - 0.2f}, brick, 1.8f);
    gardenWall(site, {east, 0, front + 0.4f}, {east, 0, street - 0.3f}, brick);
    site.at({{31.4f, 0, front + 0.9f}, 4}, [&] { pallet(site); });
    site.at({{34.2f, 0, front + 1.2f}, -20}, [&] { pallet(site); });
    site.at({{18.4f, 0, front + 1.5f}, 90}, [&] { parkedCar(site, orange); });
}

} // namespace

void addWarehouse(Sites& sites) {
    const Spot doorway{{warehouseFloor.center().x, 0, warehouseFloor.high.y}, 180};
    Site& site = sites.add("WarehouseBuilding");
    site.at(doorway, [&] { exterior(site); });
    yard(site);

    Site& inside = sites.add("WarehouseInterior");
    inside.at(doorway, [&] { interior(inside); });
    inside.ground.all().evenlyLit();
}

} // namespace pantry::town
