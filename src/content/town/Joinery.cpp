/*
 * Makes the parts of buildings from panels, boxes and faces. Windows, doors and walls go into a
 * site, in the frame that `site.at` has set. Awnings, lettering, roofs and chimneys go into the
 * model they are given and come back as a `Shape`, for the caller to place. Frames, glass and bars
 * are stacked towards -z in small steps, so that the nearer layer covers the one behind.
 */
#include "content/town/Joinery.h"

#include "content/town/Plants.h"

namespace pantry::town {

using namespace palette;

namespace {

constexpr Color deepGlass = rgb(0x5A8FB8);

/// Rows of tiles up a slope, each in the shadow of the one above. The eaves and the ridge run left to right.
void tileSlope(ModelBuilder& model, Vec3 eavesLeft, Vec3 eavesRight, Vec3 ridgeLeft, Vec3 ridgeRight, Color tiles) {
    // About one row for 0.42 of rise: a rise of 2.8 gives 6.67, so 7 rows, and one of 4 gives 9.5,
    // cut back to 7. Even the flattest roof keeps two.
    const float rows = glm::clamp(std::round((ridgeLeft.y - eavesLeft.y) / 0.42f), 2.f, 7.f);
    for (float row = 0; row < rows; ++row) {
        const float low = row / rows, high = (row + 1) / rows;
        model
            .face({blend(eavesLeft, ridgeLeft, low), blend(eavesLeft, ridgeLeft, high),
                   blend(eavesRight, ridgeRight, high), blend(eavesRight, ridgeRight, low)},
                  lighter(tiles, 0.06f))
            .fadingTo(darker(tiles, 0.13f));
    }
}

} // namespace

void window(Site& site, Vec2 middle, const WindowStyle& style) {
    const Vec2 size = style.size;
    site.at({middle, 0}, [&] {
        site.body.panel(size + 0.24f, white).at(0, 0, -0.03f);
        site.body.panel(size, deepGlass).fadingTo(glass).at(0, 0, -0.055f).glowing(site.random.chance(0.8f) ? 1 : 0.1f);

        ModelBuilder& m = site.detail;
        m.panel({0.06f, size.y}, white).at(0, 0, -0.075f);
        m.panel({size.x, 0.06f}, white).at(0, size.y * 0.12f, -0.075f);
        m.box({size.x + 0.4f, 0.09f, 0.2f}, white).at(0, -size.y / 2 - 0.1f, -0.1f).shaded(0.15f);
        if (style.shutters)
            m.box({0.36f, size.y + 0.16f, 0.07f}, *style.shutters).at(size.x / 2 + 0.32f, 0, -0.035f).mirroredX();
        if (style.flowers) {
            m.box({size.x + 0.1f, 0.22f, 0.3f}, wood).at(0, -size.y / 2 - 0.2f, -0.22f).shaded();
            for (float side : {-0.27f, 0.27f})
                plantFlowers(site, {side * size.x, -size.y / 2 - 0.14f, -0.22f}, *style.flowers);
        }
    });
}

void windowRow(Site& site, float wallWidth, int count, float y, const WindowStyle& style) {
    // Each window takes the middle of an equal share of the wall. Three of them on a width of 5.6
    // stand at -1.87, 0 and 1.87, with half a gap at either end.
    for (int i = 0; i < count; ++i)
        window(site, {wallWidth * ((float(i) + 0.5f) / float(count) - 0.5f), y}, style);
}

void roundWindow(Site& site, Vec2 middle, float radius) {
    site.body.disc(radius + 0.12f, white, 10).at({middle, -0.03f});
    site.body.disc(radius, deepGlass, 10).fadingTo(glass).at({middle, -0.055f}).glowing();
    for (const Vec2& bar : {Vec2{0.05f, radius * 2}, {radius * 2, 0.05f}})
        site.detail.panel(bar, white).at({middle, -0.075f});
}

void door(Site& site, float x, Color color, bool standsOpen) {
    site.at({x, 0, 0}, [&] {
        site.body.box({1.5f, 2.55f, 0.1f}, white).on(0, 0, -0.03f);
        site.body.panel({1.2f, 2.4f}, standsOpen ? darkWood : color)
            .on(0, 0, -0.1f)
            .shaded(standsOpen ? 0 : 0.2f)
            .glowing(standsOpen * 0.7f);
        if (standsOpen) {
            // A room painted flat on the doorway: the floor narrows from 1.2 at the threshold to
            // 0.6 at a height of 0.55, where a lit back wall of the same width begins.
            site.detail.polygon({{-0.6f, 0}, {-0.3f, 0.55f}, {0.3f, 0.55f}, {0.6f, 0}}, wood)
                .at(0, 0, -0.11f)
                .glowing(0.5f);
            site.detail.panel({0.6f, 1.5f}, peach).fadingTo(butter).on(0, 0.55f, -0.11f).glowing();
        }
        // The origin here is the hinge, so the leaf and its fittings sit around x = -0.6, half a
        // door's width away, and swing together. A closed door needs no leaf, as the panel at z =
        // -0.1 already has its colour; the fittings then come to about -0.12, just in front of it.
        site.at(standsOpen ? Spot{{0.62f, 0, -0.12f}, -105} : Spot{{0.6f, 0, -0.085f}}, [&] {
            ModelBuilder& m = site.detail;
            if (standsOpen)
                m.box({1.2f, 2.38f, 0.05f}, color).on(-0.6f, 0.02f, 0);
            m.panel({0.7f, 0.75f}, deepGlass).fadingTo(glass).at(-0.6f, 1.75f, -0.035f).glowing();
            m.panel({0.7f, 0.65f}, darker(color, 0.3f)).at(-0.6f, 0.6f, -0.035f);
            m.disc(0.05f, gold, 6).at(-1.05f, 1.1f, -0.04f);
        });
    });
}

Shape awning(ModelBuilder& model, Vec3 size, Color stripe, float stripeWidth) {
    // Setting the lowest bit makes the count odd, so both end strips have the `stripe` colour and
    // there is at least one strip to divide by. A width of 3 at 0.5 gives 6, hence 7 strips of
    // 0.43.
    const int count = int(size.x / stripeWidth) | 1;
    const float width = size.x / float(count), half = width / 2;
    const Vec3 knee{0, -size.y * 0.4f, -size.z * 0.6f}, hem{0, -size.y, -size.z}, across{half, 0, 0};
    auto scallop = arcPoints({0, -0.12f}, {half, 0.13f}, 180, 360, 4);
    scallop.insert(scallop.end(), {{half, 0}, {-half, 0}});

    return model.group([&] {
        for (int i = 0; i < count; ++i) {
            const Color color = i % 2 ? white : stripe;
            const auto strip = [&] {
                model.face({-across, across, knee + across, knee - across}, color).fadingTo(darker(color, 0.12f));
                model.face({knee - across, knee + across, hem + across, hem - across}, color);
                model.polygon(scallop, color).at(hem);
            };
            model.group(strip).at(half + width * float(i) - size.x / 2, 0, 0).twoSided();
        }
        model.face({{}, knee, hem, {0, -size.y, 0}}, stripe).at(size.x / 2, 0, 0).twoSided().mirroredX();
    });
}

Shape fittedText(ModelBuilder& model, std::string_view words, float height, float maxWidth, Color color) {
    return model.text(words, std::min(height, maxWidth / ModelBuilder::textWidth(words, 1)), color);
}

void walls(Site& site, Vec3 size, Color color, Color plinth) {
    const auto band = [&](float from, float to, Color low, Color high) {
        const Vec2 half = Vec2{size.x, size.z} / 2.f;
        const auto front = [&](Vec2 reach) {
            return site.body.panel({reach.x * 2, to - from}, low).fadingTo(high).on(0, from, -reach.y).mirroredZ();
        };
        front(half);
        front({half.y, half.x}).yawed(90);
    };
    // The bands share their edges, so a change to one height must be made in both. The lowest
    // starts 0.05 under the ground. `size.y` has to exceed 1.15, or nothing is left for the middle
    // band.
    band(-0.05f, 0.45f, darker(plinth, 0.25f), plinth);
    band(0.45f, size.y - 0.7f, darker(color, 0.07f), color);
    band(size.y - 0.7f, size.y, color, darker(color, 0.16f));
    site.contactShadow({}, {size.x, size.z}, 0.8f);
}

Shape gabledRoof(ModelBuilder& model, Vec3 size, Color tiles, Color gable, float overhang) {
    // `drop` carries the slope on past the walls, so that the roof still passes through their top
    // edge. A depth of 8 and a rise of 4 make a slope of 1, so an overhang of 0.45 also hangs 0.45
    // down.
    const float x = size.x / 2 + overhang, z = size.z / 2 + overhang, drop = -overhang * size.y / (size.z / 2);
    const float board = 0.24f;
    return model.group([&] {
        model.polygon({{-size.z / 2, 0}, {size.z / 2, 0}, {0, size.y}}, darker(gable, 0.06f))
            .yawed(-90)
            .at(size.x / 2, 0, 0)
            .mirroredX();
        // One slope is built from its right-hand corners: `flip` yields the left ones and `lift`
        // the upper side of the boards. Mirroring in z adds the other slope, and the box along the
        // ridge covers the joint.
        const Vec3 eaves{x, drop, -z}, ridge{x, size.y, 0}, lift{0, board, 0}, flip{-1, 1, 1};
        model
            .group([&] {
                tileSlope(model, eaves * flip + lift, eaves + lift, ridge * flip + lift, ridge + lift, tiles);
                model.face({eaves, eaves + lift, ridge + lift, ridge}, white).mirroredX();
                model.face({eaves * flip, eaves * flip + lift, eaves + lift, eaves}, white);
                model.face({eaves * flip, eaves, ridge, ridge * flip}, stone);
            })
            .mirroredZ();
        model.box({2 * x + 0.06f, 0.16f, 0.26f}, darker(tiles, 0.15f)).at(0, size.y + board, 0);
    });
}

Shape hippedRoof(ModelBuilder& model, Vec3 size, Color tiles, float overhang) {
    // Half the ridge's length. Taking `z` off either end puts the hips at 45 degrees in plan: 16
    // by 8 with an overhang of 0.45 leaves 4. A plan that is square, or deeper than wide, gives 0,
    // and the slopes meet in a point.
    const float x = size.x / 2 + overhang, z = size.z / 2 + overhang, ridge = std::max(x - z, 0.f);
    const float low = 0.2f, high = low + size.y;
    return model.group([&] {
        model.box({2 * x, low, 2 * z}, white).on(0, 0, 0).shaded(0.12f);
        model.group([&] { tileSlope(model, {-x, low, -z}, {x, low, -z}, {-ridge, high, 0}, {ridge, high, 0}, tiles); })
            .mirroredZ();
        model.group([&] { tileSlope(model, {x, low, -z}, {x, low, z}, {ridge, high, 0}, {ridge, high, 0}, tiles); })
            .mirroredX();
    });
}

Shape chimney(ModelBuilder& model, float height, Color color) {
    return model.group([&] {
        model.box({0.8f, height, 0.7f}, color).on(0, 0, 0).shaded();
        model.box({0.98f, 0.16f, 0.88f}, cream).on(0, height, 0);
        model.lathe({{0.17f, 0}, {0.13f, 0.45f}}, terracotta, 5).at(0, height + 0.16f, 0);
    });
}

} // namespace pantry::town
