#include "content/models/Products.h"

#include "content/models/ModelBuilder.h"

namespace pantry::models {

namespace {

using namespace palette;

Shape leafShape(ModelBuilder& m, float length, Color color) {
    const float half = length * 0.28f;
    return m.polygon({{0, 0}, {-half, length * 0.45f}, {0, length}, {half, length * 0.45f}}, color);
}

/// An ear of wheat, as a decal that stands on the origin.
Shape wheatEar(ModelBuilder& m, float height, Color color) {
    return m.group([&] {
        m.panel({height * 0.06f, height * 0.7f}, color).on(0, 0, 0);
        leafShape(m, height * 0.36f, color).at(0, height * 0.64f, 0);
        leafShape(m, height * 0.4f, color)
            .turned(0, 0, 48)
            .at(0, height * 0.2f, 0)
            .repeated(2, {0, height * 0.26f, 0})
            .mirroredX();
    });
}

// Packets

void flour(ModelBuilder& m) {
    m.extrude({{-0.07f, 0}, {0.07f, 0}, {0.075f, 0.22f}, {0.012f, 0.29f}, {-0.012f, 0.29f}, {-0.075f, 0.22f}}, 0.23f,
              white)
        .yawed(90)
        .shaded(0.1f);
    m.box({0.236f, 0.045f, 0.036f}, blue).turned(-14, 0, 0).at(0, 0.3f, 0);
    m.box({0.236f, 0.075f, 0.156f}, blue).on(0, 0.012f, 0);
    m.text("FLOUR", 0.042f, white, 0.24f).at(0, 0.05f, -0.081f);
    wheatEar(m, 0.12f, mustard).at(0, 0.097f, -0.079f);
}

void cookies(ModelBuilder& m) {
    m.box({0.25f, 0.29f, 0.11f}, purple).on(0, 0, 0).fadingTo(lighter(purple, 0.15f));
    m.box({0.256f, 0.055f, 0.116f}, yellow).on(0, 0.24f, 0);
    m.group([&] {
         m.disc(0.1f, darker(wood, 0.15f), 10).at(0, 0, -0.058f);
         m.halo(0.088f, lighter(paleWood), rgb(0xE2A95E), 10).at(0, 0.003f, -0.061f);
         for (const Vec2& chip :
              {Vec2{-0.045f, 0.025f}, {0.012f, 0.052f}, {0.05f, -0.002f}, {-0.018f, -0.045f}, {0.002f, 0.002f}})
             m.disc(0.016f, rgb(0x5A3320), 5).at(chip.x, chip.y, -0.064f);
     })
        .at(0, 0.122f, 0)
        .mirroredZ();
}

void chips(ModelBuilder& m) {
    const auto puffed = [](Vec3 point) {
        const float bulge = std::sin(pi * clamp01((point.y - 0.02f) / 0.29f));
        return Vec3(point.x * (1.2f - 0.17f * bulge), point.y, point.z * (0.07f + 0.63f * std::sqrt(std::abs(bulge))));
    };
    m.lathe({{0.11f, 0.02f}, {0.11f, 0.06f}, {0.11f, 0.12f}, {0.11f, 0.21f}, {0.11f, 0.27f}, {0.11f, 0.31f}}, orange, 6)
        .warped(puffed)
        .flat()
        .fadingTo(yellow);
    m.box({0.268f, 0.03f, 0.024f}, red).on(0, 0, 0).repeated(2, {0, 0.305f, 0});
    m.disc(0.072f, red, 10).at(0, 0.165f, -0.074f);
    m.halo(0.042f, butter, yellow, 7).scaled(1.2f, 0.75f, 1).turned(0, 0, 30).at(-0.012f, 0.18f, -0.077f);
    m.halo(0.038f, cream, butter, 7).scaled(1.2f, 0.75f, 1).turned(0, 0, -20).at(0.014f, 0.145f, -0.08f);
}

void popCandy(ModelBuilder& m) {
    constexpr Color candy = rgb(0xF25C9B);
    m.cone(0.06f, 0.08f, 0.085f, teal, 6).on(0, 0, 0).shaded();
    m.box({0.018f, 0.08f, 0.018f}, white).on(0, 0.07f, 0);
    m.cylinder(0.112f, 0.045f, candy, 12).alongZ().at(0, 0.235f, 0);
    std::vector<Vec2> swirl;
    for (int i = 0; i <= 17; ++i)
        swirl.push_back(Vec2(cosDegrees(42.0f * i), sinDegrees(42.0f * i)) * (0.008f + 0.005f * i));
    m.stroke(swirl, 0.02f, white).at(0, 0.235f, -0.025f).mirroredZ();
}

void juice(ModelBuilder& m) {
    m.box({0.17f, 0.25f, 0.15f}, orange).on(0, 0, 0).shaded(0.1f);
    m.roof({0.17f, 0.06f, 0.15f}, green).on(0, 0.25f, 0);
    m.box({0.17f, 0.03f, 0.014f}, white).on(0, 0.3f, 0);
    m.cylinder(0.024f, 0.03f, white, 6).turned(-39, 0, 0).at(0, 0.287f, -0.045f);
    m.group([&] {
         m.disc(0.072f, white, 12).at(0, 0, -0.078f);
         m.polygon({{0.007f, 0}, {0.056f, -0.026f}, {0.063f, 0}, {0.056f, 0.026f}}, orange)
             .at(0, 0, -0.081f)
             .ringed(6, worldForward);
     })
        .at(0, 0.125f, 0)
        .mirroredZ();
}

void wheatBag(ModelBuilder& m) {
    m.lathe({{0, 0}, {0.11f, 0}, {0.14f, 0.07f}, {0.125f, 0.17f}, {0.05f, 0.235f}, {0.085f, 0.285f}, {0, 0.26f}},
            rgb(0xCFA162), 8)
        .scaled(1.05f, 1, 0.8f)
        .shaded(0.18f);
    m.lathe({{0.066f, 0.22f}, {0.062f, 0.248f}}, wine, 8).scaled(1.05f, 1, 0.8f);
    m.disc(0.062f, forest, 8).turned(6, 0, 0).at(0, 0.115f, -0.104f);
    wheatEar(m, 0.1f, butter).turned(6, 0, 0).at(0, 0.066f, -0.113f);
    leafShape(m, 0.09f, gold).turned(0, 0, 22).at(0, 0.26f, 0).ringed(3).twoSided();
}

// Bottles and jars

void drink(ModelBuilder& m) {
    constexpr Color cola = rgb(0x5A2C22);
    m.lathe({{0, 0}, {0.072f, 0}, {0.08f, 0.06f}}, cola, 8);
    m.lathe({{0.08f, 0.06f}, {0.08f, 0.18f}}, red, 8);
    m.lathe({{0.08f, 0.18f}, {0.062f, 0.235f}, {0.028f, 0.285f}, {0.026f, 0.31f}}, cola, 8).fadingTo(rgb(0xA8623C));
    m.lathe({{0.034f, 0.305f}, {0.034f, 0.34f}, {0, 0.34f}}, red, 8);
    m.polygon({{0.014f, 0.05f},
               {-0.028f, -0.008f},
               {-0.004f, -0.008f},
               {-0.014f, -0.05f},
               {0.028f, 0.012f},
               {0.004f, 0.012f}},
              yellow)
        .at(0, 0.12f, -0.077f)
        .mirroredZ();
}

void honey(ModelBuilder& m) {
    m.lathe({{0, 0}, {0.09f, 0}, {0.122f, 0.05f}, {0.122f, 0.17f}, {0.085f, 0.215f}}, rgb(0xE88A14), 8)
        .fadingTo(rgb(0xFFC233));
    m.lathe({{0.098f, 0.21f}, {0.098f, 0.255f}, {0, 0.26f}}, darkWood, 8);
    m.disc(0.056f, cream, 6).at(0, 0.11f, -0.116f);
    m.disc(0.015f, sky, 5).at(0.012f, 0.135f, -0.118f).mirroredX();
    m.disc(0.022f, yellow, 8).scaled(1.5f, 1, 1).at(0, 0.103f, -0.12f);
    m.panel({0.011f, 0.04f}, ink).at(0.011f, 0.103f, -0.122f).mirroredX();
}

void bleach(ModelBuilder& m) {
    constexpr Color jug = rgb(0x4FB4EE);
    m.extrude({{-0.105f, 0},
               {0.105f, 0},
               {0.105f, 0.17f},
               {0.02f, 0.19f},
               {-0.015f, 0.285f},
               {-0.08f, 0.285f},
               {-0.105f, 0.22f}},
              0.12f, jug, 0.014f)
        .shaded(0.15f);
    m.tube({{-0.025f, 0.262f, 0}, {0.07f, 0.255f, 0}, {0.088f, 0.165f, 0}}, 0.019f, jug, 4);
    m.cylinder(0.034f, 0.05f, navy, 6).on(-0.048f, 0.283f, 0);
    m.group([&] {
         m.panel({0.16f, 0.12f}, white).at(0, 0, -0.063f);
         m.polygon({{0, 0.05f},
                    {0.013f, 0.013f},
                    {0.05f, 0},
                    {0.013f, -0.013f},
                    {0, -0.05f},
                    {-0.013f, -0.013f},
                    {-0.05f, 0},
                    {-0.013f, 0.013f}},
                   navy)
             .at(0, 0, -0.066f);
     })
        .at(0, 0.09f, 0)
        .mirroredZ();
}

void shampoo(ModelBuilder& m) {
    m.lathe({{0, 0}, {0.08f, 0}, {0.105f, 0.1f}, {0.085f, 0.21f}, {0.03f, 0.25f}}, rgb(0xB583E6), 8)
        .scaled(1, 1, 0.62f)
        .fadingTo(pink);
    m.lathe({{0.034f, 0.245f}, {0.03f, 0.28f}, {0.012f, 0.282f}, {0.012f, 0.32f}}, white, 5);
    m.box({0.1f, 0.026f, 0.036f}, white).at(-0.024f, 0.328f, 0);
    for (const Vec3& bubble : {Vec3{-0.012f, 0.095f, 0.036f}, {0.026f, 0.15f, 0.022f}, {-0.016f, 0.172f, 0.014f}})
        m.halo(bubble.z, sky, white, 7).at(bubble.x, bubble.y, -0.064f);
}

// Produce

void apple(ModelBuilder& m) {
    m.lathe(
         {{0, 0.01f}, {0.07f, 0}, {0.122f, 0.06f}, {0.134f, 0.145f}, {0.105f, 0.215f}, {0.048f, 0.235f}, {0, 0.205f}},
         rgb(0x6DBB35), 11)
        .fadingTo(rgb(0xB2E04E));
    m.tube({0, 0.2f, 0}, {-0.018f, 0.29f, 0}, 0.011f, darkWood, 4);
    leafShape(m, 0.115f, forest).turned(25, 0, -58).at(-0.006f, 0.25f, 0).twoSided();
}

void lemon(ModelBuilder& m) {
    m.lathe({{0, -0.148f},
             {0.03f, -0.118f},
             {0.082f, -0.075f},
             {0.102f, 0},
             {0.082f, 0.075f},
             {0.03f, 0.118f},
             {0, 0.148f}},
            rgb(0xFBCB1E), 9)
        .turned(0, 0, -62)
        .on(0, 0, 0)
        .fadingTo(rgb(0xFFF06A));
    leafShape(m, 0.11f, green).turned(0, 0, 20).at(0.1f, 0.17f, 0).twoSided();
}

void melon(ModelBuilder& m) {
    m.lathe({{0, -0.14f}, {0.085f, -0.11f}, {0.135f, -0.04f}, {0.14f, 0.03f}}, forest, 14)
        .painted([](Vec3 point, Color own) {
            return int(std::round(yawOf(level(point) + Vec3(0, 0, 1e-4f)) * 14 / 360)) % 2 ? lime : darker(own, 0.15f);
        });
    m.group([&] {
         m.disc(0.14f, mint, 14);
         m.halo(0.122f, rgb(0xE8344A), rgb(0xFA6A6A), 14).at(0, 0, -0.003f);
         leafShape(m, 0.034f, ink).at(0, 0.05f, -0.006f).ringed(7, worldForward);
     })
        .faceUp()
        .at(0, 0.03f, 0);
    m.all().turned(-48, 0, 0).on(0, 0, 0);
}

void tomato(ModelBuilder& m) {
    m.lathe({{0, 0}, {0.075f, 0.008f}, {0.13f, 0.065f}, {0.133f, 0.135f}, {0.085f, 0.195f}, {0, 0.195f}}, rgb(0xD42A22),
            10)
        .fadingTo(rgb(0xFF5A3C));
    leafShape(m, 0.1f, green).turned(76, 0, 0).at(0, 0.197f, 0).ringed(5).twoSided();
    m.tube({0, 0.19f, 0}, {0.012f, 0.255f, 0}, 0.013f, forest, 4);
}

void pumpkin(ModelBuilder& m) {
    constexpr int sides = 16;
    const auto isGroove = [](Vec3 point) {
        return int(std::round(yawOf(level(point) + Vec3(0, 0, 1e-4f)) * sides / 360)) % 2 == 1;
    };
    m.lathe({{0.05f, 0}, {0.135f, 0.05f}, {0.143f, 0.15f}, {0.085f, 0.222f}, {0, 0.2f}}, rgb(0xFB8F22), sides)
        .painted([&](Vec3 point, Color own) { return isGroove(point) ? rgb(0xD9620F) : own; })
        .warped([&](Vec3 point) { return isGroove(point) ? point * Vec3(0.89f, 0.96f, 0.89f) : point; });
    m.tube({{0, 0.19f, 0}, {0.004f, 0.255f, 0}, {0.035f, 0.295f, 0}}, {0.03f, 0.019f, 0.016f}, forest, 4);
}

struct Look {
    MeshPtr mesh;
    PicturePtr picture;
};

const Look& lookOf(ShopItem kind) {
    static const std::map<ShopItem, Look> looks = [] {
        const std::pair<ShopItem, void (*)(ModelBuilder&)> recipes[] = {
            {ShopItem::Drink, drink},      {ShopItem::Flour, flour},       {ShopItem::Cookies, cookies},
            {ShopItem::Apple, apple},      {ShopItem::WheatBag, wheatBag}, {ShopItem::Bleach, bleach},
            {ShopItem::Chips, chips},      {ShopItem::PopCandy, popCandy}, {ShopItem::Honey, honey},
            {ShopItem::JuiceBrick, juice}, {ShopItem::Lemon, lemon},       {ShopItem::Melon, melon},
            {ShopItem::Shampoo, shampoo},  {ShopItem::Tomato, tomato},     {ShopItem::Pumpkin, pumpkin}};
        std::map<ShopItem, Look> made;
        for (const auto& [item, describe] : recipes) {
            ModelBuilder m;
            describe(m);
            const MeshPtr mesh = m.build();
            made[item] = {mesh, Picture::ofModel(std::string(nameOf(item)), mesh, {.yaw = 340, .pitch = 16})};
        }
        return made;
    }();
    return looks.at(kind);
}

} // namespace

MeshPtr product(ShopItem kind) {
    return lookOf(kind).mesh;
}

PicturePtr productPicture(ShopItem kind) {
    return lookOf(kind).picture;
}

} // namespace pantry::models
