/*
 * Draws the head and its face from one profile: `headRadius` reads it, `onFace` turns it into a
 * point on the front, and `stick` wraps flat decals onto that surface. Skull, whiskers, glasses,
 * hair and hat move rigidly with the head bone. Eyes, brows and mouth bind themselves to face
 * bones, so they stay outside that group. Small differences in lift decide which decal lies in
 * front.
 */
#include "content/models/PersonParts.h"
#include "engine/core/Curve.h"

namespace pantry::person {
namespace {

using namespace skeleton;

constexpr float headDepth = 0.93f; ///< Against its width.
constexpr float eyeHeight = 1.555f;
constexpr float eyeSpacing = 0.074f;
constexpr float mouthHeight = 1.458f;
constexpr Color mouthColor = rgb(0x7A2A33);

// Heights must rise from point to point, since `headRadius` takes the first segment that reaches y
// and divides by its height.
const ModelBuilder::Outline2D headProfile{{0, 1.35f},      {0.085f, 1.358f}, {0.145f, 1.388f},
                                          {0.18f, 1.435f}, {0.195f, 1.5f},   {0.192f, 1.59f},
                                          {0.16f, 1.67f},  {0.09f, 1.72f},   {0, 1.735f}};

float headRadius(float y) {
    for (std::size_t i = 1; i < headProfile.size(); ++i)
        if (const Vec2 &low = headProfile[i - 1], &high = headProfile[i]; y <= high.y)
            return blend(low.x, high.x, (y - low.y) / (high.y - low.y));
    return 0;
}

Vec3 onFace(float x, float y, float lift = 0) {
    // The same ellipse as the trunk's, flattened by `headDepth`. For an eye at x = 0.074 and y =
    // 1.555, the radius is about 0.193 and z about 0.166.
    const float radius = headRadius(y);
    return {x, y, std::sqrt(glm::max(radius * radius - x * x, 0.0f)) * headDepth + lift};
}

/// Turns a decal to the front and wraps it onto the face.
Shape stick(Shape decal, float x, float y, float lift = 0.003f) {
    // The warp replaces z alone, so a decal keeps its outline as seen from the front. The half
    // turn swaps left and right, which is why lopsided outlines are given with the opposite sign.
    return decal.yawed(180).at(x, y, 0).warped([=](Vec3 point) { return onFace(point.x, point.y, lift); });
}

/// Features need more contrast on it to read from across the shop.
bool isDark(Color skin) {
    return skin.r < 0.7f;
}

void addSkull(ModelBuilder& model, const Look& look) {
    const Color blush = blend(look.skin, rgb(0xF2685E), look.female ? 0.42f : 0.26f);
    const auto withCheeks = [&](Vec3 point, Color skin) {
        // Taking the absolute x lets one centre serve both cheeks. The blush is full there and has
        // given way to the skin colour at a distance of 0.07.
        const float distance = glm::distance({std::abs(point.x), point.y, point.z}, onFace(0.125f, 1.485f));
        return blend(blush, skin, distance / 0.07f);
    };
    model.lathe(headProfile, look.skin, 14).scaled(1, 1, headDepth).painted(withCheeks).shaded(0.08f);
    // With these two styles the hair hangs over the ears, so they are left out.
    if (look.hair != Hair::Bob && look.hair != Hair::Long)
        model.ellipsoid({0.022f, 0.04f, 0.03f}, blend(look.skin, blush, 0.4f), 5).at(0.197f, 1.52f, 0).mirroredX();
    const float nose = look.female ? 0.021f : 0.027f;
    model.ellipsoid({nose, nose * 0.85f, nose}, blend(look.skin, blush, 0.7f), 6).at(onFace(0, 1.51f, -0.002f));
}

void addEye(ModelBuilder& model, const Look& look, Side side) {
    const float x = float(side) * eyeSpacing;
    // The foot of the eye follows the head and its top follows the eyelids, so lowering that bone
    // squashes the whole stack of decals flat.
    model
        .group([&] {
            if (isDark(look.skin))
                stick(model.disc(1, palette::white, 10).scaled(0.031f, 0.037f, 1), x + float(side) * 0.003f, eyeHeight,
                      0.0015f);
            stick(model.disc(1, palette::ink, 10).scaled(0.023f, 0.033f, 1), x, eyeHeight);
            stick(model.disc(0.0085f, colors::white, 6), x + 0.007f, eyeHeight + 0.012f, 0.005f);
            if (look.female)
                stick(model.polygon({{0, 0.014f}, {float(-side) * 0.031f, 0.012f}, {0, -0.01f}}, palette::ink),
                      x + float(side) * 0.008f, eyeHeight + 0.016f);
        })
        .boundBetween(Head, {0, eyeHeight - 0.045f, 0}, Eyelids, {0, eyeHeight + 0.045f, 0});

    const Color brow = palette::darker(look.hairColor, 0.3f);
    // Placed at the height of the brow's joint and bound to that bone alone, so a brow moves
    // without the eye.
    stick(model.stroke({{-0.03f, -0.004f}, {0, 0.004f}, {0.03f, -0.004f}}, look.female ? 0.01f : 0.014f, brow)
              .turned(0, 0, float(side) * 9),
          x, joints[LeftBrow].position.y, 0.008f)
        .boundTo(onSide(side, LeftBrow));
}

/// A line whose corners rise and fall, and an opening that is pressed flat between them until the jaw moves.
void addMouth(ModelBuilder& model, const Look& look) {
    constexpr float halfWidth = 0.046f;
    constexpr float cornerRise = 0.014f;
    // A beard stands out from the face, so the mouth has to be lifted further to show in front of
    // it.
    const float lift = look.whiskers == Whiskers::Beard ? 0.022f : 0.005f;
    const Color lips = isDark(look.skin) ? rgb(0x3A1018) : look.female ? rgb(0xB5384A) : mouthColor;

    for (Side side : bothSides) {
        ModelBuilder::Outline2D line;
        // Squaring the share keeps the middle flat and curls up the ends: at 0.7 the line has
        // risen by 0.0069, at the corner by the full 0.014.
        for (float share : {0.0f, 0.35f, 0.7f, 1.0f})
            line.emplace_back(float(-side) * share * halfWidth, share * share * cornerRise);
        // The blend ends beyond the corner, at 1.2 times the half width, so the corner lies 83% of
        // the way along it and the middle stays with the head.
        stick(model.stroke(line, 0.011f, lips), 0, mouthHeight, lift)
            .boundBetween(Head, {}, MouthCorners, {float(side) * halfWidth * 1.2f, 0, 0});
    }

    const float top = mouthHeight + cornerRise;
    // Order matters here: the bones are weighted while the opening still has its full height of
    // 0.05, and only then does the warp press it to a thousandth of that. Flattened first, its
    // points would all get nearly the same weights and the jaw could not pull it open.
    model.polygon(arcPoints({}, {halfWidth, 0.05f}, 180, 360, 6), palette::darker(mouthColor, 0.4f))
        .fadingTo(rgb(0xD8545C), -worldUp)
        .yawed(180)
        .boundBetween(MouthCorners, {0, 0.012f, 0}, Jaw, {0, -0.066f, 0})
        .warped([&](Vec3 point) { return onFace(point.x, top + point.y * 1e-3f, lift + 0.001f); })
        .twoSided();
}

void addWhiskers(ModelBuilder& model, const Look& look) {
    if (look.whiskers == Whiskers::None)
        return;
    if (look.whiskers == Whiskers::Beard) {
        // A bowl round the jaw, whose rim dips under the nose and climbs to the ears.
        model.lathe({{0, 1.315f}, {0.11f, 1.33f}, {0.18f, 1.39f}, {0.205f, 1.47f}, {0.18f, 1.49f}}, look.hairColor, 12)
            .scaled(1, 1, headDepth)
            .warped([](Vec3 p) {
                // Bends only the rings above 1.45. The rim drops by 0.018 at the centre, is level
                // near x = 0.11 and rises by 0.042 at x = 0.2.
                const float climb = p.y > 1.45f ? 1.5f * p.x * p.x - 0.018f : 0;
                return Vec3(p.x, p.y + climb, p.z);
            })
            .shaded(0.15f);
    }
    // A beard falls through to here as well, so it includes the moustache.
    model.ellipsoid({0.042f, 0.016f, 0.018f}, look.hairColor, 6)
        .turned(0, 14, -10)
        .at(onFace(0.036f, 1.487f, 0.008f))
        .mirroredX();
}

void addGlasses(ModelBuilder& model, const Look& look) {
    const Color frame = look.female ? palette::wine : palette::charcoal;
    model
        .group([&] {
            const Vec3 lens = onFace(eyeSpacing, eyeHeight, 0.016f);
            // The 16 degrees beyond the half turn angle the lens round the curve of the face.
            model.ring(0.046f, 0.056f, frame, 10).yawed(196).at(lens);
            model.tube(lens + Vec3(0.05f, 0.01f, -0.015f), {0.2f, eyeHeight + 0.01f, 0.04f}, 0.006f, frame, 3);
        })
        .mirroredX();
    // The bridge lies on the centre line, so it is drawn once, outside the mirrored group.
    model.panel({0.05f, 0.01f}, frame).yawed(180).at(onFace(0, eyeHeight + 0.008f, 0.017f));
}

} // namespace

void addHead(ModelBuilder& model, const Look& look) {
    model
        .group([&] {
            addSkull(model, look);
            addWhiskers(model, look);
            if (look.glasses)
                addGlasses(model, look);
            addHairAndHat(model, look);
        })
        .boundTo(Head);
    for (Side side : bothSides)
        addEye(model, look, side);
    addMouth(model, look);
}

} // namespace pantry::person
