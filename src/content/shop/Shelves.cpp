/*
 * Builds each shelf fixture from a plan and the measures of its model, then hands it to the parts
 * of the game that work with it. A fixture has its back at z = 0, its foot on the floor and its
 * front towards minus z, and all the offsets here count on that. Those that stand from the start
 * go into the stock list; those for sale are built just as fully, but hidden and given to the
 * manager instead. The order of the plans matters, since the first standing one gets extra duties.
 */
#include "content/shop/Shelves.h"

#include "content/models/Products.h"
#include "content/models/Shelving.h"
#include "content/scenes/Gameplay.h"
#include "content/scenes/ShopPlan.h"
#include "content/screens/Screen.h"
#include "content/shop/FloorShade.h"
#include "content/shop/LookTarget.h"
#include "content/tuning/Catalogue.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Canvas.h"
#include "game/shop/ItemSheft.h"
#include "game/shop/PriceTagController.h"
#include "game/shop/ShopController.h"
#include "game/state/GameManager.h"
#include "game/state/GameReferance.h"
#include "game/state/MarketProducts.h"

namespace pantry {

namespace {

using models::ShelfLevel;
using models::ShelfStyle;
using models::Shelving;

// What sets one fixture apart from the next. The id also names the object in the world, and the
// accepted kinds go both to the shelf and to the pictures on its sign, so the two agree.
struct ShelfPlan {
    const char* id; ///< Its key in the save.
    const char* title;
    ShelfStyle style;
    shopPlan::Spot spot;
    std::vector<ShopItem> accepts;
};

// For panels that hang in the world: sizes in metres are divided by this, so one metre makes 200
// interface units.
constexpr float metresPerUnit = 0.005f;

void addSign(Object& fixture, const ShelfPlan& plan, Vec3 middle) {
    const Vec2 size = Shelving::signSize / metresPerUnit;
    const Panel sign = worldPanel(fixture, "Sign", size, metresPerUnit, {middle}).flow(Flow::Column).gap(0);
    sign.object().get<WorldCanvas>().visibleWithin = 40; // Through the window, from the back of the park.
    sign.label(plan.title, 24).height(28);
    const Panel kinds = sign.row(4);
    // The pictures share the width, less a margin of 10 and 4 for each gap, but grow no larger
    // than 52. On a sign 400 units wide, ten kinds get 390 / 10 - 4 = 35 each, while two would get
    // 191 and are held to 52. With no kinds the loop does not run, so nothing is divided by zero.
    for (const ShopItem kind : plan.accepts)
        kinds.picture(models::productPicture(kind), std::min(52.0f, (size.x - 10) / float(plan.accepts.size()) - 4));
}

PriceTagController& addPriceTag(Gameplay& scene, Object& fixture, ShelfLevel level) {
    const Vec2 size = models::priceTagSize;
    // The plate's top edge ends 2.5 cm above the board of its row, and the plate hangs 3 cm in
    // front of the board's edge.
    Object& plate = fixture.addChild("PriceTag", {0, level.height - size.y / 2 + 0.025f, -level.depth - 0.03f});
    plate.add<MeshView>(models::priceTagPlate()).castsShadow = false;
    // Larger than the plate by 8 cm across and 12 cm in height, so that it is easier to aim at; as
    // a trigger it stops nobody.
    plate.add<BoxCollider>(Vec3(size + Vec2(0.08f, 0.12f), 0.08f)).isTrigger = true;
    makeLookTarget(plate, "PriceTag", plate);

    const Panel face =
        worldPanel(plate, "Face", size / metresPerUnit, metresPerUnit, {{0, 0, -0.006f}}).flow(Flow::Row).gap(4);
    auto& tag = plate.add<PriceTagController>();
    tag.marketItems = scene.catalogue;
    tag.img_Product = face.picture({}, 38).hidden();
    const Panel words = face.column(0);
    tag.txt_Name = words.label("Empty", 15).height(14);
    tag.txt_Product = words.label("0.00$", 27).height(26);
    return tag;
}

// A row has as many slots as a box has units, so one full box fills one empty row.
Placers addRow(Object& fixture, ShelfLevel level) {
    constexpr float pitch = 0.315f;
    Placers row;
    for (int i = 0; i < tuning::unitsPerBox; ++i) {
        // Centres the row on the fixture. With six units the first is at 0.315 * (0 - 2.5) =
        // -0.7875 and the last at +0.7875.
        const float x = pitch * (float(i) - (tuning::unitsPerBox - 1) / 2.0f);
        // The board's edge is at -depth, so the slots lie 18 cm behind it.
        row.itemPlaces.push_back({.position = fixture.addChild("Slot", {x, level.height, 0.18f - level.depth})});
    }
    return row;
}

/// The trigger is a thin, narrow mat: nobody brushes it in passing, and it lies below the lowest price tag.
void addColliders(Object& fixture, const Shelving& model) {
    const float front = -model.levels[0].depth;
    // It begins at the lowest board's edge and reaches 0.6 m out: with a depth of 0.5 it covers z
    // from -0.5 to -1.1. The carry sensor has to reach down into its 10 cm of height.
    fixture.add<BoxCollider>(Vec3(1, 0.1f, 0.6f), Vec3(0, 0.05f, front - 0.3f)).isTrigger = true;
    for (std::size_t i = 0; i < model.levels.size(); ++i) {
        // Steps, each behind its own price tag. The first is too high to be climbed.
        const ShelfLevel level = model.levels[i];
        // The levels must run from the bottom up, as the last one is taken for the top.
        const bool isTop = i + 1 == model.levels.size();
        // Each step rises from the floor to 0.2 above its own board, the top one to the upper edge
        // of the sign. A board at 0.9 gives a box 1.1 high with its middle at 0.55.
        const float top = isTop ? model.sign.y + Shelving::signSize.y / 2 : level.height + 0.2f;
        fixture.add<BoxCollider>(Vec3(Shelving::width, top, level.depth), Vec3(0, top / 2, -level.depth / 2));
    }
    // Above everyone's head: it keeps the camera out of an awning or a hood that reaches past the top row.
    if (model.canopyDepth > 0) {
        const float height = model.canopyHigh - model.canopyLow;
        fixture.add<BoxCollider>(Vec3(Shelving::width, height, model.canopyDepth),
                                 Vec3(0, model.canopyLow + height / 2, -model.canopyDepth / 2));
    }
}

ItemSheft& addShelf(Gameplay& scene, const ShelfPlan& plan) {
    const Shelving& model = models::shelving(plan.style);
    Object& fixture = world().add(plan.id, plan.spot.pose());
    Object& frame = fixture.addChild("Frame");
    frame.add<MeshView>(model.mesh);
    const float depth = model.levels[0].depth;
    addFloorShade(fixture, {0, 0, -depth / 2}, {Shelving::width - 0.06f, depth - 0.06f});
    addColliders(fixture, model);
    addSign(fixture, plan, model.sign);
    // Only the frame is outlined. The sign and the price tags are its neighbours under the
    // fixture, and each tag has an outline of its own.
    makeLookTarget(fixture, "Shelf", frame);

    auto& shelf = fixture.add<ItemSheft>();
    shelf.ID = plan.id;
    shelf.AcceptingProducts = plan.accepts;
    // Half a metre before the lowest board, which is still over the trigger mat.
    shelf.customerDesPoint = fixture.addChild("ShopperSpot", {0, 0, -model.levels[0].depth - 0.5f});
    for (const int level : {1, 2, 0}) { // The rows that show best fill first.
        // Placers and tags are added in pairs, so the same index in both lists means the same row.
        // That index is not the model's level: index 0 is level 1, and the bottom row comes last.
        // The model must have at least three levels.
        shelf.ItemPlacers.push_back(addRow(fixture, model.levels[level]));
        shelf.PriceTags.emplace_back(addPriceTag(scene, fixture, model.levels[level]));
    }
    return shelf;
}

// It stands behind the fixture, from z = 0 to 0.24, where the steps' colliders do not reach.
void addBackDisplay(Object& fixture) {
    Object& display = fixture.addChild("BackDisplay");
    display.add<MeshView>(models::shelfBackDisplay()).isStatic = true;
    display.add<BoxCollider>(Vec3(1.9f, 0.6f, 0.24f), Vec3(0, 0.3f, 0.12f));
}

} // namespace

void buildShelves(Gameplay& scene) {
    using enum ShopItem;
    const std::vector dryGoods{Flour, Cookies, Chips, PopCandy, Honey, WheatBag};
    const std::vector produce{Apple, Lemon, Melon, Tomato, Pumpkin};
    const std::vector packaged{Flour, Cookies, Drink, Chips, PopCandy, JuiceBrick, Honey, Shampoo, Bleach, WheatBag};

    // The tutorial watches the first.
    const ShelfPlan standing[] = {
        {"Shelf_Pantry", "PANTRY", ShelfStyle::Pantry, shopPlan::pantryShelf, dryGoods},
        {"Shelf_Grocery", "PANTRY", ShelfStyle::Pantry, shopPlan::groceryShelf, dryGoods},
        {"Shelf_Fridge", "COLD DRINKS", ShelfStyle::Fridge, shopPlan::fridge, {Drink, JuiceBrick}},
        {"Shelf_Household", "HOME CARE", ShelfStyle::Household, shopPlan::householdShelf, {Shampoo, Bleach}},
        {"Shelf_Fruit", "FRUIT & VEG", ShelfStyle::Produce, shopPlan::fruitRack, produce},
        {"Shelf_Vegetables", "FRUIT & VEG", ShelfStyle::Produce, shopPlan::vegetableRack, produce},
    };
    // The manager's Furniture list keeps this order: the shelf at 0, the rack at 1.
    const ShelfPlan forSale[] = {
        {"Shelf_BoughtShelf", "SPECIALS", ShelfStyle::BoughtShelf, shopPlan::boughtShelf, packaged},
        {"Shelf_BoughtRack", "FARM FRESH", ShelfStyle::BoughtRack, shopPlan::boughtRack, produce},
    };

    auto& stockList = scene.managers.add<ShopController>();
    for (const ShelfPlan& plan : standing)
        stockList._shelf.emplace_back(addShelf(scene, plan));
    // Taken from the front of the list, so it is whichever plan stands first in the table. Moving
    // another plan there would also move the back display, the one checking position and the
    // manager's shelf.
    ItemSheft& first = *stockList._shelf.front();
    addBackDisplay(first.object());
    stockList.CheckingPos = {{first.ID, first.customerDesPoint}};
    scene.registry.shopController = stockList;
    scene.manager.itemSheft = first;

    for (const ShelfPlan& plan : forSale) {
        Object& piece = addShelf(scene, plan).object();
        // Hidden only after addShelf has finished, so that the piece is complete whenever it is
        // shown.
        piece.hide();
        scene.manager.Furniture.emplace_back(piece);
    }
}

} // namespace pantry
