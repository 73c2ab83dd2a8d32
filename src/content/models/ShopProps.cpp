#include "content/models/ShopProps.h"

#include "content/models/ModelBuilder.h"

namespace pantry::models {

namespace {

using namespace palette;

void addMonitor(ModelBuilder& m) {
    m.box({0.34f, 0.025f, 0.22f}, silver).on(0, deskSize.y, 0.15f);
    m.box({0.08f, 0.3f, 0.04f}, silver).on(0, deskSize.y, 0.17f);
    m.group([&] {
         m.box({0.98f, 0.62f, 0.06f}, charcoal, 0.02f).at(0, 0, 0.034f);
         m.panel({0.9f, 0.54f}, cream).evenlyLit();
         m.panel({0.9f, 0.11f}, brand).at(0, 0.215f, -0.003f);
         m.text("MARKET", 0.06f, white).at(0, 0.215f, -0.006f);
         const Color goods[] = {red, yellow, green, purple, orange, blue};
         for (int i = 0; i < 6; ++i) {
             const Vec3 card{0.28f * (i % 3 - 1), i < 3 ? 0.055f : -0.15f, -0.003f};
             m.panel({0.25f, 0.18f}, white).at(card);
             m.disc(0.048f, goods[i], 8).at(card + Vec3(0, 0.025f, -0.003f));
             m.panel({0.16f, 0.03f}, brandLight).at(card + Vec3(0, -0.058f, -0.003f));
         }
     }).at(monitorMiddle);
    m.panel({0.09f, 0.09f}, yellow).turned(0, 0, 8).at(monitorMiddle + Vec3(0.46f, -0.29f, -0.008f));
}

void addDeskClutter(ModelBuilder& m) {
    const float top = deskSize.y;
    m.box({0.56f, 0.025f, 0.19f}, white).on(-0.03f, top, -0.2f);
    m.panel({0.04f, 0.036f}, steel)
        .faceUp()
        .at(-0.255f, top + 0.028f, -0.25f)
        .repeated(10, {0.05f, 0, 0})
        .repeated(3, {0, 0, 0.05f});
    m.dome(0.05f, white, 6).scaled(0.8f, 0.7f, 1.2f).at(0.38f, top, -0.2f);
    m.cylinder(0.05f, 0.11f, accent, 8).on(-0.55f, top, -0.15f);
    m.disc(0.04f, darkWood, 8).faceUp().at(-0.55f, top + 0.113f, -0.15f);
    m.cone(0.07f, 0.095f, 0.14f, terracotta, 7).on(0.68f, top, 0.18f);
    m.sphere(0.13f, leaf, 6).roughened(0.025f).on(0.68f, top + 0.1f, 0.18f);
    m.box({0.06f, 0.3f, 0.22f}, blue).on(-0.76f, top, 0.2f);
    m.box({0.06f, 0.27f, 0.22f}, mustard).on(-0.69f, top, 0.2f);
}

} // namespace

MeshPtr carton() {
    static const MeshPtr mesh = modelOf([](ModelBuilder& m) {
        const Vec3 h = cartonSize / 2.0f;
        constexpr float wall = 0.014f;
        m.boxBetween({-h.x, -h.y, -h.z}, {h.x, h.y, -h.z + wall}, cardboard).shaded(0.15f).mirroredZ();
        m.boxBetween({-h.x, -h.y, -h.z + wall}, {-h.x + wall, h.y, h.z - wall}, darker(cardboard, 0.05f))
            .shaded(0.15f)
            .mirroredX();
        m.boxBetween({-h.x + wall, -h.y, -h.z + wall}, {h.x - wall, -h.y + wall, h.z - wall}, darker(cardboard, 0.35f));
        m.panel({0.46f, 0.27f}, white, 0.03f).at(0, 0, -h.z - 0.003f).mirroredZ();
        m.group([&] {
             m.panel({0.1f, 0.1f}, brand).at(0, h.y - 0.05f, 0);
             m.panel({0.15f, 0.045f}, darker(cardboard, 0.55f), 0.02f).at(0, 0.02f, 0);
         })
            .yawed(90)
            .at(-h.x - 0.003f, 0, 0)
            .mirroredX();
    });
    return mesh;
}

MeshPtr cartonFlap() {
    static const MeshPtr mesh = modelOf([](ModelBuilder& m) {
        const Vec3 h = cartonSize / 2.0f;
        m.boxBetween({0, 0, -h.z}, {h.x - 0.002f, 0.012f, h.z}, lighter(cardboard, 0.1f));
        m.panel({h.x - 0.002f, 0.1f}, brand).faceUp().at(h.x / 2, 0.015f, 0);
    });
    return mesh;
}

MeshPtr binBody() {
    static const MeshPtr mesh = modelOf([](ModelBuilder& m) {
        const float top = binSize.y - 0.06f;
        m.box({0.62f, top - 0.06f, 0.58f}, green, 0.04f).tapered(1.2f, 1.2f).on(0, 0.04f, 0).shaded();
        m.box({binSize.x, 0.08f, binSize.z}, forest, 0.02f).at(0, top - 0.04f, 0);
        m.panel({0.68f, 0.64f}, ink, 0.05f).faceUp().at(0, top + 0.003f, 0);
        m.cylinder(0.12f, 0.07f, rubber, 10).alongX().at(0.36f, 0.12f, 0.22f).mirroredX();
        m.box({0.24f, 0.03f, 0.12f}, steel).at(0, 0.07f, -0.33f);
        // Three arrows that chase each other.
        m.group([&] {
             m.group([&] {
                  m.stroke(arcPoints({0, 0}, Vec2(0.14f), 10, 85, 3), 0.05f, white);
                  m.polygon({{0.015f, 0.075f}, {0.015f, 0.205f}, {-0.075f, 0.13f}}, white);
              }).ringed(3, worldForward);
         })
            .turned(-3.7f, 0, 0)
            .at(0, 0.54f, -0.329f);
    });
    return mesh;
}

MeshPtr binLid() {
    static const MeshPtr mesh = modelOf([](ModelBuilder& m) {
        m.box({binSize.x + 0.03f, 0.08f, binSize.z + 0.02f}, lighter(green, 0.1f), 0.025f)
            .tapered(0.9f, 0.9f)
            .on(0, 0, -binSize.z / 2);
        m.box({0.26f, 0.04f, 0.05f}, forest).on(0, 0.08f, -binSize.z + 0.14f);
    });
    return mesh;
}

MeshPtr signStand() {
    static const MeshPtr mesh = modelOf([](ModelBuilder& m) {
        m.cone(0.26f, 0.2f, 0.06f, charcoal, 10).on(0, 0, 0);
        m.tube({0, 0, 0}, {0, signBoardHeight - signBoardSize.y / 2, 0}, 0.028f, gold);
        m.sphere(0.05f, gold, 6).at(0, signBoardHeight - signBoardSize.y / 2 - 0.04f, 0);
    });
    return mesh;
}

MeshPtr signBoard(bool open) {
    const auto board = [](std::string_view word, float letterHeight, Color color) {
        return modelOf([&](ModelBuilder& m) {
            const Vec2 size{signBoardSize};
            m.extrude(roundedRectangle(size, 0.1f), signBoardSize.z, white);
            m.group([&] {
                 m.panel(size - 0.07f, color, 0.07f);
                 m.text(word, letterHeight, white, 0.23f).at(0, 0, -0.004f);
             })
                .at(0, 0, -signBoardSize.z / 2 - 0.004f)
                .ringed(2);
        });
    };
    static const MeshPtr openBoard = board("OPEN", 0.165f, green);
    static const MeshPtr closedBoard = board("CLOSED", 0.117f, red);
    return open ? openBoard : closedBoard;
}

MeshPtr computerDesk() {
    static const MeshPtr mesh = modelOf([](ModelBuilder& m) {
        const Vec3 h{deskSize.x / 2, deskSize.y, deskSize.z / 2};
        m.boxBetween({-h.x, h.y - 0.06f, -h.z}, h, paleWood, 0.02f);
        m.boxBetween({0.3f, 0, -h.z + 0.05f}, {h.x - 0.04f, h.y - 0.06f, h.z - 0.03f}, brand).shaded();
        m.box({0.44f, 0.23f, 0.02f}, brandLight).at(0.555f, 0.17f, -h.z + 0.045f).repeated(3, {0, 0.265f, 0});
        m.box({0.14f, 0.025f, 0.03f}, gold).at(0.555f, 0.21f, -h.z + 0.025f).repeated(3, {0, 0.265f, 0});
        m.boxBetween({-h.x + 0.04f, 0, -h.z + 0.05f}, {-h.x + 0.1f, h.y - 0.06f, h.z - 0.03f}, brand).shaded();
        m.boxBetween({-h.x + 0.1f, 0.3f, h.z - 0.08f}, {0.3f, h.y - 0.06f, h.z - 0.04f}, brandDark);
        addMonitor(m);
        addDeskClutter(m);
    });
    return mesh;
}

MeshPtr attentionMarker() {
    static const MeshPtr mesh = modelOf([](ModelBuilder& m) {
        m.lathe({{0, 0}, {0.13f, 0.2f}, {0, 0.29f}}, orange, 6).flat().fadingTo(lighter(yellow)).evenlyLit();
    });
    return mesh;
}

} // namespace pantry::models
