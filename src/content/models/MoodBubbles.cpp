/*
 * Makes flat speech-bubble meshes by passing a drawing callback to `bubble`, which shrinks the
 * picture onto a white disc with a tail. Two of the pictures share `face` and differ in skin,
 * mouth and brows; the third is a heart.
 */
#include "content/models/MoodBubbles.h"

#include "content/models/ModelBuilder.h"

namespace pantry::models {
namespace {

using namespace palette;

constexpr Vec3 middle{0.17f, 0.11f, 0};

/// `picture` draws within a radius of 1.
MeshPtr bubble(const std::function<void(ModelBuilder&)>& picture) {
    ModelBuilder m;
    m.polygon({{0, 0}, {0.07f, 0.12f}, {0.13f, 0.02f}}, white);
    m.disc(0.135f, white, 24).at(middle);
    // Radius 1 becomes 0.11, leaving a white rim of 0.025 on the 0.135 disc. The small step
    // towards the viewer keeps the picture from lying in the disc's plane.
    m.group([&] { picture(m); }).scaled(0.11f).at(middle - worldForward * 0.003f);
    return m.build();
}

void face(ModelBuilder& m, Color skin, const ModelBuilder::Outline2D& mouth) {
    m.disc(1, darker(skin, 0.1f), 24).fadingTo(lighter(skin, 0.15f));
    m.disc(0.13f, ink, 10).scaled(1, 1.3f, 1).at(0.36f, 0.16f, -0.02f).mirroredX();
    m.stroke(mouth, 0.15f, ink).at(0, 0, -0.02f);
}

} // namespace

MeshPtr happyBubble() {
    return bubble([](ModelBuilder& m) { face(m, lime, arcPoints({0, -0.1f}, {0.55f, 0.48f}, 200, 340, 8)); });
}

MeshPtr delightedBubble() {
    return bubble([](ModelBuilder& m) {
        // The arc ends at x = 0.42 + 0.48 * cos(151°), which is about 0, so the half heart meets
        // its mirror image without a gap.
        ModelBuilder::Outline2D half = arcPoints({0.42f, 0.28f}, Vec2(0.48f), -45, 151, 10);
        half.emplace_back(0, -0.85f);
        m.polygon(half, red).fadingTo(lighter(red, 0.25f)).mirroredX();
        m.disc(0.12f, pink, 8).at(-0.5f, 0.42f, -0.02f);
    });
}

MeshPtr angryBubble() {
    return bubble([](ModelBuilder& m) {
        face(m, red, arcPoints({0, -0.72f}, {0.45f, 0.38f}, 25, 155, 8));
        m.stroke({{0.12f, 0.32f}, {0.64f, 0.56f}}, 0.15f, ink).at(0, 0, -0.02f).mirroredX();
    });
}

} // namespace pantry::models
