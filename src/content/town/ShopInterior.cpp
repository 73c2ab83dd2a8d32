/*
 * Lays out the inside of the shop: tiles, walls, ceiling and plants, before `dressShop` adds to
 * the same site. A wall is described flat, with x across it from its middle and the room at
 * negative z, and `Site::at` then turns and moves it into place together with its solids. Shapes
 * go into `site.ground`, apart from the glow of the lights, which goes into `site.glints`, and the
 * shadows under the plants.
 */
#include "content/town/Furniture.h"
#include "content/town/Joinery.h"
#include "content/town/Plants.h"

namespace pantry::town {

using namespace palette;
using namespace townPlan;

namespace {

// `room` holds extents, with the height in y, while `middle` is a point on the floor: the ceiling
// hangs at `middle + worldUp * room.y`.
constexpr Vec3 room = shopFloor.size(shopCeiling);
constexpr Vec3 middle = shopFloor.center();
constexpr Color plaster = rgb(0xFFE2AE);
/// The band of colour above the shelves.
constexpr float friezeLow = 3.03f, friezeHigh = 3.75f, friezeMiddle = (friezeLow + friezeHigh) / 2;

void tileFloor(Site& site) {
    constexpr Vec2 count{18, 14}, tile = Vec2{room.x, room.z} / count;
    // Shades by the distance to the nearest wall: 0.2 darker right against it, 0.1 at 0.35 away
    // and nothing from 0.7 on. The clamp keeps the middle of the room from being lightened.
    const auto darkenByWalls = [](Vec3 point, Color color) {
        const Vec3 gap = room / 2.f - glm::abs(point - middle);
        return darker(color, 0.2f * clamp01(1 - std::min(gap.x, gap.z) / 0.7f));
    };
    for (float x = 0; x < count.x; ++x)
        for (float z = 0; z < count.y; ++z) {
            const Vec2 corner = shopFloor.low + tile * Vec2{x, z};
            const Color color = int(x + z) % 2 ? rgb(0xF0E4CE) : rgb(0xDCC3A2);
            site.pave(corner, corner + tile, site.weathered(color, 0.015f)).painted(darkenByWalls);
        }

    const Vec3 mat{(doorwayWest + doorwayEast) / 2, 0, 0.95f};
    // Border, mat and lettering lie 6, 10 and 14 mm above the tiles, in that order, so that they
    // don't flicker through one another.
    site.ground.panel({2.1f, 1.1f}, brandDark, 0.15f).faceUp().at(mat + worldUp * 0.006f);
    site.ground.panel({1.94f, 0.94f}, brand, 0.1f).faceUp().at(mat + worldUp * 0.01f);
    site.ground.text("WELCOME", 0.22f, cream).faceUp().at(mat + worldUp * 0.014f);
}

void band(ModelBuilder& m, float width, float low, float high, Color bottom, Color top) {
    m.panel({width, high - low}, bottom).fadingTo(top).on(0, low, 0);
}

void upperWall(ModelBuilder& m, float width) {
    band(m, width, friezeLow, friezeHigh, brand, brand);
    band(m, width, friezeHigh, room.y, plaster, darker(plaster, 0.12f));
    // Two rails cover the edges of the frieze: the first at 3.03 - 0.02 = 3.01, the second 0.74
    // higher, at 3.75.
    m.box({width, 0.07f, 0.06f}, white).at(0, friezeLow - 0.02f, 0).repeated(2, {0, friezeHigh - friezeLow + 0.02f, 0});
    m.box({width, 0.16f, 0.16f}, white).turned(45, 0, 0).at(0, room.y, 0);
}

void wholeWall(ModelBuilder& m, float width) {
    // Rounds down, then stretches the boards to fill the wall: a width of 4 gives 13 boards of
    // about 0.308. A wall under 0.3 wide gets none, and the loop that divides by the count never
    // runs.
    const int boards = int(width / 0.3f);
    for (int i = 0; i < boards; ++i)
        m.panel({width / float(boards), 1.1f}, darker(brandLight, i % 2 ? 0.06f : 0))
            .on(width * ((float(i) + 0.5f) / float(boards) - 0.5f), 0, 0)
            .shaded(0.14f);
    band(m, width, 1.1f, friezeLow, darker(plaster, 0.04f), plaster);
    m.box({width, 0.14f, 0.05f}, brandDark).on(0, 0, 0);
    m.box({width, 0.07f, 0.06f}, white).at(0, 1.1f, 0);
    upperWall(m, width);
}

void heading(ModelBuilder& m, std::string_view words, float x) {
    m.text(words, 0.32f, cream, 0.22f).at(x, friezeMiddle, -0.012f);
}

void fruitPicture(ModelBuilder& m, Color skin) {
    m.disc(0.27f, skin, 14);
    m.disc(0.06f, lighter(skin, 0.6f), 6).at(-0.11f, 0.1f, -0.004f);
    m.polygon(arcPoints({}, {0.13f, 0.06f}, 0, 360, 8), forest).turned(0, 0, 35).at(0.1f, 0.32f, -0.004f);
}

constexpr float posterHeight = 2.05f;

void poster(ModelBuilder& m, float x, Color paper, std::string_view top, std::string_view bottom,
            const std::function<void()>& picture) {
    // Each layer lies a few millimetres nearer the room than the one under it, and the order of
    // depths must be kept. The picture comes out at 0.02 + 0.04 = 0.06 from the wall, which is the
    // `posterDepth` given to the solid.
    const auto describe = [&] {
        m.box({1.12f, 1.46f, 0.05f}, white, 0.015f);
        m.panel({1, 1.34f}, paper).fadingTo(lighter(paper, 0.25f)).at(0, 0, -0.03f);
        m.disc(0.39f, lighter(paper, 0.7f), 16).at(0, 0.2f, -0.034f);
        m.group(picture).at(0, 0.18f, -0.04f);
        fittedText(m, top, 0.13f, 0.82f, brandDark).at(0, -0.33f, -0.036f);
        fittedText(m, bottom, 0.13f, 0.82f, brandDark).at(0, -0.53f, -0.036f);
    };
    m.group(describe).at(x, posterHeight, -0.02f);
}

void wallClock(ModelBuilder& m, Vec2 place) {
    const auto describe = [&] {
        m.cylinder(0.36f, 0.08f, accent, 16, 0.02f).alongZ();
        m.disc(0.3f, white, 16).at(0, 0, -0.045f);
        m.panel({0.02f, 0.05f}, charcoal).at(0, 0.25f, -0.05f).ringed(12, worldForward);
        // One bent stroke makes both hands, 0.15 long on one side of the pin and 0.21 on the
        // other.
        m.stroke({{-0.12f, 0.09f}, {0, 0}, {0.17f, 0.13f}}, 0.028f, charcoal).at(0, 0, -0.054f);
    };
    m.group(describe).at({place, -0.04f});
}

/// What hangs on a wall stands proud of it: as solid as it is drawn, so that a camera backed against the wall stops
/// short of its face rather than of the wall behind it.
void hangsOut(Site& site, Vec2 middle, Vec2 size, float depth) {
    // The wall is the plane z = 0 here, so this has to be called inside the `site.at` that places
    // the wall, or the solid stays behind at the site's origin.
    site.block({middle - size / 2.0f, -depth}, {middle + size / 2.0f, 0});
}

void decorateWalls(Site& site) {
    ModelBuilder& m = site.ground;
    constexpr Vec2 posterSize{1.12f, 1.46f};
    constexpr float posterDepth = 0.06f;
    const auto hangPoster = [&](float x, Color paper, std::string_view top, std::string_view bottom,
                                const std::function<void()>& picture) {
        poster(m, x, paper, top, bottom, picture);
        hangsOut(site, {x, posterHeight}, posterSize, posterDepth);
    };
    site.at({middle.x, 0, shopFloor.high.y}, [&] {
        wholeWall(m, room.x);
        heading(m, "GROCERIES", -2.7f);
        heading(m, "CHILLED", 1);
        heading(m, "HOME", 3.5f);
        hangPoster(-1.3f, lilac, "ROOM TO", "GROW", [&] { fruitPicture(m, purple); });
        hangPoster(5.45f, peach, "LOCAL", "& TASTY", [&] { fruitPicture(m, orange); });
    });
    // On the side walls x runs along the depth of the room, so they take `room.z` as their width
    // and `middle.z` as their centre.
    site.at({{shopFloor.low.x, 0, middle.z}, 270}, [&] {
        wholeWall(m, room.z);
        heading(m, "FRUIT & VEGETABLES", 0.8f);
        hangPoster(-3.8f, butter, "PICKED", "TODAY", [&] { fruitPicture(m, red); });
    });
    site.at({{shopFloor.high.x, 0, middle.z}, 90}, [&] {
        wholeWall(m, room.z);
        heading(m, "CHECKOUT", 1.8f);
        heading(m, "ORDERS", -3);
        hangPoster(0.3f, sky, "WE", "DELIVER", [&] { bicycleEmblem(m, navy).scaled(0.34f, 0.34f, 0.3f); });
        hangPoster(1.9f, pink, "EAT YOUR", "GREENS", [&] { fruitPicture(m, green); });
        hangPoster(3.5f, mint, "FULL OF", "ZEST", [&] { fruitPicture(m, yellow); });
        wallClock(m, {-1.15f, 2.42f});
        // Twice the clock's radius of 0.36, and deep enough for the hands, which lie 0.04 + 0.054
        // = 0.094 out from the wall.
        hangsOut(site, {-1.15f, 2.42f}, Vec2(0.72f), 0.1f);
    });
    // Only the upper part is drawn on the street side, as the windows and the doorway take up the
    // wall below.
    site.at({{middle.x, 0, shopFloor.low.y}, 180}, [&] {
        upperWall(m, room.x);
        heading(m, "THANK YOU!", 2);
        heading(m, "SEE YOU SOON", -3);
    });
}

void ceiling(Site& site) {
    ModelBuilder& m = site.ground;
    m.panel({room.x, room.z}, white).turned(-90, 0, 0).at(middle + worldUp * room.y);
    // Two beams, 1.75 either side of the middle. Their undersides are 0.16 below the ceiling, so
    // the bunting at the end of this function, hung at 0.17 along the same two lines, just clears
    // them.
    m.box({room.x, 0.16f, 0.22f}, paleWood).at(0, room.y - 0.08f, middle.z - 1.75f).repeated(2, {0, 0, 3.5f});
    // Draws into two layers at once, which works because `Site::at` moves every layer of the site
    // and not just the one in use.
    const auto light = [&] {
        m.lathe({{0.42f, -0.1f}, {0.46f, -0.1f}, {0.46f, 0}}, gold, 12);
        site.glints.halo(1.3f, rgb(0xFFFBE0), rgb(0xFFF4C8, 0)).turned(-90, 0, 0).at(0, -0.01f, 0);
        site.glints.lathe({{0, -0.24f}, {0.26f, -0.2f}, {0.42f, -0.1f}}, colors::white, 12).fadingTo(rgb(0xFFF6CC));
    };
    for (float x : {-4.2f, 0.f, 4.2f})
        for (float z : {-3.5f, 0.f, 3.5f})
            site.at(middle + Vec3{x, room.y, z}, light);
    for (float z : {middle.z - 1.75f, middle.z + 1.75f})
        for (float side : {-1.f, 1.f})
            bunting(m, {0, room.y - 0.17f, z}, {side * room.x / 2, room.y - 0.17f, z}, 0.22f, 0.22f);
}

// Each plant gets three round solids about one foot: a seen one that stops everything, a slightly
// wider one for people, and a slim column for people up to the ceiling.
void plants(Site& site) {
    for (const auto& [foot, pot] : {std::pair{Vec3{-6.0f, 0, 10.3f}, accent}, {{5.9f, 0, 10.1f}, mustard}}) {
        housePlant(site.ground, pot).at(foot);
        site.roundShadow(foot, 0.45f);
        // As wide as the lowest leaves spread, about the waist, and round over the higher ones, so that nobody
        // stands among them; to people, a swinging hand wider. Nor on them: someone who jumped up from the desk
        // would stand with their head in the hanging basket, wedged in the corner for good.
        site.post(foot, housePlantReach, 1.7f);
        site.keepPeopleOff(foot, housePlantReach + 0.05f, 1.7f);
        site.keepPeopleOff(foot, 0.42f, shopCeiling);
    }
}

} // namespace

void addShopInterior(Sites& sites) {
    Site& site = sites.add("ShopInterior");
    tileFloor(site);
    decorateWalls(site);
    ceiling(site);
    plants(site);
    dressShop(site);
    // Stays after `dressShop`, so that whatever that adds to `ground` is lit in the same way.
    site.ground.all().evenlyLit();
}

} // namespace pantry::town
