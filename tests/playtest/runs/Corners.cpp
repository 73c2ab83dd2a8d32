/*
 * Walks a person into one tight spot after another and back out to open floor, to show that nobody
 * gets stuck there. The run saves a shop with the warehouse activated, launches it, builds the
 * list from the town and shop plans and the live stations, and hands each corner to getInAndOut().
 * Each walk starts where the last one ended, so the order of the list is also the route.
 */
#include "content/scenes/ShopPlan.h"
#include "content/scenes/TownPlan.h"
#include "engine/storage/Prefs.h"
#include "game/shop/OnScreenView.h"
#include "game/state/SaveSystem.h"
#include "playtest/Run.h"
#include "playtest/Saves.h"
#include "playtest/Shopkeeping.h"
#include "playtest/Walking.h"

namespace pantry {
namespace {

/// A tight place that a person on foot can get into, and the open floor to get back out to.
struct Corner {
    std::string name;
    Vec3 inside;
    Vec3 out;
};

constexpr Vec3 shopMiddle{-2, 0, 3};
constexpr Vec3 warehouseMiddle{26, 0, -20};

/// The warehouse's floor plan, from its door looking in: x to the left, z away from the door.
Vec3 inWarehouse(float x, float z) {
    // The door is on the side of the highest z, so going further in lowers z, and going left
    // lowers x. (6.4, 8.2) lands 6.4 west of the middle and 8.2 in from the door's side. An Area
    // is flat: its y is the world's z.
    return {townPlan::warehouseFloor.center().x - x, 0, townPlan::warehouseFloor.high.y - z};
}

// Reads the positions of the computer and the counter from the running game, so call it only after
// the launch.
std::vector<Corner> corners() {
    using namespace shopPlan;
    const Object& computer = computerStation().object();
    std::vector<Corner> all{
        {"behind the till counter", counterStation().PlayerDes->position(), shopMiddle},
        {"the end of the counter by the wall", {6, 0, 5.3f}, shopMiddle},
        {"the computer corner", computer.toWorld({0, 0, -0.8f}), shopMiddle},
        {"beside the computer, by the plant", computer.toWorld({-1.1f, 0, -0.6f}), shopMiddle},
        {"the fridge", fridge.inFront(0.9f), shopMiddle},
        {"the back of the shop, by the household shelf", {3.5f, 0, 9.6f}, shopMiddle},
        {"the aisle behind the pantry shelf", {-2, 0, 8.6f}, shopMiddle},
        {"the back corner by the racks", {-5.6f, 0, 9.9f}, shopMiddle},
        {"between the racks and the pantry shelf", {-4.9f, 0, 5.2f}, shopMiddle},
        {"the bin corner", bin.inFront(0.75f), shopMiddle},
        {"the shop door", {-2, 0, 0.4f}, {-2, 0, townPlan::footwayZ}},
    };
    // The spot is half a unit short of the alley's end, and the way out is the footway at the same
    // x.
    for (const townPlan::Area& alley : townPlan::alleys)
        all.push_back({fmt::format("the far end of the alley at x = {}", alley.center().x),
                       {alley.center().x, 0, alley.high.y - 0.5f},
                       {alley.center().x, 0, townPlan::footwayZ}});
    // Two units to either side along the gate's own z axis, so the way in and the way out both
    // lead through the gate.
    for (const townPlan::Home& home : townPlan::homes)
        all.push_back({fmt::format("{}'s garden gate", home.name), home.gate.offset({0, 0, 2}).position,
                       home.gate.offset({0, 0, -2}).position});
    all.insert(all.end(), {
                              {"the aisle before the warehouse's racks", inWarehouse(0, 8.2f), warehouseMiddle},
                              {"between the racks and a pallet", inWarehouse(4, 8.1f), warehouseMiddle},
                              {"the west end of the racks", inWarehouse(6.4f, 8.2f), warehouseMiddle},
                              {"the east end of the racks", inWarehouse(-6.4f, 8.2f), warehouseMiddle},
                              {"between the forklift and a rack", inWarehouse(-5.25f, 6.4f), warehouseMiddle},
                              {"between a pallet and a rack", inWarehouse(5.4f, 2.2f), warehouseMiddle},
                          });
    return all;
}

/// By the stick and the view alone, as a person walks toward what is on the screen: in, and back out to open floor.
void getInAndOut(Player& player, const Corner& corner, bool shoot) {
    player.step("walk into " + corner.name);
    const Vec3 standing = standingPlaceNear(corner.inside);
    // Checked before walking, so a spot that scenery has covered is reported as such and not as a
    // walker who got stuck.
    player.expect(
        glm::distance(level(standing), level(corner.inside)) < 0.5f,
        fmt::format("a person can stand in {}, at ({:.1f}, {:.1f})", corner.name, corner.inside.x, corner.inside.z));
    walkTo(player, corner.inside, {.within = 0.45f, .sprint = true, .lookAhead = false});
    if (shoot)
        player.shot("in-" + corner.name);

    player.step("walk back out of " + corner.name);
    walkTo(player, corner.out, {.within = 0.5f, .lookAhead = false});
}

const Run cornersRun{"corners",
                     "Into every tight place a person can reach on foot, in the shop, the warehouse, the gardens and "
                     "the alleys, and back out by the stick alone",
                     [](Player& player) {
                         player.prepareSave([&] {
                             saveTutorialDone();
                             // The seed picks one of characters 0 to 2: seed 7 gives 7 % 3 = 1.
                             setSelectedCharacter(int(player.options().seed % 3));
                             // The last corners in the list lie inside the warehouse, so the save
                             // has it activated.
                             saveLevel(15);
                             prefs().setInt("Warehouse_Actived", 1);
                         });
                         launchIntoShop(player);
                         int index = 0;
                         // Takes a screenshot in the first corner, the fourth, the seventh and so
                         // on. After the loop index equals the number of corners, which the note
                         // reports.
                         for (const Corner& corner : corners())
                             getInAndOut(player, corner, index++ % 3 == 0);
                         player.note("places", index);
                     }};

} // namespace
} // namespace pantry
