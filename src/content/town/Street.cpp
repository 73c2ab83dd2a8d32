/*
 * Builds the streets of the loop, one site for each of the `stretches`, straight or bent. Places
 * are given as a share of the stretch's length and a distance outwards from its middle line,
 * negative towards the inside, and `Stretch::point` turns them into positions, so the same code
 * lays both kinds. Round a bend, road, kerbs and pavement share the same steps so that their edges
 * meet. The first stretch, the high street, has its paint and furniture set out in town
 * coordinates instead of the lamps of `lightStretch`.
 */
#include "content/town/Furniture.h"
#include "content/town/Loop.h"
#include "content/town/Plants.h"

namespace pantry::town {

using namespace palette;
using namespace townPlan;

namespace {

constexpr float kerbWidth = 0.28f, paintLevel = roadLevel + 0.012f;
constexpr Color roadPaint = rgb(0xF6F1E4);
/// The middles of the high street's two crossings, along x.
constexpr float crossings[] = {-15, 18};

/// Kerb stones, four to each dash of the centre line.
int stepsAlong(const Stretch& stretch) {
    // Always a multiple of four, which `layStretch` relies on: 52 m gives 10 dashes and 40 steps
    // of 1.3 m. Anything shorter than 2.6 m rounds to no steps at all.
    return 4 * int(std::round(stretch.length / 5.2f));
}

/// A piece of a stretch, between two shares of its length and two distances outwards.
Shape patch(Site& site, const Stretch& stretch, Vec2 shares, Vec2 across, float y, Color color) {
    // The corners go round in a fixed order, so both pairs must run from low to high; swapping
    // just one of them would turn the face over. Hence the `min` and `max` in the callers.
    return site.ground.face({stretch.point(shares.x, across.x, y), stretch.point(shares.y, across.x, y),
                             stretch.point(shares.y, across.y, y), stretch.point(shares.x, across.y, y)},
                            color);
}

void layRoad(Site& site, const Stretch& stretch, Vec2 shares) {
    // One direction serves the whole piece, taken at its middle. On a bend a piece is a single
    // step long, so the fade still follows the curve.
    const Vec3 outwards = stretch.spot((shares.x + shares.y) / 2).pose().rotation * worldRight;
    const Color gutter = darker(asphalt, 0.14f);
    patch(site, stretch, shares, {-toKerb, -2.6f}, roadLevel, gutter).fadingTo(asphalt, outwards);
    patch(site, stretch, shares, {-2.6f, 2.6f}, roadLevel, asphalt);
    patch(site, stretch, shares, {2.6f, toKerb}, roadLevel, asphalt).fadingTo(gutter, outwards);
}

void layKerbs(Site& site, const Stretch& stretch, Vec2 shares) {
    for (float side : {-1.f, 1.f}) {
        const float near = side * toKerb, far = side * (toKerb + kerbWidth);
        patch(site, stretch, shares, {std::min(near, far), std::max(near, far)}, 0,
              site.weathered(rgb(0xF1EDE4), 0.04f));
        // The ends change places with the side, so that the upright face of the kerb looks towards
        // the road on both.
        const float left = side > 0 ? shares.y : shares.x, right = side > 0 ? shares.x : shares.y;
        site.ground.face({stretch.point(left, near, roadLevel), stretch.point(left, near), stretch.point(right, near),
                          stretch.point(right, near, roadLevel)},
                         darker(stone));
    }
}

/// From the kerb to `edge`: a row of clay setts, then slabs of about `slabSize` laid in a running bond.
void layPavement(Site& site, const Stretch& stretch, float edge, float slabSize) {
    // The sign of `edge` picks the side of the road, and the setts take the first 0.4 beyond the
    // kerb.
    const float kerb = glm::sign(edge) * (toKerb + kerbWidth), setts = kerb + glm::sign(edge) * 0.4f;
    const auto layRow = [&](float from, float to, float shift, Color color) {
        // Slabs are half as long again as they are wide: 40 m with a `slabSize` of 1.1 gives 24. A
        // bend uses the steps of the road and kerbs instead.
        const float slabs = stretch.bends ? float(stepsAlong(stretch)) : std::round(stretch.length / (slabSize * 1.5f));
        // With a shift of 0.5 the row starts at slab -0.5, and the clamp cuts the first and last
        // slabs to halves, so the row still ends flush with the stretch.
        for (float slab = -shift; slab < slabs; ++slab)
            patch(site, stretch, {clamp01(slab / slabs), clamp01((slab + 1) / slabs)},
                  {std::min(from, to), std::max(from, to)}, 0, lighter(site.weathered(color, 0.03f), 0.08f))
                .fadingTo(darker(site.weathered(color, 0.05f), 0.08f),
                          stretch.spot(slab / slabs).pose().rotation * Vec3{-0.6f, 0, 1});
    };
    // Staggered joints would leave cracks round a bend.
    const float stagger = stretch.bends ? 0 : 0.5f, rows = std::round(std::abs(edge - setts) / slabSize);
    layRow(kerb, setts, 0, rgb(0xE3AE8C));
    // Rows are stretched to fill the width exactly, and every other one is shifted by half a slab.
    // If less than half a slab's width is left beyond the setts, none is laid.
    for (float row = 0; row < rows; ++row)
        layRow(blend(setts, edge, row / rows), blend(setts, edge, (row + 1) / rows), int(row) % 2 ? 0 : stagger,
               paving);
}

bool isAtCrossing(Vec3 point) {
    return point.z < 0 && std::ranges::any_of(crossings, [&](float x) { return std::abs(point.x - x) < 3.2f; });
}

void layStretch(Site& site, const Stretch& stretch, float slabSize) {
    layPavement(site, stretch, -toInnerEdge, slabSize);
    layPavement(site, stretch, toOuterEdge, slabSize);
    const int steps = stepsAlong(stretch);
    for (int step = 0; step < steps; ++step) {
        const auto span = [&](int count) { return Vec2{step, step + count} / float(steps); };
        // A straight road needs only one long piece for every four steps, while a bend needs one
        // for each step to follow the curve.
        if (stretch.bends || step % 4 == 0)
            layRoad(site, stretch, span(stretch.bends ? 1 : 4));
        layKerbs(site, stretch, span(1));
        // A dash covers two steps of each four, leaving a gap as long as itself. `span(1).y` is
        // the middle of the dash, so it is dropped when its middle falls within 3.2 of a crossing.
        if (step % 4 == 1 && !isAtCrossing(stretch.point(span(1).y, 0)))
            patch(site, stretch, span(2), {-0.08f, 0.08f}, paintLevel, roadPaint);
    }
}

void paintHighStreet(Site& site) {
    const float middle = loop.low.y;
    // Six stripes 0.55 wide and 1.11 apart: the last ends at -3.05 + 5 x 1.11 + 0.55 = 3.05, so
    // the crossing is centred on the road.
    for (float x : crossings)
        site.pave({x - 1.5f, middle - 3.05f}, {x + 1.5f, middle - 2.5f}, roadPaint, paintLevel)
            .repeated(6, {0, 0, 1.11f});

    const Vec3 bay = truckStop.position + worldUp * paintLevel;
    site.ground.stroke({{-4, 1.6f}, {-4, -1.25f}, {4, -1.25f}, {4, 1.6f}}, 0.12f, yellow).faceUp().at(bay);
    site.ground.text("LOADING", 0.6f, yellow).faceUp().yawed(180).at(bay);
    for (const Vec3& cover : {Vec3{-6, 0, -9.2f}, {27, 0, -6}, {-29, 0, -8.8f}})
        site.at(cover + worldUp * paintLevel, [&] {
            site.ground.ring(0.36f, 0.46f, darker(asphalt, 0.3f), 12).faceUp();
            site.ground.disc(0.36f, darker(asphalt, 0.12f), 12).faceUp();
        });
}

/// Lamps stand at the back of the pavement, out of the way of riders who cut a corner.
void lightStretch(Site& site, const Stretch& stretch) {
    // The turn depends on the side of the road, so that lamps on opposite pavements point opposite
    // ways.
    const auto lamp = [&](float share, float outwards) {
        site.at(stretch.spot(share, outwards).offset({}, outwards > 0 ? 90 : -90), [&] { streetLamp(site); });
    };
    const float inner = 0.45f - toInnerEdge, outer = toOuterEdge - 0.45f;
    // The shares on the two sides differ, so that no lamp stands straight across from another.
    if (stretch.bends) {
        lamp(0.5f, inner);
        lamp(0.2f, outer);
        lamp(0.62f, outer);
        lamp(0.99f, outer);
    } else if (stretch.length < 40) {
        lamp(0.5f, outer);
        lamp(0.2f, inner);
        lamp(0.8f, inner);
    } else {
        for (float share : {0.25f, 0.5f, 0.75f})
            lamp(share, outer);
        for (float share : {0.06f, 0.32f, 0.68f, 0.94f})
            lamp(share, inner);
    }
}

void furnishHighStreet(Site& site) {
    for (float x : {-21.f, 13.7f, 26.2f})
        site.at({x, 0, -0.6f}, [&] { streetLamp(site); });
    for (float x : {-27.f, -9.f, 15.f})
        site.at({{x, 0, -13.3f}, 180}, [&] { streetLamp(site); });

    site.at({{-19, 0, -13.4f}}, [&] { hydrant(site); });
    site.at({{30.4f, 0, -0.6f}}, [&] { postBox(site); });
    for (float x : {-11.f, -22.f})
        bunting(site.body, {x, 6.3f, 0}, {x - 3, 6.3f, -14}, 0.9f, 0.42f);
}

/// Hedges close the corners, where no garden does.
void hedgeCorner(Site& site, const Stretch& stretch) {
    // Straight pieces stand in for the curve; the outer hedge is longer and so takes twice as many
    // to look as smooth.
    for (const auto& [outwards, pieces] : {std::pair{toOuterEdge + 0.5f, 10.f}, {-toInnerEdge - 0.5f, 5.f}})
        for (float piece = 0; piece < pieces; ++piece)
            plantHedge(site, stretch.point(piece / pieces, outwards), stretch.point((piece + 1) / pieces, outwards));
    // The paving has drawn from the same dice by now, so a change in the number of slabs can
    // change the kind of tree.
    plantTree(site, site.random.chance(0.5f) ? Tree::Blossom : Tree::Round, stretch.point(0.5f, -10.3f), 1.1f);
    site.at(stretch.spot(0.36f, toOuterEdge - 0.5f).offset({}, 90), [&] { bench(site); });
    site.at(stretch.spot(0.42f, toOuterEdge - 0.4f), [&] { litterBin(site); });
}

} // namespace

void addStreet(Sites& sites) {
    for (const Stretch& stretch : stretches) {
        Site& site = sites.add(stretch.bends ? "Corner" : "Street");
        // Compared by address, so `stretch` has to stay a reference into `stretches`: a copy would
        // never match.
        const bool isHighStreet = &stretch == &stretches.front();
        layStretch(site, stretch, isHighStreet ? 0.66f : 1.1f);
        if (stretch.bends)
            hedgeCorner(site, stretch);
        if (isHighStreet) {
            paintHighStreet(site);
            furnishHighStreet(site);
        } else {
            lightStretch(site, stretch);
        }
    }
}

} // namespace pantry::town
