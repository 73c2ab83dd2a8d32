/*
 * Lays out the country around the ring road. Each stretch of the road gets its ground and its
 * belts of trees, each bend a landmark as well, and the middle of the ring is filled with gardens.
 * Ground and trees both take their height from `onLand`, so that the trees follow the hills.
 */
#include "content/town/Furniture.h"
#include "content/town/Joinery.h"
#include "content/town/Loop.h"
#include "content/town/Plants.h"

namespace pantry::town {

using namespace palette;
using namespace townPlan;

namespace {

/// Rings of ground round the loop, in metres outwards from the middle of the road. Hills start at `hillFoot`.
constexpr float rings[] = {toOuterEdge, 13, 24, 40, 50, 62, 75, 90, 108};
constexpr float hillFoot = 40;

// The land is flat up to `hillFoot` and rises to its full swell at 100 metres; at 70 it has half
// of it. The noise is read at world positions, so two stretches that share a point get the same
// height there.
Vec3 onLand(const Stretch& stretch, float share, float outwards) {
    const Vec3 point = stretch.point(share, outwards, grassLevel);
    const float swell = perlinNoise(point.x * 0.016f + 40, point.z * 0.016f + 17);
    return point + worldUp * glm::smoothstep(hillFoot, 100.f, outwards) * (4 + 30 * swell);
}

// Ignores the colour it is handed. Higher ground blends towards a paler green, fully so at a
// height of 30.
Color turf(Vec3 point, Color) {
    const Color meadow =
        blend(darker(grass, 0.1f), blend(grass, butter, 0.25f), perlinNoise(point.x * 0.11f, point.z * 0.11f));
    return blend(meadow, rgb(0x7DBE86), point.y / 30);
}

void land(Site& site, const Stretch& stretch) {
    // A bend always has 12 steps, a straight one for about every 12 metres: 60 metres give 5. A
    // straight shorter than 6 metres would round to none and get no ground.
    const float steps = stretch.bends ? 12 : std::round(stretch.length / 12);
    const auto sheet = [&](float step, float inner, float outer) {
        // A step ends at exactly the share where the next begins, so no crack opens between them.
        const float from = step / steps, to = (step + 1) / steps;
        site.ground
            .face({onLand(stretch, from, inner), onLand(stretch, to, inner), onLand(stretch, to, outer),
                   onLand(stretch, from, outer)},
                  grass)
            .painted(turf);
    };
    for (float step = 0; step < steps; ++step) {
        // The first ring starts under the pavement, so that no gap shows at a bend.
        for (std::size_t ring = 0; ring + 1 < std::size(rings); ++ring)
            sheet(step, rings[ring] - (ring ? 0 : 0.3f), rings[ring + 1]);
        // The strip inside the road, again tucked 0.3 under the pavement. On a bend,
        // `-cornerRadius` is the centre of the arc, so the sheets narrow to a point there.
        sheet(step, -cornerRadius, 0.3f - toInnerEdge);
    }
}

void woods(Site& site, const Stretch& stretch) {
    const auto belt = [&](float outwards, float spacing, float scale, float scatter) {
        // On a bend this is a quarter circle at the belt's own distance, so that outer belts get
        // more trees at the same spacing.
        const float length = stretch.bends ? (cornerRadius + outwards) * pi / 2 : stretch.length;
        const float count = std::round(length / spacing);
        for (float i = 0; i < count; ++i) {
            // One tree to a slot, kept off its ends, so neighbours stay at least 0.3 of a slot
            // apart along the road.
            const float share = (i + site.random.between(0.15f, 0.85f)) / count;
            const Vec3 foot = onLand(stretch, share, outwards + site.random.between(-scatter, scatter));
            // Sinks the tree by 8 percent of the height of the ground, 1.6 at a height of 20, so
            // that its foot does not hang over the slope.
            plantDistantTree(site, foot - worldUp * foot.y * 0.08f, scale * site.random.between(0.85f, 1.25f));
        }
    };
    // Compares addresses, so `stretch` must be the element of `stretches` itself and not a copy.
    const bool behindHighStreet = &stretch == &stretches.front();
    belt(behindHighStreet ? 40 : 28, 7.5f, 1.6f, 3);
    belt(60, 18, 1.6f, 12);
    belt(92, 24, 1.8f, 8);
}

void backGardens(Site& site) {
    // The rectangle between the inner strips, cut into 6 by 3 cells so that `turf` has more points
    // to colour.
    const Vec2 low = loop.low + cornerRadius, high = loop.high - cornerRadius, cell = (high - low) / Vec2{6, 3};
    for (float x = 0; x < 6; ++x)
        for (float z = 0; z < 3; ++z)
            site.pave(low + cell * Vec2{x, z}, low + cell * Vec2{x + 1, z + 1}, grass, grassLevel).painted(turf);
    // Plants six trees, from -22 to 22. The limit of 23 leaves room for rounding, which might
    // otherwise drop the last.
    for (float x = -22; x < 23; x += 8.8f)
        plantDistantTree(site, {x, 0, site.random.between(19, 26)}, site.random.between(1.4f, 1.9f));
}

void windmill(Site& site) {
    ModelBuilder& m = site.body;
    m.lathe({{3.2f, 0}, {2, 10}}, white, 8).flat().shaded(0.2f);
    m.lathe({{2, 9.9f}, {2.5f, 10}, {1.9f, 11.6f}, {0, 12.8f}}, red, 8).flat();
    // The sails are a model of their own because they turn while the tower stands still. One sail
    // is built upwards from the hub and then copied round it four times.
    ModelBuilder sails;
    sails.box({0.22f, 6.4f, 0.15f}, darkWood).on(0, 0, 0);
    sails.box({1.4f, 1.1f, 0.06f}, cream).on(0.8f, 1.5f, 0).repeated(4, {0, 1.22f, 0});
    sails.all().ringed(4, worldForward);
    site.movers.push_back({{{0, 10.4f, -3.1f}}, {sails.build()}, 16});
    m.cylinder(0.4f, 1.6f, darkWood, 6).alongZ().at(0, 10.4f, -2.6f);
    site.at({0, 0, -2.95f}, [&] { door(site, 0, red); });
    // Set further back than the door because the tower narrows as it rises.
    site.at({0, 0, -2.45f}, [&] { roundWindow(site, {0, 5.2f}, 0.45f); });
}

void barn(Site& site) {
    ModelBuilder& m = site.body;
    walls(site, {9, 4.6f, 9}, red);
    gabledRoof(m, {9, 3.2f, 9}, slate, red).yawed(90).at(0, 4.6f, 0);
    site.at({0, 0, -4.5f}, [&] {
        m.panel({4, 3.6f}, wine).on(0, 0, -0.03f);
        // The frame and the brace are drawn for one half of the door and mirrored. They lie at
        // -0.06, in front of the panel at -0.03, so that the surfaces do not flicker.
        m.stroke({{0, 0}, {0, 3.6f}, {2, 3.6f}, {2, 0}}, 0.2f, white).at(0, 0, -0.06f).mirroredX();
        m.stroke({{0, 3.6f}, {2, 0}}, 0.2f, white).at(0, 0, -0.06f).mirroredX();
        roundWindow(site, {0, 5.6f}, 0.55f);
    });
    m.lathe({{1.8f, 0}, {1.8f, 9}, {1.3f, 10.2f}, {0, 10.8f}}, silver, 10).at(6.8f, 0, 1).shaded();
    m.cylinder(0.8f, 1.3f, mustard, 8).alongZ().on(-6.2f, 0, -4).repeated(2, {-1.8f, 0, 0.6f});
}

void waterTower(Site& site) {
    ModelBuilder& m = site.body;
    m.beam({2.4f, 0, 2.4f}, {1.6f, 8, 1.6f}, {0.28f, 0.28f}, white).ringed(4);
    // Mirrored and then ringed, one brace becomes eight, a crossed pair on each of the four sides.
    m.beam({2.3f, 1, -2.3f}, {-1.7f, 7, -1.7f}, {0.12f, 0.12f}, white).mirroredX().ringed(4);
    m.lathe({{0, 7.4f}, {2.9f, 8}, {2.9f, 11.6f}}, sky, 12).shaded(0.15f);
    // Slightly wider than the tank's 2.9, so that the band shows in front of it.
    m.lathe({{2.94f, 9.3f}, {2.94f, 10.2f}}, white, 12);
    m.lathe({{2.9f, 11.6f}, {3.3f, 11.6f}, {0, 13.4f}}, accent, 12).flat();
}

void pavilion(Site& site) {
    ModelBuilder& m = site.body;
    m.cylinder(3.6f, 0.7f, stone, 8).on(0, 0, 0).flat();
    // A post at 3 and 1.24 stands 22.5 degrees off the axis, so its mirror image is 45 degrees
    // away and the four turns give eight evenly spaced posts.
    m.lathe({{0.14f, 0.7f}, {0.11f, 4}}, white, 5).at(3, 0, 1.24f).mirroredZ().ringed(4);
    m.lathe({{0, 4}, {4, 4}, {4, 4.25f}}, white, 8).flat().glowing(0.5f);
    m.lathe({{4, 4.25f}, {1.4f, 5.5f}, {0, 7.2f}}, teal, 8).flat();
}

/// Something to steer by, behind the hedge of each corner.
void landmark(Site& site, const Stretch& corner, void (*describe)(Site&)) {
    // The landmark is drawn around its own origin, and this puts it at the middle of the bend. The
    // trees below keep to both sides of it, nearer the road.
    site.at(corner.spot(0.5f, 17).offset({}, 90), [&] { describe(site); });
    plantTree(site, Tree::Round, corner.point(0.1f, 11), 1.3f);
    plantTree(site, Tree::Autumn, corner.point(0.24f, 10.5f), 1);
    plantTree(site, Tree::Poplar, corner.point(0.78f, 10), 1.1f);
    plantTree(site, Tree::Round, corner.point(0.91f, 12), 1.25f);
}

} // namespace

void addCountryside(Sites& sites) {
    constexpr std::array landmarks{barn, waterTower, windmill, pavilion};
    for (std::size_t i = 0; i < stretches.size(); ++i) {
        Site& site = sites.add("Countryside");
        land(site, stretches[i]);
        woods(site, stretches[i]);
        // Halving the index gives 0 to 3 only as long as every other stretch is a bend and there
        // are at most eight. Adding a stretch means adding a landmark or changing this.
        if (stretches[i].bends)
            landmark(sites.add("Landmark"), stretches[i], landmarks[i / 2]);
    }
    backGardens(sites.add("BackGardens"));
}

} // namespace pantry::town
