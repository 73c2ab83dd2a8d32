#include "content/town/Furniture.h"
#include "content/town/Joinery.h"
#include "content/town/Plants.h"

// What makes the shop look lived in. It keeps to the walls, and none of it looks like the goods that are for sale.
namespace pantry::town {

using namespace palette;
using namespace townPlan;

namespace {

void bouquet(Site& site, Vec3 foot, Color bloom) {
    ModelBuilder& m = site.detail;
    const auto describe = [&] {
        m.lathe({{0.09f, 0}, {0.13f, 0.24f}}, silver, 7).shaded();
        m.lathe({{0.11f, 0.22f}, {0.19f, 0.38f}, {0, 0.44f}}, hedge, 6).flat().fadingTo(leaf);
        const auto flower = [&] {
            m.lathe({{0, -0.05f}, {0.075f, 0.01f}, {0.025f, 0.025f}}, bloom, 5).fadingTo(lighter(bloom, 0.3f));
            m.disc(0.028f, bloom == yellow ? darkWood : yellow, 5).faceUp().at(0, 0.026f, 0);
        };
        m.group(flower).turned(0, 0, -45).at(0.125f, 0.44f, 0).ringed(5);
        m.group(flower).at(0, 0.52f, 0);
    };
    m.group(describe).scaled(site.random.between(0.92f, 1.12f)).yawed(site.random.between(0, 360)).at(foot);
}

/// Along the inside of a window, so that it shows from the street and from the till.
void flowerBench(Site& site, float width) {
    constexpr Color blooms[] = {red, yellow, pink, white, purple, orange};
    constexpr float height = 0.4f, depth = 0.34f;
    site.detail.box({width, 0.05f, depth}, paleWood).on(0, height - 0.05f, 0);
    site.detail.box({width - 0.08f, height - 0.05f, depth - 0.06f}, wood).on(0, 0, 0).shaded(0.3f);
    const int first = site.random.integer(0, 6);
    for (int i = 0; i < 4; ++i)
        bouquet(site, {width * (float(i) - 1.5f) / 4, height, 0}, blooms[(first + i) % 6]);
    site.contactShadow({}, {width - 0.1f, depth - 0.08f}, 0.2f);
    site.block({-width / 2, 0, -depth / 2}, {width / 2, 0.9f, depth / 2});
}

void basketStack(Site& site) {
    ModelBuilder& m = site.detail;
    m.group([&] {
         m.box({0.42f, 0.16f, 0.24f}, accent).tapered(1.14f, 1.2f).on(0, 0.04f, 0).shaded();
         m.box({0.51f, 0.025f, 0.32f}, lighter(accent)).on(0, 0.19f, 0);
     }).repeated(6, {0, 0.085f, 0});
    m.panel({0.46f, 0.27f}, darker(accent, 0.45f)).faceUp().at(0, 0.643f, 0);
    m.tube({{-0.24f, 0.63f, 0}, {-0.13f, 0.8f, 0.04f}, {0.13f, 0.8f, 0.04f}, {0.24f, 0.63f, 0}}, 0.011f, charcoal, 4);
    site.contactShadow({}, {0.4f, 0.22f}, 0.2f);
    site.block({-0.25f, 0, -0.16f}, {0.25f, 0.8f, 0.16f});
}

/// Its back is on z = 0.
void magazineRack(Site& site) {
    constexpr Color covers[] = {red, sky, yellow, purple, teal, pink, orange, blue, lime};
    ModelBuilder& m = site.detail;
    m.box({1.5f, 1.62f, 0.06f}, wood).on(0, 0, -0.03f).shaded();
    m.box({1.56f, 0.24f, 0.1f}, brand, 0.02f).at(0, 1.68f, -0.05f);
    m.text("NEWS", 0.13f, cream).at(0, 1.68f, -0.104f);
    for (int row = 0; row < 3; ++row) {
        const float y = 0.34f + 0.4f * float(row), reach = 0.3f - 0.07f * float(row);
        m.boxBetween({-0.75f, row ? y - 0.06f : 0, -reach}, {0.75f, y + 0.03f, -0.05f}, paleWood).shaded();
        for (int i = 0; i < 5; ++i) {
            const Color cover = covers[(i * 2 + row * 4) % 9];
            const auto magazine = [&] {
                m.box({0.24f, 0.32f, 0.015f}, cover);
                m.panel({0.19f, 0.05f}, white).at(0, 0.11f, -0.01f);
                m.disc(0.07f, lighter(cover, 0.6f), 7).at(0.02f, -0.03f, -0.01f);
            };
            m.group(magazine).turned(12, 0, 0).at(0.285f * float(i - 2), y + 0.18f, 0.07f - reach);
        }
    }
    site.contactShadow({0, 0, -0.14f}, {1.45f, 0.28f}, 0.25f);
    site.block({-0.75f, 0, -0.3f}, {0.75f, 1.8f, 0});
}

/// Where the baskets hang: their leaves trail down to just above the frieze, clear of a camera that rises over the
/// head of someone backed into a corner below.
constexpr float basketHeight = 3.35f;

/// A basket of trailing leaves, on a bracket from a wall at z = 0.
void hangingPlant(Site& site, Vec2 place) {
    ModelBuilder& m = site.detail;
    const auto describe = [&] {
        m.box({0.03f, 0.03f, 0.3f}, darkWood).at(0, 0.42f, 0.14f);
        m.tube({0, 0.42f, 0}, {0.16f, 0, 0}, 0.005f, darkWood, 3).ringed(3);
        m.lathe({{0, -0.18f}, {0.13f, -0.14f}, {0.19f, 0}}, terracotta, 7).shaded();
        m.sphere(0.19f, hedge, 6).scaled(1.1f, 0.6f, 1.1f).roughened(0.02f).fadingTo(lime).at(0, 0.06f, 0);
        m.ellipsoid({0.035f, 0.2f, 0.05f}, leaf, 4).flat().at(0.19f, -0.14f, 0).ringed(5);
    };
    m.group(describe).at({place, -0.28f});
    site.block({place.x - 0.27f, place.y - 0.36f, -0.56f}, {place.x + 0.27f, place.y + 0.46f, 0});
}

/// A round inlay of the shop's emblem, read from the door.
void floorRoundel(Site& site, Vec3 middle) {
    ModelBuilder& m = site.ground;
    const auto describe = [&] {
        m.disc(1.2f, brandLight, 32);
        m.ring(1.04f, 1.12f, brand, 32).at(0, 0, -0.003f);
        bicycleEmblem(m, brand).scaled(0.8f, 0.8f, 0.2f).at(0, 0.03f, -0.003f);
    };
    m.group(describe).faceUp().at(middle + worldUp * 0.004f).evenlyLit();
}

} // namespace

void dressShop(Site& site) {
    const float front = shopFloor.low.y + 0.24f;
    for (float x : {2.88f, 5.09f})
        site.at({{x, 0, front}, 180}, [&] { flowerBench(site, 1.9f); });
    site.at({{0.35f, 0, front}, 180}, [&] { basketStack(site); });
    site.at({{shopFloor.high.x - 0.03f, 0, 6.6f}, 90}, [&] { magazineRack(site); });
    site.at({0, 0, shopFloor.high.y}, [&] { hangingPlant(site, {-5.5f, basketHeight}); });
    site.at({{shopFloor.high.x, 0, 0}, 90}, [&] {
        for (float z : {0.8f, 9.9f})
            hangingPlant(site, {-z, basketHeight});
    });
    floorRoundel(site, {1.1f, 0, 6.9f});
}

} // namespace pantry::town
