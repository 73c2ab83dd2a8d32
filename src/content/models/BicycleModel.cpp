/*
 * Models the delivery bicycle from tubes, boxes and lathed shapes, using the places given in the
 * header. Each part has its own function that returns an unbuilt ModelBuilder, and makeParts()
 * builds it once as a separate mesh and also adds it to a model of the whole bicycle. Parts that
 * turn are drawn about their own pivot, while the frame and the stand are drawn in the bicycle's
 * space. parts() does all this on the first call and returns the same meshes afterwards.
 */
#include "content/models/BicycleModel.h"

#include "content/models/ModelBuilder.h"

namespace pantry::bicycleModel {
namespace {

using namespace palette;

constexpr Color paint = brand;
// Shared by the chain and both gears, so that they stay in one plane beside the frame. The two
// radii below are shared in the same way.
constexpr float chainSide = 0.065f;
constexpr float chainringRadius = 0.1f;
constexpr float sprocketRadius = 0.048f;

Vec3 sideways(float x) {
    return {x, 0, 0};
}

/// Degrees run from the front of the wheel over its top.
void addMudguard(ModelBuilder& model, Vec3 axle, float from, float to) {
    std::vector<Vec3> arc;
    // The arc's x becomes z and its y stays up, so 0 degrees is ahead of the axle, 90 is above it
    // and 185 is just below it at the back.
    for (const Vec2& point : arcPoints({}, Vec2(wheelRadius + 0.028f), from, to, 10))
        arc.emplace_back(0, point.y, point.x);
    // Stretching x by 3.6 turns the round tube into a flat strip about 0.05 to each side, wider
    // than the tyre's 0.034.
    model.tube(arc, 0.014f, cream, 6).scaled(3.6f, 1, 1).at(axle);
    // The stay ends at the last point but one of the arc, so the guard reaches a little beyond it.
    // The arc needs at least two points.
    model.tube(axle + sideways(0.06f), axle + arc[arc.size() - 2] + sideways(0.04f), 0.006f, silver, 4).mirroredX();
}

void addTubes(ModelBuilder& model) {
    // This is 72% of the way from the crank to the saddle, at a height of about 0.65. The tubes
    // below that use blend() slide along with the two ends if those move.
    const Vec3 seatLug = blend(crankAxle, saddle, 0.72f);
    model.tube(forkCrown, stemFoot, 0.036f, paint, 8);
    model.tube(crankAxle, seatLug + Vec3(0, 0.04f, -0.012f), 0.027f, paint, 8);
    model.tube(smoothPath({blend(forkCrown, stemFoot, 0.2f), {0, 0.5f, 0.22f}, crankAxle}), 0.03f, paint, 8);
    model.tube(smoothPath({blend(forkCrown, stemFoot, 0.75f), {0, 0.67f, 0.15f}, blend(crankAxle, saddle, 0.55f)}),
               0.025f, paint, 8);
    // The stays start close together and spread to 0.075 at the axle, which leaves room for the
    // wheel between them.
    model.tube(seatLug + sideways(0.015f), rearAxle + sideways(0.075f), 0.015f, paint).mirroredX();
    model.tube(crankAxle + sideways(0.03f), rearAxle + sideways(0.075f), 0.016f, paint).mirroredX();
    model.cylinder(0.042f, 0.11f, brandDark, 8).alongX().at(crankAxle);
    // The tilt of -17 degrees follows the line from forkCrown to stemFoot, which leans back 0.05
    // over a rise of 0.16. Moving either end calls for a new angle.
    for (const Vec3& end : {forkCrown, stemFoot})
        model.cylinder(0.042f, 0.022f, silver, 8).turned(-17, 0, 0).at(end);
}

void addSaddle(ModelBuilder& model) {
    model.tube(blend(crankAxle, saddle, 0.7f), saddle - worldUp * 0.04f, 0.016f, silver);
    model.ellipsoid({0.125f, 0.04f, 0.1f}, darkWood, 10).at(saddle + Vec3(0, -0.035f, -0.04f));
    model.ellipsoid({0.05f, 0.032f, 0.13f}, darkWood, 8).at(saddle + Vec3(0, -0.033f, 0.05f));
    model.cylinder(0.02f, 0.06f, silver, 6).at(saddle + Vec3(0.065f, -0.09f, -0.08f)).mirroredX();
}

void addRack(ModelBuilder& model) {
    // Each slat is lowered by half its thickness, so rackDeck is the height of the upper surface.
    // The five slats lie 0.1 apart and are 0.085 deep, which leaves gaps of 0.015.
    model.box({0.4f, 0.022f, 0.085f}, paleWood, 0.006f)
        .at(rackDeck + Vec3(0, -0.011f, -0.2f))
        .repeated(5, {0, 0, 0.1f});
    const Vec3 rail = rackDeck + Vec3(0.13f, -0.033f, 0);
    const Vec3 foot = rearAxle + sideways(0.085f);
    model
        .tube({rail - worldForward * 0.25f, rail + worldForward * 0.26f, blend(crankAxle, saddle, 0.68f)}, 0.012f,
              brandDark)
        .mirroredX();
    model.tube({rail - worldForward * 0.2f, foot, rail + worldForward * 0.16f}, 0.011f, brandDark).mirroredX();
    model.box({0.13f, 0.05f, 0.025f}, red, 0.008f).at(rackDeck + Vec3(0, -0.055f, -0.26f)).glowing();
}

/// The shop's name hangs under the rack, on both sides of the wheel.
void addSignboards(ModelBuilder& model) {
    // The two boards are built separately, because a mirrored copy would have its letters back to
    // front. The lettering is on the -z side, and the sign of the yaw picks the side of the wheel
    // on which it looks outwards.
    for (const float yaw : {90.0f, -90.0f}) {
        model
            .group([&] {
                model.extrude(roundedRectangle({0.44f, 0.21f}, 0.04f), 0.014f, accent);
                model.panel({0.41f, 0.18f}, cream, 0.03f).at(0, 0, -0.009f);
                model.text("PEDAL &", 0.055f, brandDark).at(0, 0.038f, -0.012f);
                model.text("PANTRY", 0.055f, brandDark).at(0, -0.04f, -0.012f);
            })
            .yawed(yaw)
            .at(rackDeck + Vec3(yaw > 0 ? -0.15f : 0.15f, -0.15f, 0));
    }
}

void addChain(ModelBuilder& model) {
    // Two straight runs join the tops and the bottoms of the gears, so their ends follow the gear
    // radii.
    for (const float side : {1.0f, -1.0f})
        model.beam(crankAxle + Vec3(chainSide, side * chainringRadius, 0),
                   rearAxle + Vec3(chainSide, side * sprocketRadius, 0), {0.01f, 0.014f}, charcoal);
}

ModelBuilder frame() {
    ModelBuilder model;
    addTubes(model);
    addSaddle(model);
    addRack(model);
    addSignboards(model);
    addChain(model);
    addMudguard(model, rearAxle, 15, 185);
    return model;
}

ModelBuilder handlebar() {
    ModelBuilder model;
    // The origin here is stemFoot, from which rightGrip is measured too, so neither needs an
    // offset.
    const Vec3 clamp{0, 0.11f, 0};
    const Vec3 alongGrip = glm::normalize(Vec3(0.75f, 0, -0.66f));
    model.tube({0, -0.02f, 0}, clamp, 0.019f, silver);
    model.sphere(0.03f, silver, 6).at(clamp);
    model.tube(smoothPath({clamp, {0.11f, 0.12f, -0.015f}, rightGrip - alongGrip * 0.07f}, 3), 0.015f, silver)
        .mirroredX();
    // The grip begins 0.075 before its middle and the silver bar ends 0.07 before it, so they
    // overlap by 0.005 and no gap shows.
    model.tube(rightGrip - alongGrip * 0.075f, rightGrip + alongGrip * 0.085f, 0.023f, darkWood, 8).mirroredX();
    model.tube(rightGrip + Vec3(-0.07f, 0, 0.075f), rightGrip + Vec3(0.06f, -0.025f, 0.04f), 0.007f, steel, 4)
        .mirroredX();
    model.dome(0.036f, gold, 8).at(-0.12f, 0.14f, -0.02f);
    return model;
}

ModelBuilder fork() {
    ModelBuilder model;
    // Seen from forkCrown, the axle is 0.42 lower and 0.13 further forward.
    const Vec3 axle = frontAxle - forkCrown;
    model.box({0.15f, 0.035f, 0.06f}, silver, 0.012f).at(0, -0.015f, 0.005f);
    model
        .tube(smoothPath({{0.06f, -0.02f, 0.005f}, {0.066f, -0.27f, 0.065f}, axle + sideways(0.066f)}, 3), 0.017f,
              paint)
        .mirroredX();
    // The front guard belongs to the fork and not to the frame, so it swings with the steering.
    addMudguard(model, axle, 45, 185);

    const Vec3 lamp{0, 0.085f, 0.1f};
    model.tube({0, 0, 0.02f}, lamp, 0.01f, steel, 4);
    model.lathe({{0, -0.07f}, {0.04f, -0.045f}, {0.058f, 0.01f}, {0.06f, 0.04f}}, cream, 10).alongZ().at(lamp);
    model.ellipsoid({0.056f, 0.056f, 0.02f}, lamplight, 8).at(lamp + worldForward * 0.038f).glowing();
    return model;
}

ModelBuilder wheel() {
    constexpr float tyre = 0.034f;
    constexpr float rim = wheelRadius - 2 * tyre;
    ModelBuilder model;
    // The ring runs through the middle of the tyre, at 0.35 - 0.034 = 0.316, so the outer edge is
    // exactly wheelRadius and touches the ground.
    model.torus(wheelRadius - tyre, tyre, rubber, 22, 6).alongX();
    model.torus(rim, 0.021f, cream, 22, 4).alongX();
    model.cylinder(0.03f, 0.11f, silver, 8).alongX();
    model.tube({0.025f, 0.02f, 0}, {0, rim, 0}, 0.0045f, silver, 3).ringed(7, worldRight);
    // Seven spokes are about 51.4 degrees apart, and the opposite start puts this set half a step
    // round from the first.
    model.tube({-0.025f, -0.02f, 0}, {0, -rim, 0}, 0.0045f, silver, 3).ringed(7, worldRight);
    model.box({0.018f, 0.03f, 0.085f}, orange).at(0, 0.2f, 0);
    return model;
}

ModelBuilder crank() {
    ModelBuilder model;
    model.cylinder(0.016f, 0.19f, steel, 6).alongX();
    // Each arm is 0.175 long and centred at 0.0675, so it reaches 0.02 past both the axle and the
    // pedal. Multiplying by -1 moves the second arm to the left and points it down.
    for (const float side : {1.0f, -1.0f})
        model.box({0.016f, crankRadius + 0.04f, 0.03f}, silver).at(Vec3(0.092f, crankRadius / 2, 0) * side);
    return model;
}

ModelBuilder pedal() {
    ModelBuilder model;
    model.box({0.1f, 0.024f, 0.08f}, rubber);
    model.box({0.06f, 0.012f, 0.086f}, orange);
    return model;
}

ModelBuilder gear(float radius, int teeth) {
    ModelBuilder::Outline2D outline;
    // Points alternate between root and tip: with 14 teeth and a radius of 0.1 there are 28 of
    // them, at 0.094 and 0.108 in turn.
    for (int i = 0; i < 2 * teeth; ++i) {
        const float angle = 180.0f * float(i) / float(teeth);
        outline.push_back(Vec2(cosDegrees(angle), sinDegrees(angle)) * (radius + (i % 2 ? 0.008f : -0.006f)));
    }
    ModelBuilder model;
    model.extrude(outline, 0.008f, silver).yawed(90).at(sideways(chainSide));
    model.cylinder(radius * 0.62f, 0.014f, accent, 10).alongX().at(sideways(chainSide));
    return model;
}

ModelBuilder stand() {
    ModelBuilder model;
    model.tube({-0.04f, 0.29f, -0.2f}, {-0.2f, 0, -0.26f}, 0.011f, steel);
    return model;
}

Parts makeParts() {
    ModelBuilder whole;
    // Adds the model to the whole bicycle at every place given, but returns one mesh in the
    // model's own space. The wheel therefore appears twice in the whole and is built once as a
    // part.
    const auto part = [&](const ModelBuilder& model, std::initializer_list<Vec3> places) {
        for (const Vec3& place : places)
            whole.add(model).at(place);
        return model.build();
    };
    const Vec3 toPedal{pedalSpread, crankRadius, 0};
    // Initialisers in braces run from first to last, so whole.build() must stay at the end;
    // earlier, it would lack the parts that follow it. The right pedal is up at 0.415 and the left
    // one down at 0.145, to match the crank's arms.
    return {.frame = part(frame(), {Vec3()}),
            .handlebar = part(handlebar(), {stemFoot}),
            .fork = part(fork(), {forkCrown}),
            .wheel = part(wheel(), {frontAxle, rearAxle}),
            .crank = part(crank(), {crankAxle}),
            .pedal = part(pedal(), {crankAxle + toPedal, crankAxle - toPedal}),
            .chainring = part(gear(chainringRadius, 14), {crankAxle}),
            .sprocket = part(gear(sprocketRadius, 7), {rearAxle}),
            .stand = part(stand(), {Vec3()}),
            .whole = whole.build()};
}

} // namespace

const Parts& parts() {
    static const Parts made = makeParts();
    return made;
}

} // namespace pantry::bicycleModel
