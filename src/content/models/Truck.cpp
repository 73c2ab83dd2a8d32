/*
 * Draws a truck from simple solids and flat decals, and rolls its wheels as it moves. One mesh
 * holds the cab and cargo body, another a single pair of wheels that both axles share; they are
 * built on the first call of buildTruck and reused by later ones. Side profiles and decals are
 * laid out flat, then yawed so that their x runs along the truck. In a decal, smaller z is nearer
 * the viewer, which keeps its layers a few millimetres apart.
 */
#include "content/models/Truck.h"

#include "content/models/ModelBuilder.h"
#include "engine/render/MeshView.h"

namespace pantry {

using namespace palette;

namespace {

constexpr float wheelRadius = 0.45f, halfWidth = 1.05f;
constexpr float frontAxle = 1.75f, rearAxle = -1.6f;

/// Turns its object about x as far as the ground has passed under its parent.
class RollingAxle : public Component {
public:
    // Starting from the present place keeps distance moved while disabled from counting as rolling
    // in the first frame.
    void onEnable() override { lastPlace = object().position(); }

    void onLateFrame() override {
        // The dot product keeps only travel along the parent's heading: sideways moves turn
        // nothing, and reversing turns the wheels back. An arc of one radius is one radian, so
        // 0.45 m forward adds about 57.3 degrees.
        const float rolled = glm::dot(object().position() - lastPlace, object().parent()->forward());
        lastPlace = object().position();
        angle = wrapDegrees(angle + glm::degrees(rolled / wheelRadius));
        object().setLocalRotation(euler(angle, 0, 0));
    }

private:
    Vec3 lastPlace{};
    float angle = 0;
};

/// Puts decals on the right or left side; their x runs to the viewer's right.
Shape onSide(ModelBuilder& m, float side, float out, const std::function<void()>& describe) {
    return m.group(describe).yawed(-90 * side).at(side * out, 0, 0);
}

void cab(ModelBuilder& m) {
    m.extrude({{0.95f, 0.5f}, {2.75f, 0.5f}, {2.75f, 1.3f}, {2.62f, 1.45f}, {2.3f, 2.3f}, {2.15f, 2.4f}, {0.95f, 2.4f}},
              2, orange, 0.08f)
        .yawed(-90)
        .shaded(0.15f);
    const Color pane = blend(glass, slate, 0.55f);
    // The tilt follows the windscreen slope in the profile above: from (2.62, 1.45) to (2.3, 2.3)
    // it leans back 0.32 over a height of 0.85, and atan(0.32 / 0.85) is 20.6 degrees. If the
    // profile changes, this must too.
    m.panel({1.68f, 0.74f}, pane, 0.1f).fadingTo(glass).turned(20.6f, 0, 0).yawed(180).at(0, 1.88f, 2.475f);
    onSide(m, 1, 1.012f, [&] {
        m.polygon({{1.25f, 1.5f}, {2.42f, 1.5f}, {2.16f, 2.2f}, {1.25f, 2.2f}}, pane).fadingTo(glass);
        m.panel({0.22f, 0.06f}, charcoal).at(1.4f, 1.33f, 0);
    }).mirroredX();
    m.box({0.2f, 0.32f, 0.08f}, charcoal, 0.03f).at(1.12f, 1.68f, 2.35f).mirroredX();
    m.box({2.1f, 0.24f, 0.3f}, silver, 0.07f).at(0, 0.52f, 2.7f);
    m.box({0.85f, 0.06f, 0.04f}, charcoal).at(0, 0.82f, 2.76f).repeated(3, {0, 0.13f, 0});
    m.cylinder(0.16f, 0.08f, white, 10).alongZ().at(0.7f, 0.96f, 2.76f).mirroredX().glowing();
    m.dome(0.12f, yellow, 8).at(0, 2.4f, 1.7f).glowing();
}

void livery(ModelBuilder& m, float x) {
    m.text("FARM", 0.3f, forest, 0.24f).at(x, 1.95f, 0);
    m.text("FRESH", 0.3f, forest, 0.24f).at(x, 1.52f, 0);
    m.disc(0.25f, red, 12).at(x, 2.48f, 0);
    m.polygon(arcPoints({}, {0.13f, 0.06f}, 0, 360, 8), green).turned(0, 0, 35).at(x + 0.1f, 2.76f, -0.005f);
}

void hatch(ModelBuilder& m) {
    m.panel({1.6f, 1.75f}, steel).at(-0.2f, 1.85f, 0);
    m.panel({1.44f, 1.6f}, charcoal).at(-0.2f, 1.85f, -0.008f);
    m.box({1.6f, 0.22f, 0.14f}, silver, 0.06f).at(-0.2f, 2.66f, -0.03f);
    for (const Vec2& place : {Vec2{-0.56f, 1.3f}, {0.14f, 1.3f}, {-0.42f, 1.82f}}) {
        m.box({0.62f, 0.48f, 0.06f}, cardboard).at({place, -0.02f}).shaded();
        m.panel({0.1f, 0.2f}, cream).at(place.x, place.y + 0.14f, -0.056f);
    }
}

void cargoBody(ModelBuilder& m) {
    m.boxBetween({-0.7f, 0.35f, -2.6f}, {0.7f, 0.85f, 1.2f}, charcoal);
    m.boxBetween({-halfWidth, 0.9f, -2.75f}, {halfWidth, 3, 0.9f}, white, 0.1f).shaded(0.1f);
    m.boxBetween({-halfWidth - 0.03f, 0.78f, -2.78f}, {halfWidth + 0.03f, 1.02f, 0.93f}, green, 0.05f);
    // The sides are described apart, not mirrored: the hatch is on the right only, and a mirrored
    // copy would carry its lettering backwards. Decal x is the truck's z on the right but its -z
    // on the left, so 0.9 there means z = -0.9, about the middle of the cargo box.
    onSide(m, 1, halfWidth + 0.01f, [&] {
        hatch(m);
        livery(m, -1.84f);
    });
    onSide(m, -1, halfWidth + 0.01f, [&] { livery(m, 0.9f); });
    m.panel({1.7f, 0.24f}, silver).shaded(0.15f).at(0, 1.25f, -2.76f).repeated(7, {0, 0.24f, 0});
    m.box({2, 0.16f, 0.16f}, steel, 0.04f).at(0, 0.5f, -2.7f);
    m.box({0.3f, 0.14f, 0.08f}, red).at(0.78f, 0.68f, -2.73f).mirroredX().evenlyLit();
}

MeshPtr bodyMesh() {
    ModelBuilder m;
    cab(m);
    cargoBody(m);
    onSide(m, 1, 0.99f, [&] {
        auto arch = arcPoints({frontAxle, wheelRadius}, Vec2(0.6f), 0, 180, 8);
        m.extrude(arch, 0.08f, charcoal);
    }).mirroredX();
    return m.build();
}

MeshPtr axleMesh() {
    ModelBuilder m;
    const auto wheel = [&] {
        m.cylinder(wheelRadius, 0.34f, rubber, 14, 0.07f);
        m.cylinder(0.25f, 0.36f, white, 10);
        m.disc(0.04f, slate, 5).faceUp().at(0.15f, 0.185f, 0).ringed(5);
    };
    m.group(wheel).alongX().at(0.92f, 0, 0).mirroredX();
    return m.build();
}

} // namespace

Object& buildTruck(Object& truck) {
    static const MeshPtr body = bodyMesh(), axle = axleMesh();
    truck.add<MeshView>(body);
    truck.add<BlobShadow>(Vec2{1.5f, 3.3f});
    for (float z : {frontAxle, rearAxle}) {
        // The axle stands one radius up, so the tyres just touch the ground, and its origin is the
        // line the wheels spin about.
        Object& wheels = truck.addChild("Axle", {0, wheelRadius, z});
        wheels.add<MeshView>(axle);
        wheels.add<RollingAxle>();
    }
    return truck;
}

} // namespace pantry
