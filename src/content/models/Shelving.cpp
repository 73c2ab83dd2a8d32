#include "content/models/Shelving.h"

#include "content/models/ModelBuilder.h"

namespace pantry::models {

namespace {

using namespace palette;
using Levels = std::array<ShelfLevel, 3>;

constexpr float half = Shelving::width / 2;
constexpr float side = 0.07f; ///< The thickness of an end panel.
constexpr float inner = half - side;
constexpr float edge = Shelving::edgeHeight;

constexpr Levels shelfLevels{{{0.34f, 0.68f}, {0.92f, 0.56f}, {1.5f, 0.44f}}};
constexpr Levels rackLevels{{{0.48f, 0.98f}, {0.94f, 0.7f}, {1.4f, 0.42f}}};

/// Both end panels, from an outline of (depth, height) points.
void addEnds(ModelBuilder& m, const ModelBuilder::Outline2D& outline, Color color) {
    m.extrude(outline, side, color, 0.012f).yawed(90).at(half - side / 2, 0, 0).shaded(0.15f).mirroredX();
}

/// A board with its edge strip, and the wall behind its row, which darkens under whatever is above.
void addLevel(ModelBuilder& m, ShelfLevel level, float headroom, Color board, Color strip, Color wall) {
    m.boxBetween({-inner, level.height - 0.04f, -level.depth + 0.02f}, {inner, level.height, -0.05f}, board)
        .fadingTo(darker(board, 0.22f), worldForward);
    m.boxBetween({-inner, level.height - edge, -level.depth}, {inner, level.height + 0.012f, -level.depth + 0.03f},
                 strip)
        .shaded(0.1f);
    m.panel({2 * inner, headroom}, wall).on(0, level.height, -0.055f).fadingTo(darker(wall, 0.25f));
}

void addPlinth(ModelBuilder& m, ShelfLevel lowest, Color color) {
    m.boxBetween({-inner, 0, -lowest.depth + 0.06f}, {inner, lowest.height - 0.05f, -0.05f}, color).shaded(0.3f);
}

/// Returns the middle of its face.
Vec3 addSign(ModelBuilder& m, Vec3 middle, Color frame) {
    m.extrude(roundedRectangle(Shelving::signSize + 0.12f, 0.12f, 2), 0.07f, frame).at(middle);
    m.panel(Shelving::signSize, white, 0.07f).at(middle - Vec3(0, 0, 0.04f));
    return middle - Vec3(0, 0, 0.048f);
}

/// A painted panel with a roundel, on the outside of each end.
void addEndPanels(ModelBuilder& m, Color paint) {
    m.group([&] {
         m.polygon({{0.08f, 0.12f}, {0.63f, 0.12f}, {0.63f, 0.42f}, {0.37f, 1.68f}, {0.08f, 1.68f}},
                   darker(paint, 0.12f))
             .fadingTo(paint);
         m.disc(0.15f, cream, 14).at(0.27f, 1.15f, -0.003f);
         m.disc(0.085f, red, 10).at(0.27f, 1.13f, -0.006f);
         m.disc(1, green, 6).scaled(0.045f, 0.022f, 1).turned(0, 0, 40).at(0.295f, 1.23f, -0.009f);
     })
        .yawed(90)
        .at(-half - 0.004f, 0, 0)
        .mirroredX();
}

Shelving openShelf(Color frame, Color strip, Color wall) {
    ModelBuilder m;
    addEnds(m, {{0, 0}, {0.71f, 0}, {0.71f, 0.42f}, {0.44f, 1.72f}, {0.24f, 2.06f}, {0, 2.06f}}, frame);
    m.boxBetween({-inner, 0, -0.05f}, {inner, 2.06f, 0}, frame);
    addEndPanels(m, strip);
    addPlinth(m, shelfLevels[0], darker(strip, 0.35f));
    for (const ShelfLevel level : shelfLevels)
        addLevel(m, level, 0.55f, cream, strip, wall);
    const Vec3 sign = addSign(m, {0, 2.27f, -0.1f}, strip);
    return {m.build(), shelfLevels, sign};
}

Shelving fridge() {
    constexpr Color frost = rgb(0xD6F1FB);
    ModelBuilder m;
    addEnds(m, {{0, 0}, {0.74f, 0}, {0.74f, 0.5f}, {0.6f, 0.75f}, {0.5f, 1.75f}, {0.6f, 2.04f}, {0, 2.04f}}, white);
    m.boxBetween({-inner, 0, -0.05f}, {inner, 2.04f, 0}, white);
    m.boxBetween({-half, 2, -0.6f}, {half, 2.56f, 0}, blue, 0.04f).shaded(0.15f);
    m.boxBetween({-inner + 0.05f, 1.965f, -0.5f}, {inner - 0.05f, 2, -0.42f}, white).evenlyLit();
    addPlinth(m, shelfLevels[0], steel);
    m.panel({0.14f, 0.025f}, charcoal).at(-0.8f, 0.05f, -0.625f).repeated(9, {0.2f, 0, 0}).repeated(2, {0, 0.055f, 0});
    for (const ShelfLevel level : shelfLevels)
        addLevel(m, level, 0.55f, white, sky, frost);
    // A snowflake on each end.
    m.group([&] { m.panel({0.04f, 0.34f}, sky).ringed(3, worldForward); })
        .yawed(-90)
        .at(half + 0.004f, 1.3f, -0.27f)
        .mirroredX();
    m.panel(Shelving::signSize, white, 0.07f).at(0, 2.28f, -0.605f);
    return {m.build(), shelfLevels, {0, 2.28f, -0.613f}, 2, 2.56f, 0.61f};
}

/// The lowest its scallops hang, its top at the back, and how far out it reaches.
constexpr float awningLow = 1.9f, awningHigh = 2.24f, awningReach = 0.64f;

void addAwning(ModelBuilder& m, Color stripe) {
    constexpr int stripes = 9;
    constexpr float step = Shelving::width / stripes;
    for (int i = 0; i < stripes; ++i) {
        const float left = -half + i * step;
        const Color color = i % 2 ? white : stripe;
        m.face({{left, 2.02f, -0.62f}, {left, 2.22f, 0}, {left + step, 2.22f, 0}, {left + step, 2.02f, -0.62f}}, color)
            .twoSided();
        m.polygon(arcPoints({0, 0}, {step / 2, 0.1f}, 180, 360, 4), color)
            .at(left + step / 2, 2.02f, -0.62f)
            .twoSided();
    }
}

Shelving produceRack(Color timber, Color stripe) {
    ModelBuilder m;
    addEnds(m, {{0, 0}, {1, 0}, {1, 0.6f}, {0.4f, 1.56f}, {0, 1.56f}}, timber);
    m.boxBetween({inner, 1.5f, -side}, {half, 2.2f, 0}, timber).mirroredX();
    m.boxBetween({-inner, 0, -0.05f}, {inner, 2.2f, 0}, darker(timber, 0.15f));
    m.box({2 * inner, 0.13f, 0.03f}, lighter(timber, 0.15f)).at(0, 1.53f, -0.055f).repeated(4, {0, 0.18f, 0});
    for (const ShelfLevel level : rackLevels) {
        m.boxBetween({-inner, level.height - 0.47f, -level.depth + 0.08f}, {inner, level.height - 0.01f, -0.05f},
                     darker(timber, 0.1f))
            .shaded(0.2f);
        m.boxBetween({-inner, level.height - 0.02f, -level.depth + 0.02f}, {inner, level.height, -0.05f}, hedge)
            .fadingTo(darker(hedge, 0.4f), worldForward);
        m.boxBetween({-inner, level.height - edge, -level.depth}, {inner, level.height + 0.025f, -level.depth + 0.04f},
                     paleWood)
            .shaded(0.12f);
    }
    addAwning(m, stripe);
    const Vec3 sign = addSign(m, {0, 2.4f, -0.3f}, stripe);
    return {m.build(), rackLevels, sign, awningLow, awningHigh, awningReach};
}

} // namespace

const Shelving& shelving(ShelfStyle style) {
    static const std::map<ShelfStyle, Shelving> all = {
        {ShelfStyle::Pantry, openShelf(wood, brand, butter)},
        {ShelfStyle::Household, openShelf(white, purple, lighter(lilac, 0.5f))},
        {ShelfStyle::Fridge, fridge()},
        {ShelfStyle::Produce, produceRack(lighter(wood, 0.25f), green)},
        {ShelfStyle::BoughtShelf, openShelf(darkWood, accent, peach)},
        {ShelfStyle::BoughtRack, produceRack(wood, accent)},
    };
    return all.at(style);
}

MeshPtr shelfBackDisplay() {
    static const MeshPtr mesh = modelOf([](ModelBuilder& m) {
        m.box({1.7f, 1.15f, 0.04f}, darkWood).at(0, 1.3f, -0.02f);
        m.panel({1.58f, 1.03f}, brandDark).at(0, 1.3f, -0.045f);
        m.text("FRESH", 0.22f, butter).at(0, 1.56f, -0.05f);
        m.text("EVERY DAY", 0.14f, white).at(0, 1.27f, -0.05f);
        m.stroke(arcPoints({0, 0}, {0.25f, 0.14f}, 205, 335, 5), 0.035f, coral).at(0, 1.1f, -0.05f);
        m.text("PEDAL & PANTRY", 0.125f, cream).at(0, 2.3f, 0.06f);
        m.box({1.9f, 0.3f, 0.24f}, brand).on(0, 0, -0.12f).shaded();
        for (int i = 0; i < 5; ++i)
            m.sphere(0.19f, i % 2 ? leaf : hedge, 5)
                .scaled(1.15f, 1, 0.6f)
                .roughened(0.02f, i)
                .at(-0.72f + 0.36f * i, 0.38f, -0.13f);
        m.all().yawed(180);
    });
    return mesh;
}

MeshPtr priceTagPlate() {
    static const MeshPtr mesh = modelOf([](ModelBuilder& m) {
        m.extrude(roundedRectangle(priceTagSize, 0.035f, 1), 0.02f, rgb(0xFFE680)).at(0, 0, 0.01f);
    });
    return mesh;
}

} // namespace pantry::models
