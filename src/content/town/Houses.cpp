/*
 * Builds dwellings with their gardens, both for the homes in the town plan and for a table of
 * further plots. Each plot is a site of its own, laid out in two nested frames: the garden has the
 * gate at its origin, and the house has its front door at the origin, `gardenDepth` further in. In
 * both, -z looks out to the street. Boundary and garden come first, then a function for the
 * house's form, then the door, lantern and light that the forms share. Whether the plot has a name
 * decides if it is fitted out for deliveries.
 */
#include "content/town/Furniture.h"
#include "content/town/Joinery.h"
#include "content/town/Plants.h"

namespace pantry::town {

using namespace palette;

namespace {

enum class Form { Cottage, Gabled, Villa, Turreted, Lodge };
enum class Boundary { Pickets, Wall, Hedge };

// `paint` is used for door and shutters and also for a closed gate and a flower bed. Without a
// `car` the garden gets a bench in place of the drive.
struct House {
    Form form;
    Color wall, tiles, paint;
    Boundary boundary;
    Tree tree;
    std::optional<Color> car;
};

// `gate` holds the middle of the street edge and the yaw that turns the plot's -z to the street;
// `width` is measured along that edge, half to either side of the gate.
struct Plot {
    Spot gate;
    float width;
    House house;
};

/// In the order of `townPlan::homes`.
constexpr House homeLooks[] = {
    {Form::Cottage, rgb(0xFBC9CF), rgb(0xD9A95B), wine, Boundary::Pickets, Tree::Blossom},
    {Form::Gabled, rgb(0x8EC4F0), navy, yellow, Boundary::Pickets, Tree::Apple, red},
    {Form::Villa, rgb(0xFFDD77), terracotta, teal, Boundary::Wall, Tree::Poplar, sky},
    {Form::Turreted, lilac, rgb(0x5E4F8F), purple, Boundary::Hedge, Tree::Autumn},
    {Form::Lodge, wood, forest, red, Boundary::Pickets, Tree::Pine},
};

// These plots have no name, so their gates stay shut. The two that are 32 m wide get extra trees
// at the sides in place of side hedges.
constexpr Plot otherPlots[] = {
    {{{-56.5f, 0, 14.5f}, 270}, 16, {Form::Villa, mint, slate, coral, Boundary::Hedge, Tree::Round, yellow}},
    {{{56.5f, 0, 30.5f}, 90}, 16, {Form::Cottage, cream, brick, forest, Boundary::Wall, Tree::Autumn}},
    {{{9, 0, 59}, 0}, 18, {Form::Gabled, coral, slate, navy, Boundary::Wall, Tree::Round, white}},
    {{{-42.5f, 0, 22.5f}, 90}, 32, {Form::Gabled, butter, wine, blue, Boundary::Wall, Tree::Apple, teal}},
    {{{42.5f, 0, 22.5f}, 270}, 32, {Form::Villa, peach, slate, forest, Boundary::Hedge, Tree::Blossom, purple}},
    {{{-27, 0, 45}, 180}, 18, {Form::Cottage, white, red, blue, Boundary::Hedge, Tree::Round}},
    {{{-9, 0, 45}, 180}, 18, {Form::Gabled, mint, terracotta, wine, Boundary::Wall, Tree::Blossom, orange}},
    {{{9, 0, 45}, 180}, 18, {Form::Cottage, sky, slate, red, Boundary::Pickets, Tree::Apple}},
    {{{27, 0, 45}, 180}, 18, {Form::Villa, brick, charcoal, cream, Boundary::Hedge, Tree::Poplar, lime}},
};

/// From the gate to the front wall, and from there to the back wall.
constexpr float gardenDepth = 6, depth = 7;
// The opening is 1.9 m wide; fences begin 0.25 m beyond it on either side, at 1.2 m from the
// middle.
constexpr float halfGate = 0.95f;

// A house is modelled with its front door at the origin.

void shell(Site& site, const House& house, float width, float height) {
    site.at({0, 0, depth / 2}, [&] { walls(site, {width, height, depth}, house.wall); });
    for (float side : {-1.f, 1.f})
        site.at({{side * width / 2, 0, depth / 2}, -90 * side}, [&] {
            // Rows follow at 1.7 and 4.4 m as long as they stay more than 1 m below the wall's
            // top. The cottage, 3.3 m high, gets one row of two windows; walls of 5.7 to 6 m get a
            // second row with a single window.
            for (float y = 1.7f; y < height - 1; y += 2.7f)
                windowRow(site, depth, y < 2 ? 2 : 1, y);
        });
}

void frontWindows(Site& site, const House& house, float x, float y, bool withFlowers) {
    for (float side : {-x, x})
        window(site, {side, y}, {.shutters = house.paint, .flowers = withFlowers ? std::optional(red) : std::nullopt});
}

void porch(Site& site, const House& house) {
    // The turned roof reaches 1.4 m out from the wall, and the posts end at 2.75 m, where it
    // begins.
    gabledRoof(site.body, {1.4f, 0.8f, 2.4f}, house.tiles, white, 0.2f).yawed(90).at(0, 2.75f, -0.7f);
    site.body.box({0.15f, 2.75f, 0.15f}, white).on(1.1f, 0, -1.3f).mirroredX();
}

void cottage(Site& site, const House& house) {
    shell(site, house, 9.4f, 3.3f);
    gabledRoof(site.body, {9.4f, 3.1f, depth}, house.tiles, house.wall).at(0, 3.3f, depth / 2);
    chimney(site.body, 2.2f).at(3.6f, 5.2f, depth / 2 + 0.6f);
    frontWindows(site, house, 3, 1.7f, true);
    porch(site, house);
    for (float x : {-2.4f, 2.4f})
        site.at({x, 4, 0.6f}, [&] {
            // The dormer runs 2 m back into the roof. By then the main slope, rising 3.1 m over
            // 3.5 m, is at about 5.6 m, above the dormer's top at 5.4 m, so its back end is
            // buried.
            site.body.box({1.5f, 1.4f, 2}, house.wall).on(0, 0, 1);
            gabledRoof(site.body, {2.4f, 0.65f, 1.5f}, house.tiles, house.wall, 0.2f).yawed(90).at(0, 1.4f, 1.2f);
            window(site, {0, 0.82f}, {.size = {0.8f, 0.8f}});
        });
}

void gabled(Site& site, const House& house) {
    shell(site, house, 8.4f, 5.7f);
    for (float x : {-2.1f, 2.1f}) {
        // Two roofs of 4.2 m span cover the 8.4 m house side by side. The small term makes one
        // 6.96 m and the other 7.04 m long, so their front faces don't share a plane where they
        // meet.
        gabledRoof(site.body, {depth + x * 0.02f, 2.4f, 4.2f}, house.tiles, house.wall, 0.15f)
            .yawed(90)
            .at(x, 5.7f, depth / 2);
        // The longer roof comes about 0.02 m before the wall, so the windows move out by 0.03 m to
        // stay in front of it.
        site.at({0, 0, -0.03f}, [&] { roundWindow(site, {x, 6.5f}, 0.33f); });
    }
    chimney(site.body, 2.6f).at(3.2f, 6.2f, 4.5f);
    site.body.box({8.5f, 0.16f, depth + 0.1f}, white).at(0, 3.1f, depth / 2);
    frontWindows(site, house, 2.7f, 1.7f, false);
    frontWindows(site, house, 2.1f, 4.4f, true);
    porch(site, house);
}

void villa(Site& site, const House& house) {
    ModelBuilder& m = site.body;
    shell(site, house, 9.4f, 6);
    hippedRoof(m, {9.4f, 2.1f, depth}, house.tiles, 0.6f).at(0, 6, depth / 2);
    chimney(m, 2, house.wall).at(-2.8f, 6.6f, 4);
    frontWindows(site, house, 3.1f, 1.7f, true);
    frontWindows(site, house, 3.1f, 4.5f, false);
    window(site, {0, 4.3f}, {.size = {1.4f, 1.9f}});
    // The balcony's slab lies on columns 2.85 m high and ends at 3.1 m, where the balusters start.
    // Changing one height means changing the others.
    m.box({3.4f, 0.25f, 1.5f}, white).on(0, 2.85f, -0.75f).shaded(0.15f);
    m.lathe({{0.15f, 0}, {0.11f, 2.85f}}, white, 7).at(1.45f, 0, -1.25f).mirroredX();
    m.box({3.4f, 0.08f, 0.12f}, white).at(0, 3.9f, -1.42f);
    m.box({0.12f, 0.08f, 1.36f}, white).at(1.64f, 3.9f, -0.68f).mirroredX();
    // Ten balusters in steps of 0.36 m run from -1.62 to 1.62, in line with the side rails.
    site.detail.lathe({{0.06f, 3.1f}, {0.04f, 3.9f}}, white, 4).at(-1.62f, 0, -1.42f).repeated(10, {0.36f, 0, 0});
}

void turreted(Site& site, const House& house) {
    ModelBuilder& m = site.body;
    shell(site, house, 8.6f, 5.8f);
    gabledRoof(m, {8.6f, 3, depth}, house.tiles, house.wall).at(0, 5.8f, depth / 2);
    chimney(m, 2.4f).at(-3, 7.4f, 4);
    // Windows are placed singly on the left because the tower takes up the right of the front,
    // from x = 1.8 outwards.
    window(site, {-2.7f, 1.7f}, {.shutters = house.paint, .flowers = yellow});
    window(site, {-2.7f, 4.4f}, {.shutters = house.paint});
    roundWindow(site, {0, 4.7f}, 0.5f);
    porch(site, house);
    site.at({3.7f, 0, 0.7f}, [&] {
        m.lathe({{1.9f, 0}, {1.9f, 8}}, lighter(house.wall, 0.3f), 8).flat().shaded(0.15f);
        m.lathe({{1.9f, 7.7f}, {2.35f, 8}, {2.35f, 8.15f}}, white, 8).flat();
        m.lathe({{2.35f, 8.15f}, {1.2f, 9.7f}, {0, 12.4f}}, house.tiles, 8).flat().shaded(0.15f);
        m.lathe({{0.04f, 12.2f}, {0.03f, 13.4f}}, gold, 4);
        m.polygon({{0, 12.8f}, {1, 13.1f}, {0, 13.4f}}, accent).twoSided();
        // Only the front and the outer side get windows, as the house adjoins the others. A flat
        // face of an eight-sided tower of radius 1.9 is 1.9 * cos(22.5°) = 1.755 from the axis, so
        // 1.76 puts the windows just on it.
        for (float yaw : {0.f, -90.f})
            site.at(Spot{{}, yaw}.offset({0, 0, -1.76f}), [&] {
                for (float y : {1.7f, 4.2f, 6.6f})
                    window(site, {0, y}, {.size = {0.75f, 1.3f}});
            });
        // The tower reaches beyond the block that `garden` sets for the house, so it needs one of
        // its own.
        site.block({-1.7f, 0, -1.7f}, {1.7f, 8, 1.7f});
    });
}

void lodge(Site& site, const House& house) {
    ModelBuilder& m = site.body;
    // Builds the walls from logs and not through `shell`, so the lodge has no side windows. The
    // logs are 0.5 m thick but only 0.4 m apart, and the overlap closes the gaps between them. The
    // side logs sit 0.1 m higher and stick out past the corners.
    for (int log = 0; log < 8; ++log) {
        const Color bark = darker(house.wall, log % 2 ? 0.1f : 0);
        const float y = 0.2f + 0.4f * float(log);
        m.cylinder(0.25f, 9.4f, bark, 6).alongX().at(0, y, 0.22f).repeated(2, {0, 0, depth - 0.4f});
        m.cylinder(0.25f, depth + 0.7f, bark, 6).alongZ().at(4.2f, y + 0.1f, depth / 2).mirroredX();
    }
    site.contactShadow({0, 0, depth / 2}, {8.8f, depth}, 0.8f);
    gabledRoof(m, {depth, 4, 8.8f}, house.tiles, paleWood, 0.8f).yawed(90).at(0, 3.2f, depth / 2);
    chimney(m, 3.4f, steel).at(2.6f, 4, 3.5f);
    // The front logs have their axis at z = 0.22 and a radius of 0.25, so they bulge to -0.03; the
    // windows move out by as much.
    site.at({0, 0, -0.03f}, [&] { frontWindows(site, house, 2.5f, 1.7f, true); });
    window(site, {0, 4.7f}, {.size = {1.8f, 1.4f}, .shutters = house.paint, .flowers = white});
}

void dwelling(Site& site, const House& house, bool expectsCallers) {
    switch (house.form) {
    case Form::Cottage: cottage(site, house); break;
    case Form::Gabled: gabled(site, house); break;
    case Form::Villa: villa(site, house); break;
    case Form::Turreted: turreted(site, house); break;
    case Form::Lodge: lodge(site, house); break;
    }
    // The door is at x = 0 for every form, so a new form has to leave the middle of its ground
    // floor free.
    door(site, 0, house.paint, expectsCallers);
    wallLantern(site, {-1, 2, 0});
    site.pool({0, 0, -1.5f}, {4, 4}, 0.35f);
}

// A garden is modelled with its gate at the origin.

void frontBoundary(Site& site, const Plot& plot, bool gateOpen) {
    const House& house = plot.house;
    for (float side : {-1.f, 1.f}) {
        const Vec3 from{side * (halfGate + 0.25f), 0, 0.3f}, to{side * (plot.width / 2 - 0.3f), 0, 0.3f};
        // Sorts the ends by x, since going outwards from the gate means falling x on the left
        // side. On an 18 m plot the pieces run from -8.7 to -1.2 and from 1.2 to 8.7.
        const Vec3 left = side < 0 ? to : from, right = side < 0 ? from : to;
        switch (house.boundary) {
        case Boundary::Pickets: picketFence(site, left, right, house.form == Form::Lodge ? paleWood : white); break;
        case Boundary::Wall: gardenWall(site, left, right, house.form == Form::Villa ? sand : brick); break;
        case Boundary::Hedge: plantHedge(site, left + Vec3{0, 0, 0.2f}, right + Vec3{0, 0, 0.2f}, 1); break;
        }
    }
    // A garden is too small to turn a bicycle round in.
    if (gateOpen)
        site.keepRidersOut({-halfGate - 0.1f, 0, 0.3f}, {halfGate + 0.1f, 0, 0.3f}, 7);
    else
        picketFence(site, {-halfGate, 0, 0.3f}, {halfGate, 0, 0.3f}, house.paint);
}

void garden(Site& site, const Plot& plot) {
    const House& house = plot.house;
    const float half = plot.width / 2;
    site.paveInSlabs({-0.8f, 0}, {0.8f, gardenDepth}, 0.8f, sand);
    for (float side : {-1.f, 1.f}) {
        const float edge = side * (half - 0.4f);
        if (half < 10)
            plantHedge(site, {edge, 0, 0.8f}, {edge, 0, gardenDepth + 1});
        // Closes the gap between house and plot edge in line with the house front. It starts at
        // 4.3 because the side walls stand 4.2 to 4.7 m from the middle, and wide plots are
        // treated as ending at 9.
        plantHedge(site, {side * 4.3f, 0, gardenDepth + 1}, {side * std::min(half, 9.f), 0, gardenDepth + 1}, 1.7f);
        plantFlowerBed(site, {side * 1.4f, 0, 1.4f}, {side * 1.4f, 0, 4}, side < 0 ? house.paint : pink);
        plantBush(site, {side * 4.4f, 0, gardenDepth - 0.6f}, 0.65f);
        // Runs only on plots more than 22 m wide. With a half width of 16 it plants a round tree
        // at 11 and a pine at 15 on either side.
        for (float x = 11; x < half; x += 4)
            plantTree(site, x < 12 ? Tree::Round : Tree::Pine, {side * x, 0, 3.5f}, site.random.between(0.9f, 1.2f));
    }
    sowDaisies(site, {-7, 1}, {-2, 5.5f}, 6);
    sowDaisies(site, {2, 1}, {4.6f, 5.5f}, 4);
    // One block serves all forms: 4.7 is half the width of the widest walls, 9.4 m.
    site.block({-4.7f, 0, gardenDepth - 0.15f}, {4.7f, 7, gardenDepth + depth});

    // Stands 2.5 m in from the left edge: x = -5.5 on a 16 m plot and -6.5 on one of 18 m or more.
    // The post shares the tree's foot, so the two move together.
    const Vec3 foot{1.9f - std::min(half, 9.f) + 0.6f, 0, 3};
    plantTree(site, house.tree, foot, site.random.between(0.9f, 1.1f));
    site.post(foot, 0.2f, 3);
    if (house.car) {
        // The drive begins at x = 4.9, just clear of the widest house, and the car stands on its
        // middle line.
        site.pave({4.9f, 0.6f}, {7.1f, gardenDepth + 0.6f}, stone);
        site.at({6, 0, 3.6f}, [&] { parkedCar(site, *house.car); });
    } else {
        site.at({{5.6f, 0, 3.4f}, 25}, [&] { bench(site); });
    }
    plantTree(site, Tree::Round, {6.8f, 0, gardenDepth + 4.5f}, site.random.between(1.1f, 1.4f));
}

/// High enough to be read over the heads of the two at the gate, from where the hand-over is watched.
void nameBoard(Site& site, std::string_view name, Color paint) {
    constexpr float height = 2.3f;
    ModelBuilder& m = site.detail;
    site.at({-3, 0, 0.75f}, [&] {
        // The posts stand behind the board and end at 2.6 m, just above its upper edge at 2.55 m.
        m.box({0.09f, height + 0.3f, 0.09f}, darkWood).on(0.75f, 0, 0.07f).mirroredX();
        m.box({1.9f, 0.5f, 0.07f}, darker(paint, 0.25f), 0.025f).at(0, height, 0).evenlyLit(0.6f);
        fittedText(m, name, 0.19f, 1.62f, white).at(0, height, -0.045f).evenlyLit();
    });
    site.pool({0, 0, -1.2f}, {4.5f, 4.5f}, 0.35f);
}

/// A plot with a name is one that deliveries go to.
void addPlot(Sites& sites, const Plot& plot, std::string_view name = {}) {
    // The name does more than label the site: it also opens the gate, tells the door to expect
    // callers and puts up the board.
    Site& site = sites.add(name.empty() ? "House" : std::string(name));
    site.at(plot.gate, [&] {
        frontBoundary(site, plot, !name.empty());
        garden(site, plot);
        site.at({0, 0, gardenDepth}, [&] { dwelling(site, plot.house, !name.empty()); });
        if (!name.empty())
            nameBoard(site, name, plot.house.paint);
    });
}

} // namespace

void addHouses(Sites& sites) {
    // Looks and homes are paired by index. This catches a differing count but not a differing
    // order, which has to be kept by hand.
    static_assert(std::size(homeLooks) == townPlan::homes.size());
    for (std::size_t i = 0; i < townPlan::homes.size(); ++i) {
        const townPlan::Home& home = townPlan::homes[i];
        // A gate with yaw 0 belongs to an 18 m plot, any other yaw to one of 16 m. The comparison
        // is exact, so 360 would count as the narrow kind.
        const bool onLongSide = home.gate.yaw == 0;
        addPlot(sites, {home.gate, onLongSide ? 18.f : 16.f, homeLooks[i]}, home.name);
    }
    for (const Plot& plot : otherPlots)
        addPlot(sites, plot);
}

} // namespace pantry::town
