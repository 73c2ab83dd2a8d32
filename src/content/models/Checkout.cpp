/*
 * Builds the counter as one mesh. checkoutCounter hands a single ModelBuilder to one helper after
 * another, and these append their boxes, decals and groups to it in the counter's own space, so
 * later parts can be measured from the same edges. Height starts from top, x runs between leftEnd
 * and rightEnd, and z is centred, with the cashier on the negative side. The dish, card machine
 * and till screen take their places from the header's constants, which keeps the mesh in step with
 * whatever else uses those.
 */
#include "content/models/Checkout.h"

#include "content/models/ModelBuilder.h"

namespace pantry::models {
namespace {

using namespace checkout;
using namespace palette;

// The counter is centred on z = 0, so its edges lie at -0.4 for the cashier and 0.4 for the
// shopper.
constexpr float half = depth / 2;

/// The soft dark round something that stands on the top.
void addShade(ModelBuilder& m, float x, float z, Vec2 radii) {
    // A disc of radius 1 is stretched to the radii while still upright, so the second radius
    // becomes the reach along z once it lies down. The rim has the colour of the counter's top and
    // so melts into it. At 2 mm it clears the sheet and the lines that addCabinet lays at 0.5 and
    // 1 mm.
    m.halo(1, darker(paleWood, 0.6f), paleWood, 12).scaled({radii, 1}).faceUp().at(x, top + 0.002f, z);
}

void addCabinet(ModelBuilder& m) {
    m.boxBetween({leftEnd, 0, 0.08f - half}, {rightEnd - 0.06f, 0.1f, half - 0.08f}, brandDark);
    m.boxBetween({leftEnd, 0.1f, 0.04f - half}, {rightEnd - 0.03f, top - 0.06f, half - 0.04f}, brand, 0.02f).shaded();
    m.boxBetween({leftEnd, top - 0.06f, -half}, {rightEnd, top, half}, wood, 0.02f);
    m.panel({rightEnd - leftEnd - 0.05f, depth - 0.05f}, paleWood)
        .faceUp()
        .at((leftEnd + rightEnd) / 2, top + 0.0005f, 0);
    m.panel({rightEnd - leftEnd - 0.05f, 0.004f}, darker(paleWood, 0.14f))
        .faceUp()
        .at((leftEnd + rightEnd) / 2, top + 0.001f, -0.25f)
        .repeated(5, {0, 0, 0.125f});

    // Panelling for the shoppers, cupboards for the cashier. The cupboards stop short of the top, or the till's view
    // would show a sliver of them along the bottom of the screen.
    m.box({0.8f, 0.5f, 0.02f}, brandLight, 0.008f).at(-1.98f, 0.47f, half - 0.035f).repeated(4, {0.94f, 0, 0});
    // The four doors are centred at x = -1.98, -1.04, -0.1 and 0.84. At 0.84 wide in steps of 0.94
    // they leave gaps of 0.1, and their upper edges reach 0.42 + 0.26 = 0.68.
    m.box({0.84f, 0.52f, 0.02f}, cream, 0.008f).at(-1.98f, 0.42f, 0.035f - half).repeated(4, {0.94f, 0, 0});
    m.box({0.2f, 0.025f, 0.03f}, darkWood).at(-1.98f, 0.6f, 0.015f - half).repeated(4, {0.94f, 0, 0});
    // Decals face -z, so the sign is put together there and then yawed to face +x, 5 mm clear of
    // the cabinet's end at rightEnd - 0.03.
    m.group([&] {
         m.panel({0.6f, 0.5f}, cream, 0.05f);
         m.text("PAY", 0.14f, brandDark).at(0, 0.09f, -0.003f);
         m.text("HERE", 0.11f, accent).at(0, -0.1f, -0.003f);
     })
        .yawed(270)
        .at(rightEnd - 0.025f, 0.48f, 0);
}

void addBelt(ModelBuilder& m) {
    constexpr float start = -0.92f, middle = -0.1f;
    m.boxBetween({start, top, middle - 0.2f}, {0, top + 0.012f, middle + 0.2f}, slate).fadingTo(charcoal, worldForward);
    // The chevron's tip is at its greatest x, so the four of them point along the belt to the
    // scanner.
    m.stroke({{-0.025f, 0.06f}, {0.025f, 0}, {-0.025f, -0.06f}}, 0.02f, lighter(slate, 0.18f))
        .faceUp()
        .at(-0.72f, top + 0.013f, middle)
        .repeated(4, {0.19f, 0, 0});
    // The second rail is 0.42 further along z, which puts the pair at middle - 0.21 and middle +
    // 0.21, just outside the belt's 0.4 of width.
    m.box({-start + 0.04f, 0.035f, 0.03f}, silver, 0.01f)
        .on(start / 2, top, middle - 0.21f)
        .shaded()
        .repeated(2, {0, 0, 0.42f});
    m.box({0.05f, 0.045f, 0.45f}, accent, 0.012f).on(start, top, middle).shaded();
}

void addScanner(ModelBuilder& m) {
    m.box({0.28f, 0.03f, 0.45f}, silver, 0.01f).on(0.15f, top, -0.1f).shaded();
    m.panel({0.19f, 0.26f}, navy, 0.02f).fadingTo(blue).faceUp().at(0.15f, top + 0.031f, -0.14f);
    m.panel({0.008f, 0.22f}, red).faceUp().at(0.15f, top + 0.032f, -0.14f).evenlyLit();
    m.group([&] {
         m.box({0.26f, 0.14f, 0.07f}, silver, 0.018f).shaded();
         m.panel({0.2f, 0.085f}, ink, 0.012f).at(0, 0, -0.036f);
         m.panel({0.17f, 0.007f}, red).at(0, 0, -0.037f).evenlyLit();
     })
        .turned(12, 0, 0)
        .at(0.15f, top + 0.09f, 0.1f);
}

void addChangeDish(ModelBuilder& m) {
    // Sunk by half its thickness, the dish rises 7 mm from the counter. The inner panel at 8 mm
    // and the lettering at 8.8 mm stay above it in that order.
    m.box({0.46f, 0.014f, 0.25f}, brand, 0.006f).on(changeDish - worldUp * 0.007f);
    m.panel({0.42f, 0.21f}, brandDark, 0.03f).faceUp().at(changeDish + worldUp * 0.008f);
    m.text("THANK YOU", 0.045f, brandLight).scaled(1, 1.6f, 1).faceUp().at(changeDish + worldUp * 0.0088f);
}

void addCardMachine(ModelBuilder& m) {
    // A point 4 cm behind the face, along the way the machine is read. Only its x and z are used,
    // so the stand follows the machine when the pose changes, while its foot stays on the counter.
    const Vec3 foot = cardMachine.position + cardMachine.rotation * worldForward * 0.04f;
    addShade(m, foot.x, foot.z, Vec2(0.11f));
    m.cone(0.06f, 0.025f, 0.12f, steel, 10).on(foot.x, top, foot.z);
    m.group([&] {
         m.box({0.17f, 0.25f, 0.045f}, charcoal, 0.015f).at(0, 0, 0.024f);
         m.panel({0.135f, 0.07f}, mint, 0.008f).at(0, 0.07f, 0).evenlyLit();
         for (int row = 0; row < 3; ++row)
             m.panel({0.034f, 0.02f}, silver).at(-0.045f, 0.005f - 0.03f * float(row), 0).repeated(3, {0.045f, 0, 0});
         // Raised before each use, so the keys land at -0.045, 0 and 0.045, under the three
         // columns above.
         float x = -0.09f;
         for (const Color& key : {red, yellow, green})
             m.panel({0.034f, 0.02f}, key).at(x += 0.045f, -0.087f, 0);
     }).placed(cardMachine);
}

void addTill(ModelBuilder& m) {
    // Only x follows tillScreen here. The shade's z is a plain number and has to be changed by
    // hand if the till moves along z.
    addShade(m, tillScreen.position.x - 0.01f, 0.06f, {0.4f, 0.31f});
    // Heights inside the group count from the counter's top, since the group is lifted there
    // afterwards. Its yaw of 20 repeats the one in tillScreen, so the two must change together.
    m.group([&] {
         m.box({0.44f, 0.11f, 0.36f}, accent, 0.015f).on(0, 0, 0).shaded();
         m.box({0.38f, 0.06f, 0.01f}, cream).at(0, 0.055f, -0.182f);
         m.box({0.1f, 0.014f, 0.02f}, darkWood).at(0, 0.06f, -0.19f);
         m.box({0.05f, 0.22f, 0.03f}, steel).on(0, 0.1f, 0.09f);
         for (int row = 0; row < 3; ++row)
             m.box({0.04f, 0.014f, 0.034f}, white)
                 .on(-0.16f, 0.11f, 0.045f * float(row) - 0.13f)
                 .repeated(4, {0.052f, 0, 0});
         // As long as the three rows of keys beside it: they reach from -0.147 to -0.023, and so
         // does this one, centred at -0.085 and 0.124 long.
         m.box({0.04f, 0.014f, 0.124f}, yellow).on(0.055f, 0.11f, -0.085f);
         m.box({0.1f, 0.04f, 0.13f}, charcoal, 0.01f).on(0.15f, 0.11f, -0.07f);
         m.box({0.065f, 0.08f, 0.003f}, white).turned(20, 0, 0).on(0.15f, 0.145f, -0.06f);
     })
        .yawed(20)
        .at(tillScreen.position.x - 0.01f, top, tillScreen.position.z - 0.03f);
    m.group([&] {
         m.box({0.42f, 0.26f, 0.035f}, accent, 0.014f).at(0, 0, 0.02f);
         // Left at z = 0, so that the screen lies exactly in the plane of tillScreen, 2.5 mm in
         // front of its case.
         m.panel({0.37f, 0.21f}, brandDark, 0.012f).evenlyLit();
     }).placed(tillScreen);
}

/// Three steps of chocolate bars, turned towards the till.
void addSweetRack(ModelBuilder& m) {
    constexpr Color wrappers[] = {red, yellow, purple, teal, orange, pink, blue};
    addShade(m, -1.33f, 0.02f, {0.36f, 0.33f});
    m.group([&] {
         for (int step = 0; step < 3; ++step) {
             // The steps are 0.05, 0.13 and 0.21 high at z = -0.11, 0 and 0.11, so each rises
             // behind the one before.
             const float height = 0.05f + 0.08f * float(step), z = 0.11f * float(step - 1);
             m.box({0.44f, height, 0.11f}, brand).on(0, 0, z).shaded();
             for (int i = 0; i < 5; ++i)
                 m.group([&] {
                      // Shifting by three for each step keeps a colour from standing behind
                      // itself: the first column takes wrappers 0, 3 and 6. The 7 is the length of
                      // the array.
                      m.box({0.07f, 0.12f, 0.02f}, wrappers[(i + 3 * step) % 7]).shaded(0.15f);
                      m.panel({0.05f, 0.035f}, cream).at(0, 0.015f, -0.011f);
                  })
                     .turned(14, 0, 0)
                     .at(0.082f * float(i - 2), height + 0.045f, z);
         }
     })
        .yawed(-32)
        .at(-1.33f, top, 0.05f);
}

void addLollipops(ModelBuilder& m, float x, float z) {
    addShade(m, x, z, Vec2(0.12f));
    m.cone(0.055f, 0.07f, 0.12f, white, 10).on(x, top, z).shaded();
    float yaw = 0;
    for (const Color& sweet : {red, yellow, lime, purple, orange, pink}) {
        // Taken before yaw grows, so the first stick points along +x. Turning by 137 degrees
        // spreads the six without lining any up, and yaw / 5000 lifts each a little more, from 0.2
        // above the top to 0.337.
        const Vec3 tip = Vec3(x, top + 0.2f + yaw / 5000, z) + euler(0, yaw, 0) * worldRight * 0.065f;
        yaw += 137;
        m.tube({x, top + 0.05f, z}, tip, 0.004f, white, 3);
        m.sphere(0.03f, sweet, 6).at(tip);
    }
}

void addTrimmings(ModelBuilder& m) {
    constexpr Vec3 bell{-0.07f, top, 0.27f};
    m.cylinder(0.055f, 0.012f, darkWood).on(bell);
    m.dome(0.045f, gold).at(bell + worldUp * 0.012f);
    m.sphere(0.011f, silver, 6).at(bell + worldUp * 0.064f);

    addSweetRack(m);
    addLollipops(m, 1.2f, 0.12f);
    addShade(m, -2.1f, 0, Vec2(0.2f));
    m.cone(0.11f, 0.15f, 0.2f, terracotta, 10).on(-2.1f, top, 0).shaded();
    // The ring runs round the model's own axis, so the leaves must be copied before the group
    // moves to the pot. Fading the whole group gives the seven leaves one common gradient.
    m.group([&] { m.ellipsoid({0.06f, 0.22f, 0.03f}, leaf, 6).turned(24, 0, 0).at(0, 0.16f, 0.1f).ringed(7); })
        .fadingTo(lime)
        .at(-2.1f, top + 0.2f, 0);
}

} // namespace

// Nothing is kept between calls: each one runs all the helpers again and builds a new mesh.
MeshPtr checkoutCounter() {
    ModelBuilder m;
    addCabinet(m);
    addBelt(m);
    addScanner(m);
    addChangeDish(m);
    addCardMachine(m);
    addTill(m);
    addTrimmings(m);
    return m.build();
}

} // namespace pantry::models
