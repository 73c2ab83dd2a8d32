/*
 * Builds the things that stand in the streets. Each function draws around the origin of the site,
 * mostly with the front towards negative z, and puts large shapes in `body` and small ones in
 * `detail`. Many also add shadows and the solids that riders and walkers run into. The solids are
 * given separately from the shapes, so a change to one needs the same change to the other.
 */
#include "content/town/Furniture.h"

namespace pantry::town {

using namespace palette;

namespace {

constexpr Color ironwork = rgb(0x2F5A5C);

// Takes the builder from its caller, so that a street lamp's lantern goes into `body` and a wall
// lantern's into `detail`.
void lantern(Site& site, ModelBuilder& model, Vec3 foot, float size) {
    const auto describe = [&] {
        model.lathe({{0, 0}, {0.3f, 0}, {0.5f, 0.9f}}, cream, 4).flat().glowing();
        model.lathe({{0, 0.9f}, {0.68f, 0.9f}, {0.12f, 1.3f}, {0, 1.6f}}, ironwork, 4).flat();
    };
    model.group(describe).scaled(size).at(foot);
    // The halo sits at 0.45 of the size, the middle of the glass, which is 0.9 high before
    // scaling. Three two-sided copies turned about the post keep it visible from all round.
    site.lightPools.halo(size * 2, rgb(0xFFE0A0, 0.5f), rgb(0xFFC870, 0), 10)
        .twoSided()
        .ringed(3)
        .at(foot + worldUp * size * 0.45f);
}

/// A post that stands a little in front of a wall leaves a gap that the bicycle's nose could wedge into.
void keepOutFromBehind(Site& site) {
    site.keepRidersOut({}, {0, 0, 0.65f}, 1.5f);
}

} // namespace

void streetLamp(Site& site) {
    // The points are radius and height from the ground up. The last height, 3.75, is where the
    // lantern stands.
    site.body.lathe({{0.16f, 0}, {0.13f, 0.7f}, {0.065f, 0.9f}, {0.05f, 3.6f}, {0.15f, 3.75f}}, ironwork, 6);
    lantern(site, site.body, {0, 3.75f, 0}, 0.55f);
    site.pool({0, 0, -1.2f}, {5.5f, 5.5f}, 0.42f);
    site.roundShadow({}, 0.4f);
    // Solid a little wider than the thin shaft, and only up to the lantern.
    site.post({}, 0.12f, 3.7f);
    keepOutFromBehind(site);
}

void wallLantern(Site& site, Vec3 position) {
    // Reaches from the wall at 0 out to -0.3, with its top just above the foot of the lantern, so
    // that no gap shows between them.
    site.detail.box({0.06f, 0.05f, 0.3f}, ironwork).at(position + Vec3{0, -0.02f, -0.15f});
    lantern(site, site.detail, position + Vec3{0, 0, -0.25f}, 0.28f);
}

void bench(Site& site) {
    ModelBuilder& m = site.detail;
    m.box({1.8f, 0.05f, 0.14f}, wood).at(0, 0.45f, -0.17f).repeated(3, {0, 0, 0.16f});
    // The second slat is 0.19 higher and 0.034 further back, which is the same lean of 10 degrees
    // as the slats themselves have.
    m.box({1.8f, 0.15f, 0.04f}, wood).turned(10, 0, 0).at(0, 0.64f, 0.25f).repeated(2, {0, 0.19f, 0.034f});
    // The outline of one end, seen from the side. Turned by -90 degrees, its x runs from the front
    // of the bench to the back; the mirror makes the other end.
    m.extrude({{-0.25f, 0},
               {-0.17f, 0},
               {-0.14f, 0.33f},
               {0.2f, 0.33f},
               {0.26f, 0},
               {0.34f, 0},
               {0.29f, 0.42f},
               {0.37f, 0.9f},
               {0.31f, 0.9f},
               {0.23f, 0.42f},
               {-0.23f, 0.42f}},
              0.07f, ironwork)
        .yawed(-90)
        .at(0.72f, 0, 0)
        .mirroredX();
    site.contactShadow({}, {1.6f, 0.4f}, 0.3f, 0.2f);
    site.block({-0.9f, 0, -0.25f}, {0.9f, 0.9f, 0.35f});
}

void litterBin(Site& site) {
    site.detail.lathe({{0.2f, 0}, {0.26f, 0.72f}}, brand, 8).shaded();
    // The lid starts at 0.68, below the top of the bin at 0.72, and so covers the joint.
    site.detail.lathe({{0.29f, 0.68f}, {0.29f, 0.76f}, {0.16f, 0.88f}, {0, 0.9f}}, ironwork, 8);
    site.roundShadow({}, 0.45f);
    site.post({}, 0.3f, 0.9f); // As wide as the rim.
}

void postBox(Site& site) {
    site.detail.lathe({{0.31f, 0}, {0.31f, 0.2f}, {0.26f, 0.22f}}, charcoal, 10);
    site.detail.lathe({{0.27f, 0.2f}, {0.27f, 1.15f}, {0.33f, 1.17f}, {0.27f, 1.32f}, {0, 1.42f}}, red, 10).shaded();
    // The slot and the plate are sunk into the drum: with a depth of 0.06 around -0.24, their
    // fronts reach its radius of 0.27.
    site.detail.box({0.26f, 0.05f, 0.06f}, ink).at(0, 1, -0.24f);
    site.detail.box({0.16f, 0.2f, 0.06f}, cream).at(0, 0.72f, -0.24f);
    site.roundShadow({}, 0.55f);
    site.post({}, 0.31f, 1.4f);
}

void hydrant(Site& site) {
    site.detail.lathe({{0.16f, 0}, {0.11f, 0.1f}, {0.11f, 0.52f}, {0.16f, 0.54f}, {0.1f, 0.68f}, {0, 0.76f}}, red, 7);
    // One bar through the body makes both side outlets, each standing out by 0.08.
    site.detail.cylinder(0.06f, 0.38f, gold, 6).alongX().at(0, 0.4f, 0);
    site.post({}, 0.14f, 0.75f);
    keepOutFromBehind(site);
}

void cafeTable(Site& site, Color parasol) {
    ModelBuilder& m = site.detail;
    m.cylinder(0.42f, 0.04f, white, 10).at(0, 0.74f, 0);
    m.lathe({{0.22f, 0}, {0.03f, 0.08f}, {0.025f, 3}}, ironwork, 5);
    // One stool with its leg, mirrored to the other side of the table.
    m.group([&] {
         m.cylinder(0.2f, 0.05f, parasol, 8).at(0.75f, 0.45f, 0);
         m.lathe({{0.17f, 0}, {0.03f, 0.1f}, {0.03f, 0.44f}}, ironwork, 5).at(0.75f, 0, 0);
     }).mirroredX();
    // Each colour makes five gores 72 degrees apart, and the second set is turned by 36, so that
    // ten gores alternate round the parasol.
    for (int gore = 0; gore < 2; ++gore)
        m.face({{0, 3.05f, 0}, {0.32f, 2.6f, -1}, {-0.32f, 2.6f, -1}}, gore ? white : parasol)
            .yawed(float(gore) * 36)
            .twoSided()
            .ringed(5);
    site.roundShadow({}, 1.2f);
    // Table and stools in one box: a stool at 0.75 with a radius of 0.2 ends at 0.95. The space
    // between this and the parasol stays open except for the pole.
    site.block({-0.95f, 0, -0.4f}, {0.95f, 0.8f, 0.4f});
    site.post({}, 0.05f, 2.6f);
    site.block({-1.05f, 2.6f, -1.05f}, {1.05f, 3.05f, 1.05f}); // The parasol, down to its rim.
}

void chalkboard(Site& site, std::string_view top, std::string_view bottom) {
    ModelBuilder& m = site.detail;
    // Drawn hanging down from its top edge, so that it tilts about that edge. A board of length 1
    // at 14 degrees reaches 0.97 down, which is why it is hung at 0.97, and the second copy leans
    // against it from behind. The layers on it step forward by a few millimetres each, so that
    // none flickers through another.
    const auto board = [&] {
        m.box({0.66f, 1, 0.04f}, wood).at(0, -0.5f, 0);
        m.panel({0.54f, 0.74f}, charcoal).at(0, -0.44f, -0.026f);
        m.text(top, 0.095f, white).at(0, -0.22f, -0.032f);
        m.text(bottom, 0.095f, yellow).at(0, -0.39f, -0.032f);
        m.disc(0.09f, coral, 8).at(0, -0.65f, -0.032f);
        m.panel({0.04f, 0.08f}, lime).turned(0, 0, -35).at(0.03f, -0.54f, -0.036f);
    };
    m.group(board).turned(14, 0, 0).at(0, 0.97f, -0.02f).ringed(2);
    site.contactShadow({}, {0.6f, 0.45f}, 0.2f, 0.2f);
    site.block({-0.33f, 0, -0.29f}, {0.33f, 1, 0.29f}); // Out to the feet of the boards.
}

void crate(Site& site, Vec3 foot, float size, float yaw) {
    site.at({foot, yaw}, [&] {
        site.detail.box({size, size * 0.8f, size}, site.weathered(cardboard, 0.08f)).on(0, 0, 0).shaded(0.15f);
        // The tape is 0.008 proud of the crate at both ends and on top, so it never shares a
        // surface with the cardboard. No solid is added here; a crate that should stop anyone
        // needs one from the caller.
        site.detail.box({size * 0.16f, size * 0.3f, size + 0.016f}, cream).on(0, size * 0.5f + 0.008f, 0);
    });
}

void parkedCar(Site& site, Color paint) {
    ModelBuilder& m = site.body;
    m.box({1.7f, 0.68f, 3.7f}, paint, 0.2f).on(0, 0.25f, 0).shaded();
    // Starts at 0.9, just inside the body, which ends at 0.93, and its top runs into the roof in
    // the same way, so no gap shows at either joint.
    m.box({1.54f, 0.56f, 2.2f}, blend(glass, slate, 0.55f)).tapered(0.85f, 0.68f).on(0, 0.9f, 0.25f).fadingTo(glass);
    m.box({1.42f, 0.12f, 1.66f}, lighter(paint, 0.5f), 0.055f).on(0, 1.43f, 0.25f);
    // One wheel, mirrored both ways into four; the hub caps and lamps below are repeated in the
    // same manner.
    m.cylinder(0.34f, 0.24f, rubber, 10).alongX().at(0.76f, 0.34f, 1.15f).mirroredX().mirroredZ();

    ModelBuilder& d = site.detail;
    // The pairs say how far back the lower and upper end of each window post lies. They follow the
    // slant of the tapered glass, so both change together.
    for (const auto& [foot, head] : {std::pair{-0.84f, -0.5f}, {0.3f, 0.3f}, {1.33f, 1.f}})
        d.beam({0.75f, 0.9f, foot}, {0.64f, 1.46f, head}, {0.08f, 0.1f}, paint).mirroredX();
    // The tyre ends at 0.76 + 0.12 = 0.88, so the cap stands 0.01 outside it.
    d.disc(0.19f, silver, 8).yawed(-90).at(0.89f, 0.34f, 1.15f).mirroredX().mirroredZ();
    d.box({1.55f, 0.14f, 0.16f}, silver).at(0, 0.38f, 1.82f).mirroredZ();
    d.disc(0.12f, cream, 8).at(0.5f, 0.62f, -1.86f).mirroredX();
    d.panel({0.5f, 0.12f}, charcoal).at(0, 0.6f, -1.86f);
    // Turned round because a panel faces the front and these lamps are seen from behind.
    d.panel({0.26f, 0.13f}, wine).yawed(180).at(0.5f, 0.63f, 1.86f).mirroredX();
    site.contactShadow({}, {1.5f, 3.3f}, 0.5f, 0.45f);
    site.block({-0.85f, 0, -1.85f}, {0.85f, 1.5f, 1.85f});
}

void picketFence(Site& site, Vec3 from, Vec3 to, Color color) {
    const float length = glm::distance(from, to);
    // Rounds down, then stretches the gap to fill the length exactly: 4 metres take 11 pickets,
    // 0.364 apart. The ends must be at least 0.36 apart, or the count is zero and the gap is a
    // division by zero.
    const int count = int(length / 0.36f);
    const float gap = length / float(count);
    // Turned so that x runs along the fence from `from`. The first picket stands half a gap in,
    // which leaves half a gap at the far end as well.
    site.at({from, yawOf(to - from) - 90}, [&] {
        site.detail.polygon({{-0.09f, 0}, {-0.09f, 0.85f}, {0, 0.98f}, {0.09f, 0.85f}, {0.09f, 0}}, color)
            .shaded(0.15f)
            .at(gap / 2, 0, -0.04f)
            .twoSided()
            .repeated(count, {gap, 0, 0});
        site.body.box({length, 0.1f, 0.05f}, darker(color, 0.1f)).at(length / 2, 0.3f, 0).repeated(2, {0, 0.38f, 0});
        site.body.box({0.15f, 1.08f, 0.15f}, color).on(0, 0, 0).repeated(2, {length, 0, 0});
    });
    // Outside the block above, because `from` and `to` are positions in the caller's frame.
    site.bar(from, to, 1, 0.3f);
}

void gardenWall(Site& site, Vec3 from, Vec3 to, Color color, float height) {
    constexpr float pillar = 0.56f, cap = 0.7f, capHeight = 0.22f, coping = 0.48f;
    const float pillarHeight = height + 0.25f, length = glm::distance(from, to);
    // Lowered by 0.02, so that the foot is in the ground. The top ends inside the coping, which
    // covers 0.05 to either side of `height`.
    site.body.beam(from, to, {0.36f, height}, color).at(0, height / 2 - 0.02f, 0).shaded();
    site.body.beam(from, to, {coping, 0.1f}, cream).at(0, height, 0);
    for (const Vec3& end : {from, to}) {
        site.body.box({pillar, pillarHeight, pillar}, color).on(end).shaded();
        site.body.roof({cap, capHeight, cap}, cream, 0.35f).on(end + worldUp * pillarHeight);
        // The pillars stand out past the wall's ends and faces, and their caps past them: each is as solid as drawn,
        // from the ground up. Solid only above a bicycle, a pillar overhung it: a front wheel that climbed the
        // pallet beside it lifted the front in under the overhang, where it stuck.
        site.block(end - Vec3(pillar / 2, 0, pillar / 2), end + Vec3(pillar / 2, pillarHeight, pillar / 2));
        // For a wall below 1.5 the loop that follows marks the last two solids of the site, so
        // these two blocks must be added last and stay two.
        site.block(end + Vec3(-cap / 2, pillarHeight, -cap / 2),
                   end + Vec3(cap / 2, pillarHeight + capHeight, cap / 2));
        // A low wall's pillars frame a garden gate, which the coarsest map of the ways would then take for shut:
        // they stop only the people who pass them. A lens passes over them, and a bicycle is kept out of a garden.
        if (height < 1.5f)
            for (Solid& solid : std::span(site.solids).last(2))
                solid.isUnseen = solid.stopsOnlyPeople = true;
    }
    // Here z runs along the wall, so the coping's block turns with it. The pillars' blocks stay
    // square to the caller's axes, as the pillars are drawn.
    site.at({(from + to) / 2.f, yawOf(to - from)}, [&] {
        site.contactShadow({}, {0.36f, length}, 0.4f);
        site.block({-coping / 2, height - 0.05f, -length / 2}, {coping / 2, height + 0.05f, length / 2});
    });
    site.bar(from, to, height + 0.1f);
}

void bunting(ModelBuilder& model, Vec3 from, Vec3 to, float sag, float flagSize) {
    constexpr Color flags[] = {accent, yellow, brand, white, pink, blue};
    // The spacing is about 1.25 flag sizes, adjusted to fit a whole number. Ends closer than about
    // 0.6 of a flag give zero, and nothing is drawn.
    const float count = std::round(glm::distance(from, to) / (flagSize * 1.25f));
    const auto along = [&](float flag) {
        const float t = flag / count;
        // A parabola that is zero at both ends and drops by the full `sag` in the middle; a
        // quarter of the way along it is at 0.75 of it.
        return blend(from, to, t) - worldUp * (4 * sag * t * (1 - t));
    };
    const Vec3 cord = worldUp * flagSize * 0.05f;
    for (float i = 0; i < count; ++i) {
        model.face({along(i), along(i) + cord, along(i + 1) + cord, along(i + 1)}, white).twoSided();
        // A flag takes the middle 0.8 of its spacing, so it is about one flag size wide and leaves
        // a gap to its neighbours.
        model
            .face({along(i + 0.1f), along(i + 0.9f), along(i + 0.5f) - worldUp * flagSize * 1.1f},
                  flags[int(i) % std::size(flags)])
            .twoSided();
    }
}

// Returned as one shape, so that the caller can scale and place the whole emblem. The origin lies
// between the wheels and above their hubs.
Shape bicycleEmblem(ModelBuilder& m, Color line) {
    return m.group([&] {
        m.ring(0.29f, 0.38f, line, 14).at(0.58f, -0.3f, 0).mirroredX();
        // The strokes meet only because they repeat the same points, such as the rear hub at
        // -0.58, -0.3, so a joint has to be moved in each of them.
        m.stroke({{-0.58f, -0.3f}, {-0.25f, 0.22f}, {0.4f, 0.22f}}, 0.07f, line);
        m.stroke({{-0.58f, -0.3f}, {-0.05f, -0.3f}, {0.4f, 0.22f}}, 0.07f, line);
        m.stroke({{-0.05f, -0.3f}, {-0.3f, 0.38f}}, 0.07f, line);
        m.stroke({{-0.43f, 0.41f}, {-0.18f, 0.41f}}, 0.1f, line);
        m.stroke({{0.58f, -0.3f}, {0.33f, 0.52f}, {0.14f, 0.56f}}, 0.07f, line);
        m.disc(0.12f, red, 8).at(0.58f, 0.56f, -0.01f);
        m.disc(0.12f, lime, 8).at(0.81f, 0.58f, -0.01f);
        // In front of the two discs at -0.01, so it hides their lower parts and they seem to lie
        // in it.
        m.polygon({{0.42f, 0.52f}, {0.96f, 0.52f}, {0.87f, 0.2f}, {0.5f, 0.2f}}, mustard).at(0, 0, -0.02f);
    });
}

} // namespace pantry::town
