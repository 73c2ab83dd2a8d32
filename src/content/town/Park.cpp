/*
 * Builds the park and the town hall at its far end, as two sites that share one starting spot.
 * `addPark` turns that spot by 180 degrees, so the helpers can work with z running into the park
 * and x across it. They nest `site.at` to move on to the plaza, a wall or a bench's place, and add
 * shapes, shadows and blocks in the frame they find.
 */
#include "content/town/Furniture.h"
#include "content/town/Joinery.h"
#include "content/town/Plants.h"

namespace pantry::town {

using namespace palette;

namespace {

// The park is modelled from the middle of its entrance, looking in.
constexpr float half = townPlan::park.size(0).x / 2, length = townPlan::park.size(0).z;
constexpr float halfEntrance = 3, plazaRadius = 6;
constexpr Vec3 plaza{0, 0, 8.5f};

/// One moment of the fountain's play: drops on their arcs, and ripples where they land.
MeshPtr splash(float phase) {
    constexpr int drops = 5;
    const Color spray = lighter(water, 0.4f);
    ModelBuilder m;
    const auto jet = [&](Vec3 from, float reach, float rise, float fall, float size) {
        // A parabola that starts at `from` and, at t = 1, is `reach` away and `fall` lower. The
        // upper jets end at 2.5 - 0.8 = 1.7, about the water of the upper bowl at 1.73. The lower
        // ones end at 1.74 - 1.3 = 0.44, the level of the basin, at x = 1.6 where the ripples are.
        const auto along = [&](float t) { return from + Vec3{reach * t, rise * t - (rise + fall) * t * t, 0}; };
        for (int drop = 0; drop < drops; ++drop) {
            // At phase 1 a drop would stand where the next one stood at phase 0, so the cycle
            // repeats without a jump.
            const float t = (float(drop) + phase) / drops;
            m.tube({along(t - 0.06f), along(t + 0.1f), along(t + 0.17f)}, {0.02f, size, 0.02f}, spray, 4)
                .fadingTo(lighter(water, 0.85f), glm::normalize(along(t + 0.1f) - along(t)));
        }
    };
    m.group([&] { jet({0, 2.5f, 0}, 0.8f, 2.6f, 0.8f, 0.065f); }).yawed(30).ringed(6);
    m.group([&] {
         jet({1.02f, 1.74f, 0}, 0.58f, 0.25f, 1.3f, 0.08f);
         const float spread = 0.08f + 0.3f * phase;
         m.ring(spread, spread + 0.06f * (1 - phase), spray, 8).faceUp().at(1.6f, 0.455f, 0);
     }).ringed(6);
    m.all().evenlyLit(0.8f);
    return m.build();
}

void fountain(Site& site) {
    ModelBuilder& m = site.body;
    const Color marble = lighter(stone, 0.5f);
    m.lathe({{2.3f, 0}, {2.3f, 0.45f}, {2.42f, 0.47f}, {2.42f, 0.6f}, {2.05f, 0.6f}, {2.05f, 0.3f}}, marble, 12)
        .flat()
        .shaded();
    m.halo(2.1f, lighter(water, 0.4f), water).faceUp().at(0, 0.44f, 0).evenlyLit(0.7f);
    m.lathe({{0.55f, 0.4f}, {0.25f, 0.8f}, {0.25f, 1.3f}, {1.1f, 1.65f}, {1.1f, 1.76f}, {0.95f, 1.76f}}, marble, 10)
        .shaded();
    m.disc(1, water, 10).faceUp().at(0, 1.73f, 0).evenlyLit(0.7f);
    m.lathe({{0.2f, 1.7f}, {0.12f, 2.3f}, {0.45f, 2.5f}, {0, 2.55f}}, marble, 8);
    constexpr int frames = 12;
    // This reference stays in use while the frames are made. `splash` builds in a model of its own
    // and adds no movers, which could have moved this one. The loop stops short of phase 1, as
    // that would look like phase 0.
    Mover& play = site.movers.emplace_back(Spot{}, std::vector<MeshPtr>{}, 0.4f);
    for (int frame = 0; frame < frames; ++frame)
        play.frames.push_back(splash(float(frame) / frames));
    site.roundShadow({}, 3.2f);
    // A square repeats every quarter turn, so three of them 30 degrees apart have twelve corners,
    // about 2.4 from the middle, which follow the basin's rim of 2.42.
    for (float yaw : {0.f, 30.f, 60.f})
        site.at({{}, yaw}, [&] { site.block({-1.7f, 0, -1.7f}, {1.7f, 1.6f, 1.7f}); });
    // The upper bowl, the column over it and the jets from its top, so that no camera rides through the spray.
    site.post({}, 1.3f, 3.15f);
}

void paths(Site& site) {
    site.paveInSlabs({-halfEntrance, 0}, {halfEntrance, 3.6f}, 1.2f, paving);
    site.paveInSlabs({-1.8f, 14}, {1.8f, length}, 1.2f, paving);
    const Color rings[] = {sand, paving, peach, paving, darker(sand, 0.08f)};
    float inner = 2;
    // Five rings of 0.8 fill the plaza from radius 2 to 6. The fountain's basin, 2.3 at its foot,
    // covers the hole in the middle.
    for (const Color& color : rings) {
        site.ground.ring(inner, inner + (plazaRadius - 2) / 5, color, 24).faceUp().at(plaza + worldUp * 0.008f);
        inner += (plazaRadius - 2) / 5;
    }
}

void planting(Site& site) {
    const auto tree = [&](Tree kind, float x, float z, float scale) {
        plantTree(site, kind, {x, 0, z}, scale);
        // `plantTree` blocks just the crown, above head height, so the trunk needs a post of its
        // own.
        site.post({x, 0, z}, 0.22f, 3);
    };
    for (float side : {-1.f, 1.f}) {
        plantHedge(site, {side * (halfEntrance + 0.5f), 0, 0.6f}, {side * (half - 0.4f), 0, 0.6f}, 0.8f);
        plantHedge(site, {side * (half - 0.4f), 0, 0.6f}, {side * (half - 0.4f), 0, length}, 1.4f);
        // The gap of 14 in the back hedge is closed by the town hall, which is 16 wide and starts
        // on this line.
        plantHedge(site, {side * 7, 0, length}, {side * half, 0, length}, 1.4f);
        plantFlowerBed(site, {side * 4.2f, 0, 1.7f}, {side * 8, 0, 1.7f}, side < 0 ? red : yellow);
        plantFlowerBed(site, {side * 2.5f, 0, 15}, {side * 2.5f, 0, 18.5f}, pink);
        sowDaisies(site, {side * 8.8f - 2.2f, 2.5f}, {side * 8.8f + 2.2f, length - 1}, 22);
        tree(Tree::Blossom, side * 8.3f, 4.4f, 1);
        tree(side < 0 ? Tree::Round : Tree::Autumn, side * 8.8f, 11, 1.25f);
        tree(Tree::Poplar, side * 9.3f, 17.3f, 1.2f);
        plantBush(site, {side * 5.5f, 0, length - 1}, 0.8f);
    }
}

void clockTower(Site& site) {
    ModelBuilder& m = site.body;
    walls(site, {4, 13, 4}, cream);
    m.box({4.4f, 0.3f, 4.4f}, white).at(0, 7, 0).repeated(2, {0, 2.6f, 0});
    hippedRoof(m, {4, 4, 4}, brand, 0.4f).at(0, 13, 0);
    m.lathe({{0.06f, 17}, {0.2f, 17.4f}, {0.05f, 17.7f}, {0, 18.6f}}, gold, 5);
    const auto dial = [&] {
        m.disc(1.35f, brandDark, 16);
        m.disc(1.18f, white, 16).at(0, 0, -0.03f).glowing();
        m.panel({0.1f, 0.22f}, charcoal).at(0, 0.96f, -0.06f).ringed(12, worldForward);
        m.stroke({{-0.48f, 0.35f}, {0, 0}, {0.66f, 0.48f}}, 0.12f, charcoal).at(0, 0, -0.07f);
    };
    m.group(dial).at(0, 11.3f, -2.04f).ringed(4);
    site.at({0, 0, -2}, [&] {
        door(site, 0, brandDark);
        window(site, {0, 5.4f}, {.size = {1.3f, 1.8f}});
        roundWindow(site, {0, 8.3f}, 0.5f);
        m.text("TOWN HALL", 0.32f, brandDark).at(0, 3.3f, -0.03f);
        wallLantern(site, {-1.3f, 2.1f, 0});
        wallLantern(site, {1.3f, 2.1f, 0});
        site.pool({0, 0, -1.5f}, {4, 4});
    });
    site.block({-2, 0, -2.1f}, {2, 13, 2});
}

void townHall(Site& site) {
    // The walls are 8 deep and centred on their origin, so z = 4 puts their front at z = 0, where
    // the windows expect it. The tower's centre at 1.4 brings its own front 0.6 forward of that.
    site.at({0, 0, 4}, [&] { walls(site, {16, 7, 8}, rgb(0xEE9F7E)); });
    hippedRoof(site.body, {16, 2.8f, 8}, brand).at(0, 7, 4);
    site.body.box({16.1f, 0.2f, 8.1f}, white).at(0, 3.7f, 4);
    for (float x : {-5.f, 5.f})
        site.at({x, 0, 0}, [&] {
            for (float y : {2.f, 5.3f})
                windowRow(site, 5.6f, 3, y, {.size = {1, 1.8f}});
        });
    site.block({-8, 0, -0.15f}, {8, 7, 8});
    site.at({0, 0, 1.4f}, [&] { clockTower(site); });
}

} // namespace

void addPark(Sites& sites) {
    const Spot entrance{{townPlan::park.center().x, 0, townPlan::park.high.y}, 180};
    Site& site = sites.add("Park");
    site.at(entrance, [&] {
        paths(site);
        planting(site);
        site.at(plaza, [&] { fountain(site); });
        // Benches stand half a metre inside the plaza's edge, and the lamps after them 0.3 beyond
        // it. The angles stay clear of 0 and 180, where the paths come in.
        for (float yaw : {-115.f, -65.f, 65.f, 115.f})
            site.at(Spot{plaza, yaw}.offset({0, 0, plazaRadius - 0.5f}), [&] { bench(site); });
        for (float yaw : {-145.f, -35.f, 35.f, 145.f})
            site.at(Spot{plaza, yaw}.offset({0, 0, plazaRadius + 0.3f}), [&] { streetLamp(site); });
    });

    Site& hall = sites.add("TownHall");
    hall.at(entrance.offset({0, 0, length}), [&] { townHall(hall); });
}

} // namespace pantry::town
