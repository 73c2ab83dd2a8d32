/*
 * Grows trees, hedges, flowers and pot plants from lathes, spheres and faces. A plant is usually
 * described around its own foot inside a group, which is then scaled, turned and moved into place
 * as one. Variety comes from the random generator that a site's plants share, so the order of
 * calls affects the result. Trees, hedges and topiary also add shadows and blocks; distant trees,
 * bushes and flowers add nothing but shapes.
 */
#include "content/town/Plants.h"

namespace pantry::town {

using namespace palette;

namespace {

Shape foliage(ModelBuilder& model, Random& random, float radius, Color color, int sides) {
    return model.sphere(radius, darker(color, 0.16f), sides)
        .roughened(radius * 0.09f, random.integer(0, 1000))
        .fadingTo(blend(color, butter, 0.3f))
        .yawed(random.between(0, 360));
}

void trunk(ModelBuilder& model, float radius, float height, int sides = 6) {
    model.lathe({{radius * 1.3f, -0.3f}, {radius * 0.7f, height}}, darkWood, sides).fadingTo(wood);
}

/// The lobes of a broadleaf crown that hang below its middle: where each sits, and how round it is.
constexpr std::pair<Vec3, float> lowerLobes[] = {{{1.2f, 3.4f, 0.3f}, 1.1f}, {{-0.95f, 3.5f, -0.6f}, 1.2f}};

void broadleaf(Site& site, Color color) {
    trunk(site.body, 0.2f, 3);
    foliage(site.body, site.random, 1.65f, color, 8).at(0, 4.2f, 0);
    for (const auto& [middle, radius] : lowerLobes)
        foliage(site.body, site.random, radius, color, 6).at(middle);
}

void conifer(ModelBuilder& model, Color color, int tiers, int sides) {
    trunk(model, 0.2f, 1.6f, 4);
    // However many tiers there are, they share 4.2 of height, and the tip comes to 1.2 + 4.2 + 1.1
    // = 6.5. Three tiers have a step of 1.4, with skirts at 1.2, 2.6 and 4 and radii of 1.9, 1.44
    // and 0.98.
    const float step = 4.2f / float(tiers);
    for (int tier = 0; tier < tiers; ++tier) {
        const float y = 1.2f + step * float(tier), radius = 1.9f - 0.33f * step * float(tier);
        model.lathe({{0, y + 0.2f}, {radius, y}, {0, y + step + 1.1f}}, darker(color, 0.15f), sides)
            .flat()
            .fadingTo(blend(color, lime, 0.4f))
            .yawed(float(tier) * 25);
    }
}

} // namespace

void plantTree(Site& site, Tree kind, Vec3 foot, float scale) {
    const auto describe = [&] {
        switch (kind) {
        case Tree::Round: return broadleaf(site, site.weathered(leaf, 0.08f));
        case Tree::Blossom: return broadleaf(site, rgb(0xFFB3CB));
        case Tree::Autumn: return broadleaf(site, blend(orange, mustard, site.random.between(0, 1)));
        case Tree::Pine: return conifer(site.body, forest, 3, 7);
        case Tree::Apple:
            broadleaf(site, green);
            site.body.lathe({{0, -0.17f}, {0.17f, 0}, {0, 0.17f}}, red, 4).at(1.52f, 4.6f, 0).ringed(6);
            return;
        case Tree::Poplar:
            trunk(site.body, 0.16f, 2);
            foliage(site.body, site.random, 1.1f, blend(leaf, lime, 0.4f), 8).scaled(1, 2.5f, 1).at(0, 4.2f, 0);
            return;
        }
    };
    site.roundShadow(foot, (kind == Tree::Poplar ? 1.5f : 2.5f) * scale);
    Shape tree = site.body.group(describe);
    tree.scaled(scale);
    // Kept in a variable, since the blocks of the lower lobes have to turn with the tree.
    const float yaw = site.random.between(0, 360);
    tree.yawed(yaw).at(foot);

    // The crown keeps cameras out. Poplars and pines reach down nearly to head height, so a narrower block fills
    // the part under their widest, where a camera behind the character would otherwise look through the leaves.
    // It stays over the heads of those walking by.
    constexpr float overHeads = 2.05f;
    // The arguments are in the tree's own size, before scaling. The underside is lifted to
    // `overHeads` where a small scale would bring it lower: 2.7 at a scale of 0.5 is 1.35, and
    // becomes 2.05.
    const auto crown = [&](float half, float low, float high) {
        site.block(foot + Vec3{-half * scale, std::max(low * scale, overHeads), -half * scale},
                   foot + Vec3{half, high, half} * scale);
    };
    const bool slender = kind == Tree::Poplar || kind == Tree::Pine;
    crown(slender ? 0.9f : 1.7f, 2.7f, 5.8f);
    if (kind == Tree::Poplar)
        crown(0.45f, 1.8f, 2.7f);
    else if (kind == Tree::Pine)
        crown(0.8f, 1.9f, 2.7f);
    else
        // A broadleaf's lower lobes hang down to about 2.2 m, beside and below the block of its middle.
        for (const auto& [middle, radius] : lowerLobes) {
            const Vec3 centre = foot + euler(0, yaw, 0) * middle * scale;
            // At a scale of 1 the first lobe, with a radius of 1.1 at a height of 3.4, gets a half
            // width of 1.05 and a bottom at 2.19.
            const float half = 0.95f * radius * scale, bottom = (middle.y - 1.1f * radius) * scale;
            // The top meets the underside of the crown's block. Both ends have the same lower
            // limit, so on a small tree the block shrinks to no height instead of turning upside
            // down: at a scale of 0.7 both are 2.05.
            site.block({centre.x - half, foot.y + std::max(bottom, overHeads), centre.z - half},
                       {centre.x + half, foot.y + std::max(2.7f * scale, overHeads), centre.z + half});
        }
}

void plantDistantTree(Site& site, Vec3 foot, float scale) {
    const auto describe = [&] {
        if (site.random.chance(0.35f))
            return conifer(site.body, site.weathered(forest, 0.08f), 2, 5);
        // Repeats are weights: `leaf` and `hedge` come up twice as often as the others.
        constexpr Color colors[] = {leaf, leaf, green, hedge, hedge, rgb(0x8DBF4A), rgb(0xDDAE45)};
        trunk(site.body, 0.22f, 2, 4);
        foliage(site.body, site.random, 2.1f, site.random.pick(colors), 6).at(0, 3.3f, 0);
    };
    site.body.group(describe).scaled(scale).at(foot);
}

void plantBush(Site& site, Vec3 foot, float radius) {
    foliage(site.detail, site.random, radius, site.weathered(hedge, 0.1f), 6).at(foot + worldUp * radius * 0.6f);
}

void plantHedge(Site& site, Vec3 from, Vec3 to, float height) {
    // The outline runs from the left foot over the top to the right one. Five faces join these six
    // points, and the underside stays open.
    const Vec2 section[] = {{-0.42f, -0.1f}, {-0.48f, height - 0.25f}, {-0.22f, height},
                            {0.22f, height}, {0.48f, height - 0.25f},  {0.42f, -0.1f}};
    // The extra 0.2 lets hedges that meet overlap a little. A run of 4 becomes 4.2, in three
    // clumps of 1.4. A very short one still has one clump, so `corner` does not divide by zero.
    const float length = glm::distance(from, to) + 0.2f;
    const int clumps = std::max(int(length / 1.3f), 1);
    const auto corner = [&](int point, int clump) {
        return Vec3{section[point], length * (float(clump) / float(clumps) - 0.5f)};
    };
    ModelBuilder& m = site.body;
    const auto describe = [&] {
        for (int clump = 0; clump < clumps; ++clump)
            for (int i = 0; i < 5; ++i)
                m.face({corner(i, clump), corner(i, clump + 1), corner(i + 1, clump + 1), corner(i + 1, clump)}, {});
        m.polygon({std::begin(section), std::end(section)}, {}).at(0, 0, -length / 2).mirroredZ();
    };
    m.group(describe)
        .colored(darker(hedge, 0.3f))
        .fadingTo(site.weathered(leaf, 0.04f))
        .roughened(0.075f, site.random.integer(0, 1000))
        .yawed(yawOf(to - from))
        .at((from + to) / 2.f);
    site.at({(from + to) / 2.f, yawOf(to - from)},
            [&] { site.contactShadow({}, {0.8f, glm::distance(from, to) - 0.2f}, 0.45f); });
    site.bar(from, to, height, 0.9f);
}

void plantFlowers(Site& site, Vec3 foot, Color bloom) {
    const auto describe = [&] {
        site.detail.lathe({{0.24f, 0}, {0.26f, 0.16f}, {0, 0.3f}}, hedge, 5).fadingTo(leaf);
        site.detail.lathe({{0, -0.07f}, {0.1f, 0}, {0, 0.06f}}, bloom, 4)
            .fadingTo(lighter(bloom, 0.4f))
            .turned(0, 0, -30)
            .at(0.16f, 0.28f, 0)
            .ringed(3);
    };
    site.detail.group(describe).scaled(site.random.between(0.85f, 1.15f)).yawed(site.random.between(0, 360)).at(foot);
}

void sowDaisies(Site& site, Vec2 low, Vec2 high, int count) {
    ModelBuilder& m = site.detail;
    // Runs afresh for each tuft, so each rolls its own flower: on average 42% get a white one, 18%
    // a yellow one, and the rest stay grass.
    const auto tuft = [&] {
        m.face({{-0.05f, 0, 0}, {0, 0.24f, 0.11f}, {0.05f, 0, 0}}, leaf).fadingTo(lime).twoSided().ringed(3);
        if (site.random.chance(0.6f))
            m.disc(0.07f, site.random.chance(0.7f) ? white : yellow, 5).turned(60, 0, 0).at(0, 0.22f, 0).twoSided();
    };
    for (int i = 0; i < count; ++i) {
        const Vec3 foot{site.random.between(low.x, high.x), grassLevel, site.random.between(low.y, high.y)};
        m.group(tuft).yawed(site.random.between(0, 360)).at(foot);
    }
}

void plantFlowerBed(Site& site, Vec3 from, Vec3 to, Color bloom) {
    site.detail.beam(from, to, {0.8f, 0.12f}, soil);
    // A bed 3.8 long gives 5.85, so six clumps, each in the middle of an equal share. One shorter
    // than 0.325 gets none. The second of every three is white.
    const float count = std::round(glm::distance(from, to) / 0.65f);
    for (float i = 0; i < count; ++i)
        plantFlowers(site, blend(from, to, (i + 0.5f) / count) + worldUp * 0.05f, int(i) % 3 == 1 ? white : bloom);
}

void placeTopiary(Site& site, Vec3 foot) {
    site.at(foot, [&] {
        site.detail.lathe({{0.2f, 0}, {0.29f, 0.48f}, {0.24f, 0.48f}, {0, 0.42f}}, terracotta, 8).shaded();
        site.detail.lathe({{0.035f, 0.4f}, {0.03f, 1}}, darkWood, 4);
        foliage(site.detail, site.random, 0.38f, leaf, 8).at(0, 1.2f, 0);
        site.roundShadow({}, 0.5f);
        // Round over the crown, at the height of the shoulders, and nearly as wide: the one by the shop's door
        // leaves the player's character room to stand between itself and the chalkboard, not to be wedged there.
        site.post({}, 0.33f, 1.9f);
    });
}

Shape housePlant(ModelBuilder& model, Color pot) {
    const auto leaves = [&](int count, float reach, float height, float turn, Color color) {
        // Half a leaf, mirrored. It climbs to 80% of its height within 45% of its reach, then
        // arches out to the tip. The root is hidden just under the soil at 0.44.
        const auto leafPair = [&] {
            const Vec3 root{0, 0.42f, 0}, rib{0, height * 0.8f, reach * 0.45f}, tip{0, height, reach};
            const Vec3 edge = rib + Vec3{0.15f, 0.03f, -0.05f};
            model.face({root, rib, edge}, darker(color)).fadingTo(color).twoSided().mirroredX();
            model.face({rib, tip, edge}, color).fadingTo(lighter(color)).twoSided().mirroredX();
        };
        model.group(leafPair).yawed(turn).ringed(count);
    };
    return model.group([&] {
        model.lathe({{0.18f, 0}, {0.27f, 0.25f}, {0.26f, 0.48f}, {0.22f, 0.48f}}, pot, 10).shaded();
        model.disc(0.24f, soil, 10).faceUp().at(0, 0.44f, 0);
        // The tiers go from long and low to short and high, and their different turns keep the
        // leaves from lining up.
        leaves(6, housePlantReach, 0.95f, 0, hedge);
        leaves(5, 0.42f, 1.3f, 25, leaf);
        leaves(3, 0.2f, 1.6f, 50, green);
    });
}

} // namespace pantry::town
