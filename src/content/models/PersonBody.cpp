/*
 * Draws the trunk, clothes, legs and arms in the rest pose and binds them to bones. `addBody`
 * makes one `Trunk` from the look and hands it to the pieces that must fit it, so top, apron,
 * neckerchief and seat share one curve of radius against height, and small lifts keep the layers
 * apart. Limbs are lathed round the x of their joint and blended between two bones across the knee
 * or elbow. Arms have an entry point of their own, so they can be drawn without the body.
 */
#include "content/models/PersonParts.h"
#include "engine/core/Curve.h"

namespace pantry::person {
namespace {

using namespace skeleton;

// The top ends at this height. The seat rises past it under the top, and the loose part of the
// apron hangs from it.
constexpr float hem = 0.83f;
constexpr float neckline = 1.335f;
constexpr float trunkRings[] = {0.93f, 1.03f, 1.15f, 1.25f, 1.305f};

/// The shape of a trunk, on which clothes are cut.
class Trunk {
public:
    // Depth takes the full girth, but width takes only 55% of the excess, and only up to 1.03; the
    // chest and shoulders keep their width. A girth of 1.3 gives a belly factor of 1.165 and a
    // depth of 0.74 * 1.3 = 0.962.
    explicit Trunk(const Look& look) : depth(0.74f * look.girth) {
        const float belly = 1 + (look.girth - 1) * 0.55f;
        radius = {{0.55f, 0.2f * belly},
                  {hem, 0.178f * belly},
                  {0.93f, (look.female ? 0.16f : 0.172f) * belly},
                  {1.03f, (look.female ? 0.148f : 0.17f) * belly},
                  {1.15f, look.female ? 0.17f : 0.178f},
                  {1.25f, 0.172f},
                  {1.305f, 0.135f},
                  {neckline, 0.055f}};
    }

    /// A ring of cloth all the way round.
    Shape band(ModelBuilder& model, float low, float high, Color color, float lift = 0) const {
        // Both ends are sampled exactly, and the fixed rings strictly between them keep long bands
        // on the curve. A band from 0.98 to 1.04 gains one ring, at 1.03; one from 0.93 to 0.98
        // gains none.
        ModelBuilder::Outline2D profile{{radius(low) + lift, low}};
        for (float y : trunkRings)
            if (y > low && y < high)
                profile.emplace_back(radius(y) + lift, y);
        profile.emplace_back(radius(high) + lift, high);
        return model.lathe(profile, color, 10).scaled(1, 1, depth);
    }

    Vec3 front(float x, float y, float lift) const {
        // Solves the trunk's elliptical section for its front z. Where x exceeds the radius, the
        // clamp gives z = `lift` instead of the root of a negative number.
        return {x, y, std::sqrt(glm::max(radius(y) * radius(y) - x * x, 0.0f)) * depth + lift};
    }

    /// A piece of cloth on the front, given as (half width, height) from the top down.
    Shape patch(ModelBuilder& model, const std::vector<Vec2>& rows, Color color, float lift, int columns = 2) const {
        // Columns run from +x to -x: two of them give factors 1, 0 and -1. Every corner is laid on
        // the trunk separately, so more columns follow its curve more closely.
        const auto corner = [&](std::size_t row, int column) {
            return front(rows[row].x * (1 - 2 * float(column) / float(columns)), rows[row].y, lift);
        };
        return model.group([&] {
            // Faces join a row to the one before it, so a patch needs at least two rows to show
            // anything.
            for (std::size_t row = 1; row < rows.size(); ++row)
                for (int i = 0; i < columns; ++i)
                    model.face({corner(row - 1, i), corner(row - 1, i + 1), corner(row, i + 1), corner(row, i)}, color);
        });
    }

    Curve radius;
    float depth;
};

/// Cloth below the hips goes with the thigh on its side.
void followThighs(Shape cloth) {
    // The two thighs share the 0.12 wide strip round the centre line, so the cloth stretches
    // between the legs instead of tearing when one swings forward.
    cloth.boundBetween(LeftThigh, {-0.06f, 0, 0}, RightThigh, {0.06f, 0, 0});
}

void addTop(ModelBuilder& model, const Look& look, const Trunk& trunk) {
    if (look.top == Top::Stripes) {
        // Eight edges bound seven bands, and neighbours share an edge so that no gap shows. Even
        // bands take the top's colour, so the hem and the shoulders match.
        constexpr float edges[] = {hem, 0.93f, 0.98f, 1.04f, 1.09f, 1.15f, 1.2f, neckline};
        for (int i = 0; i < 7; ++i)
            trunk.band(model, edges[i], edges[i + 1], i % 2 ? look.trimColor : look.topColor);
    } else {
        trunk.band(model, hem, neckline, look.topColor).shaded(0.12f);
    }

    if (look.top == Top::Jacket) {
        trunk.patch(model,
                    {{0.07f, 1.305f}, {0.062f, 1.25f}, {0.045f, 1.15f}, {0.04f, 1.03f}, {0.045f, 0.93f}, {0.055f, hem}},
                    look.trimColor, 0.007f);
    } else if (look.top == Top::Hoodie) {
        const Color shade = palette::darker(look.topColor, 0.12f);
        model.ellipsoid({0.14f, 0.085f, 0.085f}, shade, 7).at(0, 1.29f, -0.115f);
        trunk.patch(model, {{0.06f, 1.0f}, {0.1f, 0.89f}}, shade, 0.008f, 3);
        model.tube(trunk.front(0.04f, 1.28f, 0.006f), trunk.front(0.045f, 1.16f, 0.006f), 0.007f, look.trimColor, 3)
            .mirroredX();
    }
}

void addNeck(ModelBuilder& model, const Look& look, const Trunk& trunk) {
    model.lathe({{0.058f, 1.31f}, {0.058f, 1.4f}}, palette::darker(look.skin, 0.12f), 6);
    const bool tied = look.neckerchief.a > 0;
    // This collar is drawn for every look; a neckerchief only recolours it and adds the hanging
    // corner below.
    model.lathe({{0.12f, 1.305f}, {0.105f, 1.335f}, {0.05f, 1.35f}}, tied ? look.neckerchief : look.trimColor, 10)
        .scaled(1, 1, trunk.depth + 0.14f);
    if (tied)
        trunk.patch(model, {{0.075f, 1.305f}, {0.045f, 1.25f}, {0.002f, 1.2f}}, look.neckerchief, 0.016f);
}

void addApronTop(ModelBuilder& model, const Look& look, const Trunk& trunk) {
    const Color strap = palette::darker(look.apron, 0.15f);
    // The bib ends 0.02 below the hem, overlapping the lower apron, which moves with the thighs
    // instead of the trunk.
    trunk.patch(model, {{0.088f, 1.22f}, {0.092f, 1.15f}, {0.11f, 1.03f}, {0.14f, 0.93f}, {0.15f, hem - 0.02f}},
                look.apron, 0.008f, 4);
    trunk.band(model, 0.955f, 0.99f, strap, 0.008f);
    model.disc(0.032f, palette::cream, 8).yawed(180).at(trunk.front(0, 1.135f, 0.014f));

    // Multiplying by this flips z, so points computed for the front also serve for the back.
    const Vec3 back{1, 1, -1};
    const Vec3 shoulder = trunk.front(0.085f, 1.305f, 0.004f);
    // The strap climbs the front, passes over the shoulder and runs down the back past x = 0 to
    // the other side, so that its mirror image crosses it.
    model
        .tube({trunk.front(0.072f, 1.21f, 0.004f),
               shoulder,
               {0.09f, 1.328f, 0},
               shoulder * back,
               trunk.front(0.05f, 1.2f, 0.002f) * back,
               trunk.front(-0.06f, 0.98f, 0.002f) * back},
              0.013f, strap, 3)
        .mirroredX();
}

void addLeg(ModelBuilder& model, const Look& look, Side side) {
    const float x = joints[onSide(side, LeftThigh)].position.x;
    // The blend from thigh to shin runs from 0.53 down to 0.37. Profiles that span the knee need
    // rings inside that range, such as 0.45, to bend smoothly.
    const auto limb = [&](const ModelBuilder::Outline2D& profile, Color color) {
        model.lathe(profile, color, 7)
            .at(x, 0, 0)
            .shaded(0.1f)
            .boundBetween(onSide(side, LeftThigh), {0, 0.53f, 0}, onSide(side, LeftShin), {0, 0.37f, 0});
    };
    if (look.bottom == Bottom::Trousers) {
        limb({{0.064f, 0.1f}, {0.068f, 0.38f}, {0.072f, 0.45f}, {0.075f, 0.52f}, {0.086f, 0.78f}, {0.06f, 0.88f}},
             look.bottomColor);
    } else {
        // Bare legs serve both shorts and skirts. The sock reaches 0.19 and the leg starts at
        // 0.17, so the overlap hides the join.
        limb({{0.044f, 0.17f}, {0.056f, 0.37f}, {0.056f, 0.45f}, {0.064f, 0.6f}}, look.skin);
        limb({{0.047f, 0.07f}, {0.049f, 0.19f}}, palette::white);
        if (look.bottom == Bottom::Shorts)
            limb({{0.04f, 0.53f}, {0.086f, 0.53f}, {0.089f, 0.78f}, {0.06f, 0.88f}}, look.bottomColor);
    }

    model
        .group([&] {
            model.dome(1, look.shoeColor, 8).scaled(0.072f, 0.115f, 0.13f).at(x, 0.026f, 0.035f);
            model.cylinder(1, 0.028f, palette::cream, 8).scaled(0.075f, 1, 0.134f).on(x, 0, 0.035f);
        })
        .boundTo(onSide(side, LeftFoot));
}

void addSeat(ModelBuilder& model, const Look& look, const Trunk& trunk) {
    // Slightly narrower than the top at the hem, so that the seat stays hidden where it rises
    // inside the top to 0.9.
    const float waist = trunk.radius(hem) - 0.008f;
    model.lathe({{0, 0.72f}, {waist * 0.8f, 0.75f}, {waist, 0.82f}, {waist - 0.02f, 0.9f}}, look.bottomColor, 10)
        .scaled(1, 1, trunk.depth)
        .boundTo(Hips);
    if (look.bottom == Bottom::Skirt)
        followThighs(model
                         .lathe({{0, 0.56f}, {waist + 0.075f, 0.52f}, {waist + 0.022f, 0.74f}, {waist - 0.035f, 0.87f}},
                                look.bottomColor, 10)
                         .scaled(1, 1, trunk.depth + 0.04f)
                         .shaded(0.1f));
    if (look.apron.a > 0)
        followThighs(trunk.patch(model, {{0.15f, hem}, {0.15f, 0.67f}}, look.apron, 0.002f, 4).twoSided());
}

void addArm(ModelBuilder& model, const Look& look, Side side) {
    const float x = joints[onSide(side, LeftUpperArm)].position.x;
    // Slopes the top of the arm in towards the neck: above 1.2 a point moves inwards by 0.62 of
    // its extra height, which is 0.062 at 1.3. Lower points stay put.
    const auto intoShoulder = [&](Vec3 point) {
        return point - worldRight * float(side) * (glm::max(point.y - 1.2f, 0.0f) * 0.62f);
    };
    const auto limb = [&](const ModelBuilder::Outline2D& profile, Color color) {
        model.lathe(profile, color, 7)
            .at(x, 0, 0)
            .warped(intoShoulder)
            .boundBetween(onSide(side, LeftUpperArm), {0, 1.05f, 0}, onSide(side, LeftForearm), {0, 0.93f, 0});
    };
    if (look.longSleeves) {
        // The first two points share a height, which closes the cuff with a flat ring round the
        // wrist.
        limb({{0.02f, 0.765f},
              {0.05f, 0.765f},
              {0.054f, 0.93f},
              {0.056f, 0.99f},
              {0.058f, 1.05f},
              {0.066f, 1.24f},
              {0.052f, 1.282f},
              {0, 1.3f}},
             look.topColor);
    } else {
        // The bare arm runs up to 1.1, while the short sleeve starts at 1.08, so the skin ends out
        // of sight inside it.
        limb({{0.034f, 0.74f}, {0.045f, 0.93f}, {0.045f, 0.99f}, {0.048f, 1.1f}}, look.skin);
        limb({{0.03f, 1.08f}, {0.064f, 1.08f}, {0.067f, 1.24f}, {0.052f, 1.282f}, {0, 1.3f}}, look.topColor);
    }

    model
        .group([&] {
            model.ellipsoid({0.04f, 0.068f, 0.052f}, look.skin, 7).at(x, 0.705f, 0);
            model.ellipsoid({0.02f, 0.036f, 0.02f}, look.skin, 4)
                .turned(-40, 0, 0)
                .at(x - float(side) * 0.01f, 0.715f, 0.052f);
        })
        .boundTo(onSide(side, LeftHand));
}

} // namespace

void addBody(ModelBuilder& model, const Look& look) {
    const Trunk trunk(look);
    model
        .group([&] {
            addTop(model, look, trunk);
            addNeck(model, look, trunk);
            if (look.apron.a > 0)
                addApronTop(model, look, trunk);
        })
        .boundBetween(Hips, {0, 0.86f, 0}, Chest, {0, 1.2f, 0});
    // Kept out of the group above because the seat follows the hips alone and the skirt and lower
    // apron follow the thighs; the blend towards the chest would pull them along with the upper
    // body.
    addSeat(model, look, trunk);
    for (Side side : bothSides)
        addLeg(model, look, side);
}

void addArms(ModelBuilder& model, const Look& look) {
    for (Side side : bothSides)
        addArm(model, look, side);
}

} // namespace pantry::person
