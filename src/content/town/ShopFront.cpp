/*
 * Builds the shop as it is seen from the street, as one site: solids first, then the ground floor,
 * the fascia, the upper storey and the things on the pavement. What is drawn and what is solid are
 * set out separately from the same constants, so moving a wall or an opening has to reach both.
 * The plane z = 0 is the street face of the wall, with the pavement at negative z and the shop at
 * positive z.
 */
#include "content/town/Furniture.h"
#include "content/town/Joinery.h"
#include "content/town/Plants.h"

namespace pantry::town {

using namespace palette;
using namespace townPlan;

namespace {

// Outer faces of the building: the far edges of the floor plus one wall. The code mirrors
// `halfWidth` to `-halfWidth`, so it counts on the floor being centred on x = 0.
constexpr float halfWidth = shopFloor.high.x + wallThickness, depth = shopFloor.high.y + wallThickness;
constexpr float sill = 0.6f, lintel = doorwayHeight, fasciaTop = 4.75f, eaves = 7.5f;
constexpr Vec3 awningSize{2 * halfWidth - 0.3f, 0.5f, 1.35f};
constexpr float awningTop = 3.55f;
constexpr Color render = rgb(0xFFE9BE);
/// The display windows either side of the door, from west to east.
constexpr std::pair<float, float> windows[] = {{-6.2f, doorwayWest - 0.35f}, {doorwayEast + 0.35f, 6.2f}};

/// A stretch of the front wall with a display window in it.
void wallWithWindow(Site& site, float west, float east, std::pair<float, float> window) {
    const auto [windowWest, windowEast] = window;
    // Four solids leave a hole the shape of the window and the pane fills it, so nobody walks
    // through the glass while taps and looks still pass.
    site.block({west, 0, 0}, {windowWest, shopCeiling, wallThickness});
    site.block({windowEast, 0, 0}, {east, shopCeiling, wallThickness});
    site.block({windowWest, 0, 0}, {windowEast, sill, wallThickness});
    site.block({windowWest, lintel, 0}, {windowEast, shopCeiling, wallThickness});
    site.pane({windowWest, sill, 0}, {windowEast, lintel, wallThickness});
}

void blockShell(Site& site) {
    wallWithWindow(site, -halfWidth, doorwayWest, windows[0]);
    wallWithWindow(site, doorwayEast, halfWidth, windows[1]);
    site.block({doorwayWest, lintel, 0}, {doorwayEast, shopCeiling, wallThickness});
    // For side -1 the first corner has the greater x, which works because `block` takes the
    // absolute difference. The solid reaches 0.5 beyond the outer face.
    for (float side : {-1.f, 1.f})
        site.block({side * shopFloor.high.x, 0, 0}, {side * (halfWidth + 0.5f), shopCeiling, depth});
    site.block({-halfWidth, 0, shopFloor.high.y}, {halfWidth, shopCeiling, depth + 0.5f});
    site.block({-halfWidth, shopCeiling, 0}, {halfWidth, eaves, depth});
    site.block({-halfWidth, awningTop - awningSize.y - 0.1f, -awningSize.z}, {halfWidth, awningTop, 0});
    site.block({-halfWidth, awningTop, -0.3f}, {halfWidth, fasciaTop, 0});
    // The shop floor is for walking.
    site.keepRidersOut({doorwayWest, 0, 0.1f}, {doorwayEast, 0, 0.1f}, lintel);
}

void displayWindow(Site& site, float west, float east, int panes) {
    ModelBuilder& m = site.body;
    const float pane = (east - west) / float(panes);
    m.boxBetween({west, 0, 0}, {east, sill, wallThickness}, brand).shaded();
    m.boxBetween({west, sill, -0.08f}, {east, sill + 0.07f, wallThickness + 0.04f}, white);
    m.panel({pane - 0.4f, 0.3f}, darker(brand, 0.22f)).at(west + pane / 2, 0.32f, -0.01f).repeated(panes, {pane, 0, 0});
    // One bar more than there are panes, since both ends need one: three panes take four bars.
    m.boxBetween({west - 0.04f, sill, 0.05f}, {west + 0.04f, lintel, 0.15f}, white).repeated(panes + 1, {pane, 0, 0});
    m.boxBetween({west, lintel - 0.08f, 0.06f}, {east, lintel, 0.14f}, white);

    // A slanting reflection, measured from the left edge of each pane. It leans 0.9 by the top, so
    // the second streak ends at 0.7 + 0.1 + 0.9 = 1.7, and in a narrower pane it would run past
    // the bar.
    const auto streak = [&](float x, float width) {
        site.glints
            .polygon({{x, sill}, {x + width, sill}, {x + width + 0.9f, lintel}, {x + 0.9f, lintel}},
                     rgb(0xE8F8FF, 0.03f))
            .fadingTo(rgb(0xE8F8FF, 0.22f))
            .at(west, 0, 0.1f)
            .twoSided()
            .repeated(panes, {pane, 0, 0});
    };
    streak(0.25f, 0.34f);
    streak(0.7f, 0.1f);
}

void groundFloor(Site& site) {
    ModelBuilder& m = site.body;
    const auto pier = [&](float west, float east) {
        // A little proud of the wall on both sides, and as solid: a lens brushing along the wall stays out of them.
        // The plinth at their feet lies under every lens.
        m.boxBetween({west, 0, -0.04f}, {east, lintel, wallThickness + 0.02f}, brand, 0.03f).shaded(0.18f);
        m.boxBetween({west - 0.02f, 0, -0.07f}, {east + 0.02f, 0.3f, wallThickness + 0.04f}, brandDark);
        site.block({west, 0, -0.04f}, {east, lintel, wallThickness + 0.02f});
    };
    // The piers fill what the windows and the door leave over. The 6.2 and 0.35 are the same
    // numbers as in `windows` and have to change with them.
    pier(-halfWidth, -6.2f);
    pier(doorwayWest - 0.35f, doorwayWest);
    pier(doorwayEast, doorwayEast + 0.35f);
    pier(6.2f, halfWidth);
    displayWindow(site, windows[0].first, windows[0].second, 1);
    displayWindow(site, windows[1].first, windows[1].second, 3);
    m.boxBetween({-halfWidth, lintel, -0.06f}, {halfWidth, awningTop + 0.1f, wallThickness - 0.01f}, brandDark);
    awning(m, awningSize, accent).at(0, awningTop, -0.06f);
}

void fascia(ModelBuilder& m) {
    const float middle = (awningTop + fasciaTop) / 2;
    m.boxBetween({-halfWidth, awningTop, -0.22f}, {halfWidth, fasciaTop, 0.1f}, brand, 0.04f);
    m.boxBetween({-halfWidth, fasciaTop - 0.04f, -0.36f}, {halfWidth, fasciaTop + 0.14f, 0.1f}, white, 0.04f);
    // Board, panel and lettering step towards the street, at -0.22, -0.235 and -0.26, so that none
    // is lost in the one behind.
    m.panel({10.6f, 0.96f}, brandDark, 0.3f).at(0, middle, -0.235f);
    m.text("PEDAL & PANTRY", 0.62f, cream, 0.24f).at(0, middle, -0.26f);
    for (const auto& [x, fruit] : {std::pair{-5.95f, red}, {5.95f, orange}}) {
        m.ellipsoid({0.33f, 0.31f, 0.12f}, fruit).at(x, middle - 0.06f, -0.24f);
        m.ellipsoid({0.17f, 0.08f, 0.04f}, lime, 6).turned(0, 0, 35).at(x + 0.12f, middle + 0.31f, -0.3f);
    }
}

void upperFloor(Site& site) {
    ModelBuilder& m = site.body;
    m.boxBetween({-halfWidth, shopCeiling + 0.3f, 0}, {halfWidth, eaves, depth}, render).shaded(0.1f);
    m.panel({2 * halfWidth, shopCeiling + 0.3f}, render).yawed(180).on(0, 0, depth);
    gabledRoof(m, {2 * halfWidth, 3, depth}, terracotta, render, 0.3f).at(0, eaves, depth / 2);
    chimney(m, 2.4f).at(4.6f, eaves + 1.4f, 4);
    for (float x : {-5.f, -2.9f, 2.9f, 5.f})
        window(site, {x, 6.2f}, {.size = {0.95f, 1.3f}, .shutters = brand, .flowers = x * x > 10 ? red : yellow});

    m.boxBetween({-1.8f, fasciaTop, -0.2f}, {1.8f, eaves + 0.5f, 2}, lighter(render, 0.4f));
    // Turned a quarter, so that 4.4 runs along z and 3.6 across, matching the 2 x 1.8 of the wall
    // below.
    gabledRoof(m, {4.4f, 1.5f, 3.6f}, terracotta, lighter(render, 0.4f), 0.35f).yawed(90).at(0, eaves + 0.5f, 2);
    const auto roundel = [&] {
        m.cylinder(1.42f, 0.14f, white, 24, 0.04f).alongZ();
        m.disc(1.28f, brand, 24).at(0, 0, -0.08f);
        bicycleEmblem(m, cream).at(0, 0.05f, -0.1f);
    };
    // The wall here stands at -0.2 and the roundel is 0.14 thick, so a centre at -0.27 sets its
    // back just against it.
    m.group(roundel).at(0, 6.75f, -0.27f).evenlyLit(0.9f);
}

void forecourt(Site& site) {
    site.pave({doorwayWest, 0}, {doorwayEast, wallThickness}, stone);
    placeTopiary(site, {-3.95f, 0, -0.45f});
    placeTopiary(site, {6.3f, 0, -0.45f});
    site.at({{-5.3f, 0, -0.6f}, 15}, [&] { chalkboard(site, "FRESH", "DAILY"); });
    // The two pools overlap from x = -2.5 to 3, so the light runs on without a gap. Each also adds
    // a lamp that reaches 6 x 1.2 = 7.2.
    site.pool({-3, 0, -1}, {6, 4.5f}, 0.45f);
    site.pool({3.5f, 0, -1}, {6, 4.5f}, 0.45f);
}

} // namespace

void addShopFront(Sites& sites) {
    Site& site = sites.add("Shop");
    blockShell(site);
    site.body.group([&] { groundFloor(site); }).evenlyLit(0.55f);
    site.body.group([&] { fascia(site.body); }).evenlyLit(0.9f);
    upperFloor(site);
    forecourt(site);
}

} // namespace pantry::town
