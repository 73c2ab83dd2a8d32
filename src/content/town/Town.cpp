/*
 * Turns the town's site descriptions into objects in the world. The add functions first fill one
 * list of sites, which modelTown then lights and builds into meshes, emptying each site as it
 * goes. The result sits in a static that outlives any one scene, and buildTown places meshes,
 * colliders, movers, lights and navigation areas from it. bindDayAndNight comes last, because it
 * looks up by name the "Day" and "Night" children that buildTown has made and hands over the
 * atmosphere's material.
 */
#include "content/town/Town.h"

#include "content/town/Lamplight.h"
#include "content/town/Loop.h"
#include "content/town/Motion.h"
#include "content/town/Site.h"
#include "engine/core/World.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/Collider.h"
#include "engine/render/Atmosphere.h"
#include "engine/render/LampGlow.h"
#include "engine/render/MeshView.h"
#include "game/state/GameManager.h"

namespace pantry {

using namespace town;
using namespace townPlan;

namespace {

/// Metres beyond which a site's small details are left out.
constexpr float detailDistance = 60;
constexpr float horizonDistance = 400;

// What is left of the sites once they are built. Ground, body, detail and shade stay apart for
// each site, because they differ in draw distance and shadows, while glints and light pools are
// merged into one mesh each for the whole town.
struct TownModel {
    struct Piece {
        std::string name;
        MeshPtr ground, body, detail, shade;
        std::vector<Solid> solids;
        std::vector<Mover> movers;
    };

    std::vector<Piece> pieces;
    MeshPtr glints, lightPools;
    // Kept after building, because the glow at night goes on asking it how bright a point is.
    Lamplight lamplight;
};

TownModel modelTown() {
    Sites sites;
    for (auto add :
         {addShopInterior, addShopFront, addHighStreet, addPark, addWarehouse, addHouses, addStreet, addCountryside})
        add(sites);

    // Needs the finished list, so it comes after all the add functions and before the loop below
    // starts emptying the sites.
    TownModel model{.lamplight = Lamplight(sites)};
    ModelBuilder glints, lightPools;
    for (Site& site : sites.list) {
        model.lamplight.shineOn(site);
        // The values are matched to Piece's fields by position. Four of them are meshes of one
        // type, so swapping two fields there would still compile and put meshes in the wrong
        // place.
        model.pieces.push_back({site.name, site.ground.build(), site.body.build(), site.detail.build(),
                                site.shade.build(), std::move(site.solids), std::move(site.movers)});
        glints.add(site.glints);
        lightPools.add(site.lightPools);
        // A site's points take twice the room of its finished meshes, so each goes as soon as it is built.
        site.ground = site.body = site.detail = site.glints = site.lightPools = site.shade = {};
    }
    model.glints = glints.build();
    model.lightPools = lightPools.build();
    return model;
}

// An empty mesh gets no view at all, so a site may leave out any of its layers.
void addScenery(Object& holder, const MeshPtr& mesh, float drawDistance, bool castsShadow) {
    if (mesh->triangleCount() == 0)
        return;
    auto& view = holder.add<MeshView>(mesh);
    view.isStatic = true;
    view.drawDistance = drawDistance;
    view.castsShadow = castsShadow;
}

// For flat effects laid over the scenery, namely shade, glass and pools of lamplight. They keep
// their own colour whatever the light, and cast no shadow.
void addOverlay(Object& holder, const MeshPtr& mesh, float drawDistance = horizonDistance) {
    if (mesh->triangleCount() == 0)
        return;
    auto& view = holder.add<MeshView>(mesh);
    view.isStatic = view.seeThrough = view.unlit = true;
    view.castsShadow = false;
    view.drawDistance = drawDistance;
}

void placePiece(Object& town, const TownModel::Piece& piece) {
    Object& object = town.addChild(piece.name);
    addScenery(object, piece.ground, horizonDistance, false);
    addScenery(object, piece.body, horizonDistance, true);
    addScenery(object, piece.detail, detailDistance, true);
    addOverlay(object, piece.shade, detailDistance);
    for (const Solid& solid : piece.solids) {
        // A solid gets a child of its own, because position, rotation, layer and tag belong to the
        // object and not to the collider.
        Object& block = object.addChild(piece.name, solid.middle.position, solid.middle.pose().rotation);
        block.layer = solid.isUnseen ? layerNamed("Ignore") : defaultLayer;
        if (solid.isGlass)
            block.tag = "Glass";
        // A round solid uses only two of its sizes: x is the diameter and y the height, so 0.6 by
        // 2 gives a radius of 0.3. The cast gives both branches the common type Collider.
        Collider& collider = solid.isRound
                                 ? static_cast<Collider&>(block.add<CapsuleCollider>(solid.size.x / 2, solid.size.y))
                                 : block.add<BoxCollider>(solid.size);
        // If both flags are set, riders win. With neither set, the solid stops everything.
        collider.blocks = solid.stopsOnlyRiders   ? townPlan::ridersLayer()
                          : solid.stopsOnlyPeople ? townPlan::peopleLayer()
                                                  : allLayers;
    }
    for (const Mover& mover : piece.movers) {
        Object& part = object.addChild("Mover", mover.spot.position, mover.spot.pose().rotation);
        // The view starts on the first frame, so a mover must have at least one.
        part.add<MeshView>(mover.frames.front()).castsShadow = false;
        part.add<Motion>(mover);
    }
}

/// One seamless floor, and a last line of walls behind all the hedges.
void addGroundAndBounds(Object& town) {
    constexpr float thickness = 4, height = 30;
    const Vec3 size = bounds.size(height), middle = bounds.center(height / 2);
    // Centred 2 below zero and 4 thick, the slab has its top exactly at height 0. It reaches 20
    // beyond the bounds on every side, so it also runs under the walls.
    town.addChild("Ground").add<BoxCollider>(bounds.size(thickness) + Vec3{40, 0, 40}, bounds.center(-thickness / 2));
    Object& walls = town.addChild("Bounds");
    for (float side : {-0.5f, 0.5f}) {
        // The centre lies half the size plus 2 from the middle, which puts the inner face of the
        // wall right on the edge of the bounds.
        walls.add<BoxCollider>(Vec3{thickness, height, size.z}, middle + worldRight * side * (size.x + thickness));
        walls.add<BoxCollider>(Vec3{size.x, height, thickness}, middle + worldForward * side * (size.z + thickness));
    }
}

void addLights(Object& town, const TownModel& model) {
    town.addChild("ShopLight", shopFloor.center(shopCeiling / 2)).add<LitRoom>(shopFloor.size(shopCeiling));
    town.addChild("WarehouseLight", warehouseFloor.center(warehouseCeiling / 2))
        .add<LitRoom>(warehouseFloor.size(warehouseCeiling));

    auto& sun = town.addChild("Day").addChild("Sun", {}, euler(48, 35, 0)).add<Sun>();
    sun.color = {0.31f, 0.26f, 0.16f, 1};
    sun.skyLight = {0.80f, 0.83f, 0.90f, 1};
    sun.groundLight = {0.88f, 0.83f, 0.79f, 1};

    Object& night = town.addChild("Night");
    auto& moon = night.addChild("Moon", {}, euler(32, -25, 0)).add<Sun>();
    moon.color = rgb(0x2C3246);
    moon.skyLight = rgb(0x7882B4);
    moon.groundLight = rgb(0x9A8AA0);
    addOverlay(night.addChild("Lamplight"), model.lightPools);
    // The square root lifts faint light: 0.25 goes into the blend as 0.5. The model is captured by
    // reference, so it must outlive the town, as the static in buildTown does.
    night.add<LampGlow>([&model](Vec3 point) { return blend(0.38f, 0.92f, std::sqrt(model.lamplight.at(point))); });
    night.hide();

    atmosphere().sky = {};
    atmosphere().fog = false;
    atmosphere().fogStart = 20;
    atmosphere().fogEnd = 190;
    // A fresh material for each town. bindDayAndNight passes on this same one, so it has to run
    // after this.
    atmosphere().material = std::make_shared<Material>();
}

// The patches meet edge to edge at 0, at the kerb and at the park's high edge, which is what joins
// the shop to the warehouse. Moving one of these edges means moving its neighbour too.
NavigationArea footways() {
    const float kerb = loop.low.y + toKerb;
    NavigationArea area;
    for (const Area& patch :
         {Area{{shopFloor.low.x, 0}, shopFloor.high}, Area{{alleys[0].low.x, kerb}, {alleys[1].high.x, 0}}, alleys[0],
          alleys[1], Area{{doorwayWest, park.high.y}, {alleys[1].high.x, kerb}},
          Area{warehouseFloor.low, {warehouseFloor.high.x, park.high.y}}})
        area.patches.push_back({patch.low, patch.high});
    return area;
}

/// Squares along the middle of the road, close enough to overlap.
NavigationArea roads() {
    NavigationArea area{.cellSize = 0.5f, .clearance = 2.5f};
    for (const Stretch& stretch : stretches) {
        // Rounding up keeps the gaps at 2 or less and gives even a short stretch one square. A
        // length of 15 makes 8 steps of 1.875, the last of them at 7/8 of the way and not at the
        // very end.
        const float steps = std::ceil(stretch.length / 2);
        for (float step = 0; step < steps; ++step) {
            const Vec3 middle = stretch.point(step / steps, 0);
            area.patches.push_back({Vec2{middle.x, middle.z} - toKerb, Vec2{middle.x, middle.z} + toKerb});
        }
    }
    return area;
}

} // namespace

Object& buildTown() {
    // Built on the first call only. Later towns reuse the meshes, and their night glow refers to
    // this object.
    static const TownModel model = modelTown();

    Object& town = world().add("Town");
    addGroundAndBounds(town);
    for (const auto& piece : model.pieces)
        placePiece(town, piece);
    addOverlay(town.addChild("Glass"), model.glints);
    addLights(town, model);
    navigation().setArea(Travel::OnFoot, footways());
    navigation().setArea(Travel::ByRoad, roads());
    navigation().setArea(Travel::Anywhere,
                         {.patches = {{bounds.low, bounds.high}}, .cellSize = 0.4f, .clearance = 0.6f});
    return town;
}

// The manager keeps pointers to the two children, so the town must live as long as the manager may
// switch them.
void bindDayAndNight(Object& town, GameManager& manager) {
    manager.DayEnable = &town.child("Day");
    manager.NightEnable = &town.child("Night");
    manager.EnvMet = atmosphere().material;
    manager.DayTexture = Picture::grading("Day", colors::white);
    manager.NightTexture = Picture::grading("Night", rgb(0xEEF0FF), rgb(0xFFDF8C));
    manager.ColorCodeDay = {1.1f, 1.1f, 1.1f, 1}; // Night dims it by a tenth.
    manager.DaySkyBox = {};
    manager.NightSkyBox = {
        .zenith = rgb(0x151C4A), .horizon = rgb(0x5A5596), .clouds = rgb(0x4C5290), .stars = 1, .disc = rgb(0xF4F1DE)};
}

} // namespace pantry
