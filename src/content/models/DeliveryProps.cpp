/*
 * Builds the models for deliveries: what is carried, paint and light on the ground, map pins, an
 * arrow and balloons. Each public function fills a new ModelBuilder and returns its mesh; the
 * three pins differ only in a colour and a callback that draws the emblem, which pin scales and
 * places. Flat layers are stacked by small offsets, towards -z on upright faces and upwards on the
 * ground, so that the one added last shows.
 */
#include "content/models/DeliveryProps.h"

#include "content/models/ModelBuilder.h"
#include "content/town/Furniture.h"

namespace pantry::models {
namespace {

using namespace palette;
using town::bicycleEmblem;

/// Its face carries what `emblem` draws round the origin, within a radius of 1.
MeshPtr pin(Color color, const std::function<void(ModelBuilder&)>& emblem) {
    constexpr float radius = 0.36f, middle = 0.62f, depth = 0.12f;
    ModelBuilder m;
    // The arc goes from the lower right over the top to the lower left, 250 degrees in all. The
    // origin added next closes it with two straight sides that meet in the tip.
    std::vector<Vec2> outline = arcPoints({0, middle}, Vec2(radius), -35, 215, 14);
    outline.emplace_back(0, 0);
    m.extrude(outline, depth, color, 0.025f);
    m.disc(radius * 0.78f, white, 18).at(0, middle, -depth / 2 - 0.01f);
    // The pin's front is at -0.06, the white disc 1 cm before it and the emblem 3 cm. An emblem of
    // radius 1 shrinks to 0.245, inside the disc's 0.281.
    m.group([&] { emblem(m); }).scaled(radius * 0.68f).at(0, middle, -depth / 2 - 0.03f);
    m.all().evenlyLit();
    return m.build();
}

} // namespace

MeshPtr crate() {
    constexpr Vec3 half = crateSize / 2.0f;
    constexpr float board = 0.022f, slat = 0.062f;
    ModelBuilder m;
    m.box({crateSize.x - 0.02f, board, crateSize.z - 0.02f}, wood).on(0, -half.y, 0);
    m.box({0.04f, crateSize.y, 0.04f}, wood).at(half.x - 0.035f, 0, half.z - 0.035f).mirroredX().mirroredZ();
    for (int i = 0; i < 3; ++i) {
        // Gives -0.089, 0 and 0.089, so the outer slats end flush with the crate's edges and gaps
        // of 0.027 remain between them.
        const float y = float(i - 1) * (half.y - slat / 2);
        const Color color = i == 2 ? brand : paleWood;
        m.box({crateSize.x, slat, board}, color, 0.005f).at(0, y, half.z - board / 2).mirroredZ();
        // Shorter by two boards, to fit between the long slats instead of overlapping them at the
        // corners.
        m.box({board, slat, crateSize.z - 2 * board}, color, 0.005f).at(half.x - board / 2, y, 0).mirroredX();
    }
    // This reaches only what has been added so far. The labels come after it and keep their plain
    // colours.
    m.all().shaded(0.18f);
    m.box({0.24f, 0.14f, 0.012f}, cream, 0.004f).at(0, -0.015f, -half.z - 0.004f).mirroredZ();
    bicycleEmblem(m, brandDark).scaled(0.09f).at(0, -0.005f, -half.z - 0.013f).mirroredZ();
    return m.build();
}

MeshPtr groceries() {
    ModelBuilder m;
    m.box({0.3f, 0.3f, 0.2f}, cardboard, 0.012f).shaded();
    m.box({0.06f, 0.012f, 0.21f}, cream).at(0, 0.15f, 0);
    m.box({0.06f, 0.12f, 0.012f}, cream).at(0, 0.095f, 0.1f).mirroredZ();
    // At -0.108 the disc lies 2 mm in front of the tape, which it partly covers.
    m.disc(0.075f, brand, 14).at(0, -0.01f, -0.108f).mirroredZ();
    return m.build();
}

MeshPtr parkingBay(Vec2 size) {
    ModelBuilder m;
    m.panel(size, white, 0.3f).faceUp().at(0, 0.036f, 0);
    m.panel(size - 0.16f, lighter(brand, 0.12f), 0.22f).faceUp().at(0, 0.04f, 0);
    bicycleEmblem(m, white).scaled(0.6f).faceUp().yawed(90).at(0, 0.045f, 0);
    return m.build();
}

MeshPtr glowingZone(Vec2 size, Color color) {
    constexpr float ground = 0.06f, height = 0.9f;
    const auto faded = [color](float alpha) { return Color(Vec3(color), alpha); };
    ModelBuilder m;
    std::vector<Vec2> rim = roundedRectangle(size, 0.5f, 4);
    // The outline comes without its first point repeated. Adding it gives the loop below a last
    // edge; the fence would otherwise have a gap.
    rim.push_back(rim.front());
    m.panel(size, faded(0.25f), 0.5f).faceUp().at(0, ground, 0);
    m.stroke(rim, 0.12f, color).faceUp().at(0, ground + 0.01f, 0);
    for (std::size_t i = 1; i < rim.size(); ++i) {
        const Vec3 from{rim[i - 1].x, ground, rim[i - 1].y}, to{rim[i].x, ground, rim[i].y};
        // The corners have just two heights, 0.06 and 0.96, so the test at 0.45 tells bottom from
        // top. The bottom gets an alpha of 0.55 and the top 0, and the drawing blends between
        // them.
        m.face({from, from + worldUp * height, to + worldUp * height, to}, color)
            .painted([&](Vec3 place, Color) { return faded(place.y > height / 2 ? 0 : 0.55f); })
            .twoSided();
    }
    return m.build();
}

MeshPtr housePin() {
    return pin(accent, [](ModelBuilder& m) {
        // clang-format off
        m.polygon({{0, 0.8f}, {0.85f, 0}, {0.58f, 0}, {0.58f, -0.65f}, {0.18f, -0.65f}, {0.18f, -0.15f},
                   {-0.18f, -0.15f}, {-0.18f, -0.65f}, {-0.58f, -0.65f}, {-0.58f, 0}, {-0.85f, 0}}, accent);
        // clang-format on
    });
}

MeshPtr cratePin() {
    // Three slats at -0.36, 0 and 0.36 and two uprights, whose corners stay within the radius of 1
    // that pin expects.
    return pin(orange, [](ModelBuilder& m) {
        m.panel({1.4f, 0.24f}, darkWood).at(0, -0.36f, 0).repeated(3, {0, 0.36f, 0});
        m.panel({0.2f, 0.96f}, darkWood).at(0.48f, 0, 0).mirroredX();
    });
}

MeshPtr bicyclePin() {
    return pin(brand, [](ModelBuilder& m) { bicycleEmblem(m, brandDark).at(0, 0.15f, 0); });
}

MeshPtr directionArrow() {
    const std::vector<Vec2> outline{{0, 0.3f},       {0.24f, 0.02f}, {0.1f, 0.02f},  {0.1f, -0.26f},
                                    {-0.1f, -0.26f}, {-0.1f, 0.02f}, {-0.24f, 0.02f}};
    ModelBuilder m;
    m.extrude(outline, 0.07f, orange, 0.015f).faceUp();
    // A smaller copy of the outline, 5 mm above the arrow's upper side at 0.035, leaves an orange
    // border.
    m.polygon(outline, yellow).scaled(0.82f).faceUp().at(0, 0.04f, 0.005f);
    m.all().evenlyLit();
    return m.build();
}

MeshPtr balloons() {
    ModelBuilder m;
    for (const auto& [top, color] : {std::pair{Vec3(-0.24f, 1.25f, 0), accent},
                                     {Vec3(0.22f, 1.35f, 0.08f), yellow},
                                     {Vec3(-0.02f, 1.65f, -0.06f), brand}}) {
        // The string runs from the knot at the origin to the balloon's middle, so its end is
        // hidden inside.
        m.tube({}, top, 0.006f, white, 3);
        m.ellipsoid({0.2f, 0.24f, 0.2f}, color).at(top).shaded(0.15f);
    }
    return m.build();
}

} // namespace pantry::models
