/*
 * Models the warehouse as two sites, one for the shell and yard and one for the room within. The
 * shell and the room are both described from the same doorway spot, so their walls line up, while
 * the yard is laid out directly in the town's coordinates. The solids of the outer walls also
 * enclose the room, which adds solids only for its racks, pallets and forklift. What stands on the
 * racks is drawn from the site's random numbers.
 */
#include "content/town/Furniture.h"
#include "content/town/Joinery.h"

namespace pantry::town {

using namespace palette;
using namespace townPlan;

namespace {

// It is modelled from the middle of its doorway's inner edge, looking in.
constexpr Vec3 room = warehouseFloor.size(warehouseCeiling);
// "half" reaches to the inner face of a side wall and "outside" to its outer face. The doorway is
// twice halfDoor, 6.4 wide.
constexpr float half = room.x / 2, outside = half + wallThickness, halfDoor = 3.2f, doorHeight = 3.8f;
constexpr Color cladding = rgb(0x6F9FCB);

/// A wall of ribbed sheets, facing -z.
void sheeting(ModelBuilder& m, float west, float east, float low, float high, Color color) {
    // The ribs are stretched or squeezed to fill the wall exactly. Over the door, 6.4 / 0.45 is
    // 14.2, so 14 ribs of about 0.457 are used. A wall narrower than about 0.225 would round to no
    // ribs and divide by zero.
    const float ribs = std::round((east - west) / 0.45f), width = (east - west) / ribs;
    m.panel({width, high - low}, darker(color, 0.13f))
        .fadingTo(color, worldRight)
        .on(west + width / 2, low, 0)
        .repeated(int(ribs), {width, 0, 0});
}

/// The four walls as seen from one side: `facing` is 1 from outside and -1 from inside.
void cladWalls(ModelBuilder& m, float grown, float facing, Color color) {
    // The wall faces stand "grown" outside the room's inner size: the wall's thickness for the
    // outer skin, nothing for the inner one.
    const float x = half + grown, z = room.z / 2 + grown;
    const auto wall = [&](float yaw, float distance, const std::function<void()>& describe) {
        // A wall is described flat at z = 0, flipped if it is seen from inside, pushed out from
        // the centre, and only then turned about the middle of the room. Because it is flat at 0,
        // the flip changes which way it faces without moving it.
        m.group([&] { m.group(describe).scaled(1, 1, facing).at(0, 0, -distance); }).yawed(yaw).at(0, 0, room.z / 2);
    };
    // Three sheets leave the doorway open: one on either side, and one above from doorHeight up.
    wall(0, z, [&] {
        sheeting(m, -x, -halfDoor, 0, room.y, color);
        sheeting(m, -halfDoor, halfDoor, doorHeight, room.y, color);
        sheeting(m, halfDoor, x, 0, room.y, color);
    });
    wall(180, z, [&] { sheeting(m, -x, x, 0, room.y, color); });
    // On the side walls the roles swap: z is half the length, and x the distance from the centre.
    for (float yaw : {90.f, 270.f})
        wall(yaw, x, [&] { sheeting(m, -z, z, 0, room.y, color); });
}

void exterior(Site& site) {
    ModelBuilder& m = site.body;
    cladWalls(m, wallThickness, 1, cladding);
    // The roof is described with the room's depth along x and then turned by 90 degrees, so the
    // depth comes first in its size and the width last.
    gabledRoof(m, {room.z + 2 * wallThickness, 2.4f, 2 * outside}, slate, cream).yawed(90).at(0, room.y, room.z / 2);
    m.boxBetween({halfDoor - 0.1f, 0, -0.32f}, {halfDoor + 0.25f, doorHeight, 0.05f}, yellow).mirroredX();
    m.boxBetween({-halfDoor - 0.3f, doorHeight - 0.1f, -0.5f}, {halfDoor + 0.3f, doorHeight + 0.35f, 0.06f}, silver,
                 0.1f);
    // The board's front is at -0.38, and the lettering below stands at -0.4 so that it is not
    // buried in it.
    m.box({7.4f, 1.15f, 0.16f}, navy, 0.05f).at(0, 5.15f, -0.3f).evenlyLit(0.8f);
    m.text("WAREHOUSE", 0.66f, white, 0.22f).at(0, 5.15f, -0.4f).evenlyLit();
    // Moves the origin to the outer face of the wall, so that z = 0 is the surface for windows and
    // lanterns.
    site.at({0, 0, -wallThickness}, [&] {
        roundWindow(site, {0, 6.45f}, 0.35f);
        for (float side : {-1.f, 1.f}) {
            window(site, {side * 5.4f, 2.9f}, {.size = {1.8f, 1}});
            wallLantern(site, {side * 3.9f, 2.9f, 0});
        }
    });
    site.pool({0, 0, -1.5f}, {7, 5});

    for (float side : {-1.f, 1.f}) {
        // For side -1 the first corner has the larger x, so block has to accept its corners in
        // either order.
        site.block({side * halfDoor, 0, -wallThickness}, {side * outside, room.y, 0});
        site.block({side * half, 0, 0}, {side * outside, room.y, room.z});
    }
    site.block({-outside, 0, room.z}, {outside, room.y, room.z + wallThickness});
    // Closes the wall above the door and reaches out to -0.5, as far as the beam does.
    site.block({-halfDoor, doorHeight, -0.5f}, {halfDoor, room.y, 0});
    site.block({-outside, room.y, -wallThickness}, {outside, room.y + 1, room.z});
    // Its floor is for walking: among the racks a bicycle could not be turned round.
    site.keepRidersOut({-halfDoor, 0, -wallThickness / 2}, {halfDoor, 0, -wallThickness / 2}, doorHeight);
}

void drum(ModelBuilder& m, Vec3 foot, Color paint) {
    m.cylinder(0.29f, 0.82f, paint, 9).on(foot).shaded();
    // The bands are slightly wider than the drum, 0.305 against 0.29, so they show. They have the
    // same 9 sides, so their corners match the drum's.
    m.lathe({{0.305f, 0.24f}, {0.305f, 0.29f}}, lighter(paint, 0.4f), 9).at(foot).repeated(2, {0, 0.3f, 0});
}

void sacks(ModelBuilder& m, Vec3 foot) {
    // The layers are turned by -6, 1 and 8 degrees. Each rises 0.22 though a sack is 0.24 thick,
    // so they sink into each other a little instead of leaving gaps.
    for (float layer = 0; layer < 3; ++layer)
        m.box({0.8f, 0.24f, 0.6f}, layer == 1 ? sand : cream, 0.1f)
            .yawed(layer * 7 - 6)
            .on(foot + worldUp * layer * 0.22f)
            .shaded();
}

void produceTrays(ModelBuilder& m, Vec3 foot, Color fruit) {
    m.box({0.8f, 0.2f, 0.8f}, forest).on(foot).shaded().repeated(2, {0, 0.22f, 0});
    // The upper tray ends at 0.42, so the fruit starts just above it, in two rows of three.
    m.dome(0.125f, fruit, 5)
        .at(foot + Vec3{-0.25f, 0.43f, -0.26f})
        .repeated(3, {0.25f, 0, 0})
        .repeated(2, {0, 0, 0.3f});
}

void stockAt(Site& site, Vec3 foot) {
    constexpr Color paints[] = {red, yellow, teal, blue}, fruits[] = {red, orange, lime, yellow};
    // Whatever is not 0, 1 or 2 becomes a crate, which makes crates the commonest stock. An added
    // or removed draw here also shifts the picks that follow it.
    switch (site.random.integer(0, 6)) {
    case 0: return drum(site.detail, foot, site.random.pick(paints));
    case 1: return sacks(site.detail, foot);
    case 2: return produceTrays(site.detail, foot, site.random.pick(fruits));
    default: break;
    }
    const float size = site.random.between(0.65f, 0.85f);
    crate(site, foot, size);
    // The label grows with the crate: at a size of 0.8 it is 0.4 by 0.2 and stands 0.408 in front
    // of the foot point.
    site.detail.panel(Vec2{0.5f, 0.25f} * size, site.random.pick(paints)).at(foot + Vec3{0, 0.25f, -0.51f} * size);
}

void rack(Site& site, float width) {
    ModelBuilder& m = site.detail;
    m.box({0.1f, 3.6f, 0.1f}, blue).on(width / 2, 0, 0.5f).mirroredX().mirroredZ();
    for (float y : {0.15f, 1.35f, 2.55f}) {
        m.box({width, 0.12f, 1.06f}, orange).at(0, y, 0);
        // A rack 4 wide holds four things to a shelf, at -1.4, -0.45, 0.5 and 1.45, and one 6 wide
        // holds six. They stand 0.06 above the shelf's middle, which is its top face.
        for (float x = 0.6f - width / 2; x < width / 2 - 0.4f; x += 0.95f)
            stockAt(site, {x, y + 0.06f, 0});
    }
    site.contactShadow({}, {width, 1}, 0.5f);
    site.block({-width / 2 - 0.05f, 0, -0.55f}, {width / 2 + 0.05f, 3.6f, 0.55f}); // Out to the uprights' faces.
}

void forklift(Site& site) {
    ModelBuilder& m = site.detail;
    m.box({1.05f, 0.6f, 1.6f}, yellow, 0.1f).on(0, 0.2f, 0.1f).shaded();
    m.box({1.05f, 0.4f, 0.45f}, orange, 0.1f).on(0, 0.7f, 0.68f);
    m.box({0.5f, 0.5f, 0.12f}, charcoal, 0.04f).on(0, 0.8f, 0.36f);
    m.torus(0.15f, 0.025f, ink, 8, 4).turned(40, 0, 0).at(0, 1.1f, -0.3f);
    m.tube({0, 0.8f, -0.52f}, {0, 1.1f, -0.3f}, 0.025f, ink, 4);
    m.cylinder(0.28f, 0.22f, rubber, 10).alongX().at(0.48f, 0.28f, 0.48f).mirroredX().mirroredZ();
    // The wheel's outer face is at 0.48 + 0.11 = 0.59, so the hub cap sits just clear of it.
    m.disc(0.13f, silver, 8).yawed(-90).at(0.595f, 0.28f, 0.48f).mirroredX().mirroredZ();
    m.box({0.06f, 1.25f, 0.06f}, charcoal).on(0.46f, 0.78f, 0.52f).mirroredX().mirroredZ();
    m.box({1.05f, 0.07f, 1.2f}, yellow, 0.03f).on(0, 2, 0);
    m.box({0.1f, 2.2f, 0.1f}, slate).on(0.3f, 0.1f, -0.78f).mirroredX();
    m.box({0.12f, 0.05f, 0.9f}, steel).on(0.3f, 0.25f, -1.25f).mirroredX();
    // The forks are 0.05 thick and start at 0.25, so the crate rests on them at 0.3. Raising the
    // forks means raising it too.
    crate(site, {0, 0.3f, -1.27f}, 0.85f);
    site.contactShadow({0, 0, -0.35f}, {1, 2.4f}, 0.35f);
    // Runs from the tips of the forks at -1.7 to the back of the truck at 0.9, so the load is
    // solid as well.
    site.block({-0.6f, 0, -1.7f}, {0.6f, 2.1f, 0.9f});
}

void pallet(Site& site) {
    site.detail.box({1.5f, 0.14f, 1.2f}, paleWood).on(0, 0, 0).shaded();
    crate(site, {-0.36f, 0.14f, 0}, 0.68f);
    crate(site, {0.37f, 0.14f, 0.05f}, 0.68f, 5);
    crate(site, {0, 0.69f, 0}, 0.68f, -14);
    site.contactShadow({}, {1.5f, 1.2f}, 0.35f);
    site.block({-0.75f, 0, -0.6f}, {0.75f, 1.2f, 0.6f});
}

// The markings are drawn upright and then laid flat as a group: y becomes the distance into the
// room, and a small negative z becomes height above the floor. That -0.004 keeps the arrows and
// stripes from flickering against the panels beneath them.
void paintFloor(ModelBuilder& m) {
    const auto markings = [&] {
        m.panel({2.6f, 6.6f}, rgb(0x8FC9B4), 0.3f).at(0, 3.7f, 0);
        m.stroke({{-0.5f, 0}, {0, 0.4f}, {0.5f, 0}}, 0.18f, white).at(0, 1, -0.004f).repeated(3, {0, 1.1f, 0});
        m.stroke({{-4.6f, 0.5f}, {-4.6f, 8.2f}, {4.6f, 8.2f}, {4.6f, 0.5f}}, 0.14f, yellow);
        m.panel({2 * halfDoor, 0.35f}, yellow);
        // Thirteen stripes start at -3.1 and end at 3.11, which just fits between the door's edges
        // at 3.2. A different halfDoor needs a different count.
        m.polygon({{0, -0.175f}, {0.2f, -0.175f}, {0.45f, 0.175f}, {0.25f, 0.175f}}, charcoal)
            .at(0.1f - halfDoor, 0, -0.004f)
            .repeated(13, {0.48f, 0, 0});
    };
    m.group(markings).faceUp().at(0, 0.006f, 0);
}

void interior(Site& site) {
    ModelBuilder& m = site.ground;
    // Starts at -wallThickness, so the paving also covers the threshold under the door.
    site.paveInSlabs({-half, -wallThickness}, {half, room.z}, 2, rgb(0xD5D3CE));
    cladWalls(m, 0, -1, cream);
    m.panel({room.x, room.z}, white).turned(-90, 0, 0).at(0, room.y - 0.02f, room.z / 2);
    m.box({room.x, 0.3f, 0.2f}, blue).at(0, room.y - 0.17f, 1.2f).repeated(3, {0, 0, 3.4f});
    // The beams are at 1.2, 4.6 and 8, and the lamps at 2.9 and 6.3, midway between them.
    site.glints.box({2.2f, 0.1f, 0.35f}, white).at(3, room.y - 0.1f, 2.9f).mirroredX().repeated(2, {0, 0, 3.4f});
    paintFloor(m);
    m.panel({6.4f, 0.85f}, navy, 0.2f).at(0, 4.22f, room.z - 0.03f);
    m.text("TRADE PRICES", 0.5f, yellow).at(0, 4.22f, room.z - 0.05f);
    bunting(m, {-half, 4.7f, 4.6f}, {0, 4.7f, 4.6f}, 0.5f, 0.34f);
    bunting(m, {0, 4.7f, 4.6f}, {half, 4.7f, 4.6f}, 0.5f, 0.34f);
    site.at({{-4.1f, 0, 6.4f}, 345}, [&] { forklift(site); });
    site.at({{4, 0, 6.9f}, 8}, [&] { pallet(site); });
    site.at({{4.4f, 0, 2.2f}, 85}, [&] { pallet(site); });
    for (float x : {-4.3f, 0.f, 4.3f})
        site.at({x, 0, room.z - 0.65f}, [&] { rack(site, 4); });
    for (float side : {-1.f, 1.f})
        site.at({{side * (half - 0.65f), 0, 4.5f}, side * 90}, [&] { rack(site, 6); });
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
    // Turned by 180 degrees, so a point 1 into the model lands at warehouseFloor.high.y - 1. That
    // puts the room behind the door and the yard in front of it.
    const Spot doorway{{warehouseFloor.center().x, 0, warehouseFloor.high.y}, 180};
    Site& site = sites.add("WarehouseBuilding");
    site.at(doorway, [&] { exterior(site); });
    yard(site);

    Site& inside = sites.add("WarehouseInterior");
    inside.at(doorway, [&] { interior(inside); });
    // Comes after interior, when the ground has all its shapes. The stock and racks are in the
    // detail and are not touched.
    inside.ground.all().evenlyLit();
}

} // namespace pantry::town
