#include "content/models/Checkout.h"

#include "content/models/ModelBuilder.h"

namespace pantry::models {
namespace {

using namespace checkout;
using namespace palette;

constexpr float half = depth / 2;

void addCabinet(ModelBuilder& m) {
    m.boxBetween({leftEnd, 0, 0.08f - half}, {rightEnd - 0.06f, 0.1f, half - 0.08f}, brandDark);
    m.boxBetween({leftEnd, 0.1f, 0.04f - half}, {rightEnd - 0.03f, top - 0.06f, half - 0.04f}, brand, 0.02f).shaded();
    m.boxBetween({leftEnd, top - 0.06f, -half}, {rightEnd, top, half}, paleWood, 0.02f);

    // Panelling for the shoppers, cupboards for the cashier.
    m.box({0.8f, 0.5f, 0.02f}, brandLight, 0.008f).at(-1.98f, 0.47f, half - 0.035f).repeated(4, {0.94f, 0, 0});
    m.box({0.84f, 0.58f, 0.02f}, cream, 0.008f).at(-1.98f, 0.46f, 0.035f - half).repeated(4, {0.94f, 0, 0});
    m.box({0.2f, 0.025f, 0.03f}, darkWood).at(-1.98f, 0.66f, 0.015f - half).repeated(4, {0.94f, 0, 0});
    m.group([&] {
         m.panel({0.6f, 0.5f}, cream, 0.05f);
         m.text("PAY", 0.14f, brandDark).at(0, 0.09f, -0.003f);
         m.text("HERE", 0.11f, accent).at(0, -0.1f, -0.003f);
     })
        .yawed(270)
        .at(rightEnd - 0.025f, 0.48f, 0);
}

void addBelt(ModelBuilder& m) {
    m.boxBetween({-1.62f, top, -0.3f}, {0, top + 0.012f, 0.1f}, slate);
    m.panel({0.012f, 0.4f}, darker(slate)).faceUp().at(-1.52f, top + 0.013f, -0.1f).repeated(10, {0.16f, 0, 0});
    m.box({1.66f, 0.03f, 0.03f}, silver, 0.008f).on(-0.81f, top, -0.31f).repeated(2, {0, 0, 0.42f});
    m.box({0.04f, 0.04f, 0.34f}, accent, 0.01f).on(-1.2f, top + 0.012f, -0.1f);

    m.box({0.28f, 0.02f, 0.45f}, silver, 0.008f).on(0.15f, top, -0.1f);
    m.panel({0.18f, 0.24f}, charcoal, 0.02f).faceUp().at(0.15f, top + 0.021f, -0.1f);
    m.panel({0.008f, 0.2f}, red).faceUp().at(0.15f, top + 0.022f, -0.1f).evenlyLit();

    m.box({0.42f, 0.008f, 0.23f}, brandDark, 0.003f).on(changeDish);
}

void addCardMachine(ModelBuilder& m) {
    m.cone(0.06f, 0.025f, 0.1f, steel, 10).on(cardMachine.position.x, top, cardMachine.position.z + 0.03f);
    m.group([&] {
         m.box({0.17f, 0.25f, 0.045f}, charcoal, 0.015f).at(0, 0, 0.024f);
         m.panel({0.135f, 0.07f}, mint, 0.008f).at(0, 0.07f, 0).evenlyLit();
         for (int row = 0; row < 3; ++row)
             m.panel({0.034f, 0.02f}, silver).at(-0.045f, 0.005f - 0.03f * float(row), 0).repeated(3, {0.045f, 0, 0});
         float x = -0.09f;
         for (const Color& key : {red, yellow, green})
             m.panel({0.034f, 0.02f}, key).at(x += 0.045f, -0.087f, 0);
     }).placed(cardMachine);
}

void addTill(ModelBuilder& m) {
    m.group([&] {
         m.box({0.44f, 0.11f, 0.36f}, cream, 0.015f).on(0, 0, 0).shaded();
         m.box({0.38f, 0.06f, 0.01f}, sand).at(0, 0.055f, -0.182f);
         m.box({0.1f, 0.014f, 0.02f}, darkWood).at(0, 0.06f, -0.19f);
         m.box({0.05f, 0.22f, 0.03f}, steel).on(0, 0.1f, 0.09f);
         for (int row = 0; row < 3; ++row)
             m.box({0.04f, 0.014f, 0.034f}, white)
                 .on(-0.16f, 0.11f, 0.045f * float(row) - 0.13f)
                 .repeated(4, {0.052f, 0, 0});
         m.box({0.04f, 0.014f, 0.124f}, accent).on(0.055f, 0.11f, -0.085f);
         m.box({0.1f, 0.04f, 0.13f}, charcoal, 0.01f).on(0.15f, 0.11f, -0.07f);
         m.box({0.065f, 0.08f, 0.003f}, white).turned(20, 0, 0).on(0.15f, 0.145f, -0.06f);
     })
        .yawed(20)
        .at(tillScreen.position.x - 0.01f, top, tillScreen.position.z - 0.03f);
    m.group([&] {
         m.box({0.42f, 0.26f, 0.035f}, cream, 0.014f).at(0, 0, 0.02f);
         m.panel({0.37f, 0.21f}, brandDark, 0.012f).evenlyLit();
     }).placed(tillScreen);
}

void addTrimmings(ModelBuilder& m) {
    m.cylinder(0.055f, 0.012f, darkWood).on(-0.85f, top, 0.27f);
    m.dome(0.045f, gold).at(-0.85f, top + 0.012f, 0.27f);
    m.sphere(0.011f, silver, 6).at(-0.85f, top + 0.064f, 0.27f);

    float x = -1.1f;
    for (const Color& sweets : {pink, yellow, lime}) {
        x -= 0.19f;
        m.cylinder(0.075f, 0.17f, glass, 10, 0.015f).on(x, top, 0.27f);
        m.cylinder(0.077f, 0.11f, sweets, 10).on(x, top + 0.012f, 0.27f);
        m.cylinder(0.06f, 0.03f, accent, 10).on(x, top + 0.17f, 0.27f);
    }

    m.cone(0.11f, 0.15f, 0.2f, terracotta, 10).on(-2.1f, top, 0).shaded();
    m.group([&] { m.ellipsoid({0.06f, 0.22f, 0.03f}, leaf, 6).turned(24, 0, 0).at(0, 0.16f, 0.1f).ringed(7); })
        .fadingTo(lime)
        .at(-2.1f, top + 0.2f, 0);
}

} // namespace

MeshPtr checkoutCounter() {
    ModelBuilder m;
    addCabinet(m);
    addBelt(m);
    addCardMachine(m);
    addTill(m);
    addTrimmings(m);
    return m.build();
}

} // namespace pantry::models
