/*
 * Builds the shops on both sides of a street, the alleys and what stands on the pavement. A
 * constant table describes the shops, and each entry becomes a site of its own, passed by
 * reference through walls, shop front, roof and upper windows. A shop is modelled with the middle
 * of its front wall at the origin, facing -z, with z running back into the building; the spot
 * given to `Site::at` at the end puts it in the town. What sticks out towards the street therefore
 * has negative z.
 */
#include "content/town/Furniture.h"
#include "content/town/Joinery.h"
#include "content/town/Plants.h"

namespace pantry::town {

using namespace palette;

namespace {

// Ridge and Gable use the same roof, but Gable turns it through 90 degrees so that its triangular
// end looks onto the street.
enum class Top { Ridge, Gable, Parapet, Hipped };
enum class Wares { Loaves, Books, Jars, Blooms };

// The difference of `east` and `west`, both town x coordinates, is the shop's width. It must
// exceed 3.2 m, which the margins and the door take before the window gets any room. `storeys`
// counts the ground floor.
struct Neighbour {
    std::string_view name;
    float west, east;
    bool farSide;
    int storeys;
    Color wall, paint, tiles;
    Top top;
    Wares wares;
    bool hasAwning;
};

constexpr Neighbour neighbours[] = {
    {"BARBER", -36, -29.5f, false, 2, sky, navy, slate, Top::Gable, Wares::Jars, false},
    {"BOOKS", -26.5f, -21, false, 3, brick, forest, slate, Top::Parapet, Wares::Books, false},
    {"FLOWERS", -21, -14.5f, false, 2, mint, rgb(0x9A74C4), wine, Top::Gable, Wares::Blooms, true},
    {"BAKERY", -14.5f, -6.7f, false, 2, peach, rgb(0xA8683F), slate, Top::Ridge, Wares::Loaves, false},
    {"CAFE", 6.7f, 13.7f, false, 2, rgb(0xF6B9B9), rgb(0xBE4A5E), slate, Top::Parapet, Wares::Loaves, false},
    {"TOYS", 13.7f, 20, false, 2, butter, blue, red, Top::Gable, Wares::Books, true},
    {"CHEMIST", 20, 26.5f, false, 3, white, green, terracotta, Top::Ridge, Wares::Jars, false},
    {"POST", 29.5f, 36, false, 2, sand, red, slate, Top::Hipped, Wares::Books, false},
    {"MUSIC", -36, -27, true, 2, lilac, navy, slate, Top::Hipped, Wares::Books, false},
    {"PIZZA", -27, -18, true, 3, coral, forest, terracotta, Top::Parapet, Wares::Jars, true},
    {"ICE CREAM", -18, -9, true, 2, sky, rgb(0xE8709A), terracotta, Top::Gable, Wares::Blooms, true},
};

// Two storeys give 4 + 2.8 = 6.8 m of wall, three give 9.6 m.
constexpr float depth = 9, shopHeight = 4, storeyHeight = 2.8f;

// Puts one item on a shelf, with `foot` at its base. Colour and height are drawn before the kind
// is looked at, so loaves use up a colour and blooms a height that they don't show.
void ware(Site& site, Wares wares, Vec3 foot) {
    constexpr Color bright[] = {red, yellow, teal, orange, pink, white, blue, lime};
    ModelBuilder& m = site.detail;
    const Color color = site.random.pick(bright);
    const float height = site.random.between(0.3f, 0.46f);
    const auto describe = [&] {
        switch (wares) {
        case Wares::Loaves: m.polygon(arcPoints({}, {0.16f, height * 0.6f}, 0, 180, 5), wood).fadingTo(butter); break;
        case Wares::Books:
            m.panel({0.15f, height}, color).on(-0.08f, 0, 0);
            // The heights of the two books add up to 0.8, so a short one of 0.3 stands beside a
            // tall one of 0.5.
            m.panel({0.15f, 0.8f - height}, site.random.pick(bright)).on(0.08f, 0, 0);
            break;
        case Wares::Jars:
            m.panel({0.22f, height - 0.08f}, color).on(0, 0, 0);
            m.panel({0.12f, 0.08f}, cream).on(0, height - 0.08f, 0);
            break;
        case Wares::Blooms:
            m.polygon({{0, 0}, {0.11f, 0.26f}, {-0.11f, 0.26f}}, paleWood);
            m.disc(0.14f, color, 7).at(0, 0.33f, -0.008f);
            break;
        }
    };
    m.group(describe).at(foot).evenlyLit(0.8f);
}

void shopWindow(Site& site, const Neighbour& shop, float west, float east) {
    const float width = east - west;
    // The origin moves to the face of the painted front, 0.12 before the wall. From there frame,
    // glass, shelves, wares and middle bar lie at ever smaller z; bringing two to the same depth
    // would make them fight for the same pixels.
    site.at({(west + east) / 2, 0, -0.12f}, [&] {
        site.body.panel({width + 0.2f, 2.15f}, white).at(0, 1.75f, -0.02f);
        site.body.panel({width, 1.95f}, rgb(0x466A8C)).fadingTo(rgb(0x93C4DC)).at(0, 1.75f, -0.045f).glowing(0.9f);
        site.detail.box({width + 0.3f, 0.08f, 0.2f}, white).at(0, 0.7f, -0.1f);
        site.detail.panel({0.08f, 1.95f}, white).at(0, 1.75f, -0.1f);
        // An even count keeps the bar in the middle of the window between two wares. A 6.5 m shop
        // has a 3.3 m window: floor(3.3 / 0.7) = 4, so 8 wares per shelf, 0.41 m apart.
        const float count = 2 * std::floor(width / 0.7f);
        for (float shelf : {0.9f, 1.65f}) {
            site.detail.panel({width, 0.06f}, paleWood).at(0, shelf - 0.03f, -0.065f);
            for (float i = 0; i < count; ++i)
                ware(site, shop.wares, {width * ((i + 0.5f) / count - 0.5f), shelf, -0.07f});
        }
    });
}

void shopFront(Site& site, const Neighbour& shop, float width) {
    ModelBuilder& m = site.body;
    const float half = width / 2 - 0.25f;
    m.boxBetween({-half, 0, -0.12f}, {half, 3.1f, 0}, shop.paint).shaded();
    m.boxBetween({-half, 3.1f, -0.22f}, {half, 3.9f, 0}, darker(shop.paint, 0.15f)).evenlyLit(0.5f);
    m.boxBetween({-half - 0.1f, 3.9f, -0.34f}, {half + 0.1f, 4.04f, 0}, white);
    fittedText(site.detail, shop.name, 0.44f, width - 1.6f, cream).at(0, 3.5f, -0.245f).evenlyLit();
    site.at({0, 0, -0.12f}, [&] { door(site, half - 1.05f, lighter(shop.paint, 0.25f)); });
    // The door's middle is 1.05 from the right end of the front, and the window stops 1.2 short of
    // that, so the two must be moved together.
    shopWindow(site, shop, 0.45f - half, half - 2.25f);
    if (shop.hasAwning) {
        awning(site.detail, {2 * half, 0.4f, 0.95f}, shop.paint, 0.55f).at(0, 3.1f, -0.12f);
        // The depth of 1.07 is the front's 0.12 plus the awning's 0.95.
        site.block({-half, 2.45f, -1.07f}, {half, 3.1f, 0}); // Down to the hem's scallops.
    }
    site.pool({-0.8f, 0, -0.6f}, {width * 0.55f, 2.8f}, 0.3f);
}

void roofTop(Site& site, const Neighbour& shop, Vec3 size) {
    ModelBuilder& m = site.body;
    // Roofs are centred over the building, so they start from half its depth and not from the
    // front wall.
    const Vec3 top{0, size.y, depth / 2};
    switch (shop.top) {
    case Top::Ridge: gabledRoof(m, {size.x - 0.3f, 2.6f, depth}, shop.tiles, shop.wall, 0.3f).at(top); break;
    case Top::Hipped: hippedRoof(m, {size.x, 2.3f, depth}, shop.tiles, 0.3f).at(top); break;
    case Top::Gable:
        // Turned by 90 degrees, the roof takes the building's depth as its length and the width as
        // its span. The height follows the span: 6.5 m gives 2.73 m, with the round window 0.98 m
        // above the wall's top.
        gabledRoof(m, {depth, size.x * 0.42f, size.x}, shop.tiles, shop.wall, 0.25f).yawed(90).at(top);
        roundWindow(site, {0, size.y + size.x * 0.15f}, 0.42f);
        break;
    case Top::Parapet:
        m.box({size.x + 0.3f, 0.28f, depth + 0.5f}, white).on(top).shaded(0.15f);
        m.box({size.x, 0.55f, depth}, shop.wall).on(top + worldUp * 0.28f);
        m.extrude(arcPoints({}, {1.6f, 0.8f}, 0, 180, 8), 0.4f, shop.wall).at(0, size.y + 0.83f, 0.2f);
        m.disc(0.3f, white, 8).at(0, size.y + 0.95f, -0.03f);
        // Seven brackets divide the width less 0.4 at either end into six steps. On a 5.5 m front
        // they run from -2.35 to 2.35.
        site.detail.box({0.2f, 0.22f, 0.18f}, white)
            .at(0.4f - size.x / 2, size.y - 0.11f, -0.09f)
            .repeated(7, {(size.x - 0.8f) / 6, 0, 0});
        // Leaves before the chimney, which the other three kinds share.
        return;
    }
    chimney(m, 2.5f).at(size.x * 0.27f, size.y + 0.6f, depth * 0.4f);
}

void building(Site& site, const Neighbour& shop) {
    const Vec3 size{shop.east - shop.west, shopHeight + storeyHeight * float(shop.storeys - 1), depth};
    site.at({0, 0, depth / 2}, [&] { walls(site, size, shop.wall); });
    // Starts 0.25 before the wall so that the shop front is inside the solid block too.
    site.block({-size.x / 2, 0, -0.25f}, {size.x / 2, size.y, depth});
    shopFront(site, shop, size.x);
    roofTop(site, shop, size);

    const int across = size.x > 7.5f ? 3 : 2;
    for (int storey = 1; storey < shop.storeys; ++storey) {
        // `storey` starts at 1 because the shop window fills the ground floor. The rows come out
        // at 5.34 and 8.14 m.
        const float y = shopHeight + storeyHeight * (float(storey) - 0.52f);
        WindowStyle style;
        if (shop.top != Top::Parapet)
            style.shutters = shop.paint;
        // Flower boxes go on the first row above the shop, unless an awning is below them.
        if (storey == 1 && !shop.hasAwning)
            style.flowers = site.random.chance(0.5f) ? red : pink;
        windowRow(site, size.x - 0.4f, across, y, style);
        site.at({{0, 0, depth}, 180}, [&] { windowRow(site, size.x, 2, y); });
    }
}

/// Windows for a side wall that no neighbour hides.
void endWall(Site& site, float x, float z, float yaw) {
    // The yaw must turn the wall's -z outwards: 90 looks west and 270 looks east.
    site.at({{x, 0, z}, yaw}, [&] {
        windowRow(site, depth, 2, 2);
        windowRow(site, depth, 2, 5.3f);
    });
}

void alley(Site& site, const townPlan::Area& area) {
    const float half = area.size(0).x / 2, length = area.size(0).z;
    site.paveInSlabs(area.low, area.high, 0.75f, stone);
    site.at({area.center().x, 0, area.low.y}, [&] {
        // The arc runs from the right springing over the top to the left one, so the two upper
        // corners must follow left first, then right. In the other order the outline would cross
        // itself.
        auto arch = arcPoints({0, 2.9f}, {half, 1.1f}, 0, 180, 8);
        arch.insert(arch.end(), {{-half, 4.6f}, {half, 4.6f}});
        site.body.extrude(arch, 0.5f, brick).at(0, 0, 0.5f);
        site.body.box({2 * half, 0.15f, 0.7f}, cream).on(0, 4.6f, 0.5f);
        site.body.boxBetween({-half, 0, length}, {half, 3.6f, length + 0.4f}, brick).shaded();
        site.bar({-half, 0, length + 0.2f}, {half, 0, length + 0.2f}, 3);
        for (float side : {-1.f, 1.f})
            site.at({{side * half, 0, length / 2}, side * 90}, [&] {
                // The two walls face each other, so their x axes run in opposite directions.
                // Multiplying by `side` cancels that and sets the windows opposite one another,
                // 0.6 m nearer the street than the middle; the pipes are paired likewise, 1.5 m
                // further in.
                window(site, {side * 0.6f, 1.9f}, {.size = {0.9f, 1.1f}, .flowers = side < 0 ? red : yellow});
                site.detail.tube({-side * 1.5f, 0, -0.06f}, {-side * 1.5f, 4.4f, -0.06f}, 0.05f, slate);
            });
        site.at({0, 0, length}, [&] {
            door(site, 0, forest);
            wallLantern(site, {0, 2.8f, 0});
            site.pool({0, 0, -1.5f}, {1.5f, 3});
        });
    });
}

void pavementDisplays(Site& site) {
    site.at({8.9f, 0, -0.95f}, [&] { cafeTable(site, wine); });
    site.at({{-12.6f, 0, -0.65f}}, [&] { bench(site); });
    site.at({{-24.6f, 0, -0.7f}, -12}, [&] { chalkboard(site, "NEW", "TALES"); });
    site.at({{-12, 0, -13.2f}, 180}, [&] { cafeTable(site, teal); });
    site.at({20, 0, -0.55f}, [&] { litterBin(site); });
    float x = -20;
    for (const Color& bloom : {red, yellow, pink, white, purple}) {
        site.detail.lathe({{0.16f, 0}, {0.22f, 0.4f}}, silver, 7).at(x, 0, -0.55f).shaded();
        plantFlowers(site, {x, 0.38f, -0.55f}, bloom);
        x += 0.6f;
    }
    // Relies on `x` having gone one step past the last tub: it is -17 here, so the block ends at
    // -17.4, 0.2 beyond the tub at -17.6.
    site.block({-20.2f, 0, -0.85f}, {x - 0.4f, 0.7f, 0}); // As far out as the tubs and the flowers reach.
}

} // namespace

void addHighStreet(Sites& sites) {
    for (const Neighbour& shop : neighbours) {
        Site& site = sites.add(std::string(shop.name));
        const float x = (shop.west + shop.east) / 2;
        // Far shops are turned by 180 degrees, which also swaps their ends: the door is at the
        // east end on the near side and at the west end here. The `y` of a plan area is the town's
        // z.
        site.at(shop.farSide ? Spot{{x, 0, townPlan::park.high.y}, 180} : Spot{{x, 0, 0}},
                [&] { building(site, shop); });
    }
    for (const auto& area : townPlan::alleys)
        alley(sites.add("Alley"), area);

    Site& site = sites.add("HighStreet");
    pavementDisplays(site);
    // These are the outer ends of the two rows, so they have to follow the table: -36 and 36 on
    // the near side, -36 and -9 on the far one.
    endWall(site, -36, depth / 2, 90);
    endWall(site, 36, depth / 2, 270);
    endWall(site, -36, townPlan::park.high.y - depth / 2, 90);
    endWall(site, -9, townPlan::park.high.y - depth / 2, 270);
}

} // namespace pantry::town
