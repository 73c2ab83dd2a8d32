/*
 * Draws hair and hat in the head's rest position and leaves the binding to a bone to the caller.
 * Apart from the bald fringe, each style starts from a dome that `addHairShell` bends over the
 * scalp down to a table of edge heights, and some add curls, a bun or tails. The hat is drawn over
 * the hair round its own origin and then tilted and lifted into place. Only the bun takes notice
 * of a hat.
 */
#include "content/models/PersonParts.h"

namespace pantry::person {
namespace {

// With these radii the shell clears the skull: it is 0.222 wide against at most 0.195 in the
// head's profile, and its crown is at 1.775 against 1.735.
constexpr Vec3 scalpCentre{0, 1.56f, -0.008f};
constexpr Vec3 scalpRadii{0.222f, 0.215f, 0.212f};

/// The height at which the hair ends, in even steps round the head from the forehead to the nape.
using Hairline = std::array<float, 8>;
constexpr Hairline cropped{1.675f, 1.675f, 1.635f, 1.54f, 1.55f, 1.46f, 1.43f, 1.42f};
constexpr Hairline tiedBack{1.68f, 1.65f, 1.59f, 1.54f, 1.53f, 1.46f, 1.43f, 1.42f};
constexpr Hairline bobbed{1.655f, 1.65f, 1.56f, 1.385f, 1.37f, 1.365f, 1.36f, 1.36f};
constexpr Hairline flowing{1.685f, 1.65f, 1.55f, 1.34f, 1.29f, 1.23f, 1.19f, 1.18f};

/// The point of the scalp at an angle from the crown. Below the ears, hair hangs nearly straight.
Vec3 onScalp(float fromCrown, Vec3 outwards) {
    // Past a quarter turn, the rest of the angle becomes a straight drop. One radian beyond it
    // gives a height of 1.56 - 0.215 = 1.345 and draws the hair in by 7% of the radius.
    const float hang = glm::max(fromCrown - pi / 2, 0.0f);
    const float angle = fromCrown - hang;
    return scalpCentre +
           scalpRadii * (outwards * (std::sin(angle) - 0.07f * hang) + worldUp * (std::cos(angle) - hang));
}

/// A dome stretched down to a hairline, its rim tucked in to the head. `sweep` tilts the fringe to one side.
void addHairShell(ModelBuilder& model, const Look& look, const Hairline& hairline, float sweep = 0) {
    auto profile = arcPoints({}, {1, 1}, 0, 90, 5);
    // The cosine of 90 degrees is not exactly 0 in floating point, so the crown is set on the axis
    // to close the dome.
    profile.back().x = 0;
    // An extra ring below the rim, at a height that marks it out for the warp, which turns it into
    // the tucked edge.
    profile.insert(profile.begin(), {0.9f, -0.2f});

    const auto stretch = [&](Vec3 point) {
        // The crown has no sideways direction; a zero vector leaves it on the axis instead of
        // dividing by zero.
        const Vec3 outwards = normalizedOrZero(level(point));
        // The angle from the front ignores the side, so both halves use the same eight steps of
        // 22.5 degrees. At 50 degrees the step is int(50 / 180 * 8) = 2; at the nape the result is
        // 8, which the next line limits to 7.
        const int step = int(std::abs(std::atan2(point.x, point.z)) / pi * float(hairline.size()));
        // The sweep affects the front two steps, 45 degrees to either side, raising one side of
        // the fringe and lowering the other.
        const float edge = hairline[std::min(step, 7)] + (step < 2 ? sweep * outwards.x : 0);
        const float rise = (edge - scalpCentre.y) / scalpRadii.y;
        // The inverse of `onScalp`: finds the angle at which the hair reaches the edge. For an
        // edge of 1.36, the rise is -0.2 / 0.215 = -0.93, so the reach is a quarter turn plus
        // 0.93, which `onScalp` turns back into 1.36.
        const float reach = rise > 0 ? std::acos(rise) : pi / 2 - rise;
        // The dome's own angle, 0 at the crown and 1 at the rim, is spread over that reach.
        // Clamping puts the extra ring at the rim's height.
        const Vec3 place = onScalp(reach * std::acos(clamp01(point.y)) / (pi / 2), outwards);
        // Only the extra ring lies below -0.1, so it alone is pulled in to 0.6 of its distance
        // from the head's axis.
        return point.y < -0.1f ? place * Vec3(0.6f, 1, 0.6f) : place;
    };
    model.lathe(profile, palette::darker(look.hairColor, 0.12f), 2 * int(hairline.size()))
        .warped(stretch)
        .fadingTo(palette::lighter(look.hairColor, 0.08f));
}

void addTail(ModelBuilder& model, const Look& look, const std::vector<Vec3>& path) {
    // Both callers pass five points, one for each of these radii.
    model.tube(path, {0.03f, 0.066f, 0.07f, 0.048f, 0.006f}, look.hairColor, 6).shaded(0.15f);
    model.tube(path[0], blend(path[0], path[1], 0.5f), 0.052f, look.trimColor, 6);
}

void addHair(ModelBuilder& model, const Look& look) {
    const Color hair = look.hairColor;
    const bool bareheaded = look.hat == Hat::None;
    switch (look.hair) {
    case Hair::Bald: {
        std::vector<Vec3> fringe;
        // The arc runs round the back of the head from ear to ear. Its y serves as z, and the
        // height falls with it, to about 1.525 at the nape.
        for (const Vec2& point : arcPoints({}, {0.178f, 0.165f}, 175, 365, 7))
            fringe.emplace_back(point.x, 1.575f + point.y * 0.3f, point.y);
        model.tube(fringe, {0.02f, 0.045f, 0.055f, 0.06f, 0.06f, 0.055f, 0.045f, 0.02f}, hair, 6);
        break;
    }
    case Hair::Short: addHairShell(model, look, cropped, 0.05f); break;
    case Hair::Quiff:
        addHairShell(model, look, cropped);
        model.ellipsoid({0.135f, 0.065f, 0.1f}, palette::lighter(hair, 0.05f), 8)
            .turned(-15, 0, 12)
            .at(0.02f, 1.73f, 0.125f);
        break;
    case Hair::Curls:
        addHairShell(model, look, cropped);
        model.sphere(0.088f, hair, 6).at(0, 1.69f, 0.135f).ringed(7);
        model.ellipsoid({0.15f, 0.09f, 0.15f}, palette::lighter(hair, 0.05f), 6).at(0, 1.745f, 0);
        break;
    case Hair::Bob: addHairShell(model, look, bobbed, 0.02f); break;
    case Hair::Long: addHairShell(model, look, flowing, -0.04f); break;
    case Hair::Ponytail:
        addHairShell(model, look, tiedBack, 0.04f);
        addTail(model, look,
                {{0, 1.62f, -0.19f}, {0, 1.64f, -0.27f}, {0, 1.55f, -0.32f}, {0, 1.43f, -0.3f}, {0, 1.33f, -0.26f}});
        break;
    case Hair::Bun:
        addHairShell(model, look, tiedBack);
        // Under a hat the bun moves from the crown to the back of the head, where the hat doesn't
        // cover it.
        model.sphere(0.09f, hair, 8).at(0, bareheaded ? 1.77f : 1.5f, bareheaded ? -0.11f : -0.23f).shaded(0.15f);
        break;
    case Hair::Bunches:
        addHairShell(model, look, tiedBack, -0.03f);
        model
            .group([&] {
                addTail(model, look,
                        {{0.17f, 1.63f, -0.08f},
                         {0.25f, 1.65f, -0.1f},
                         {0.3f, 1.57f, -0.11f},
                         {0.29f, 1.47f, -0.1f},
                         {0.25f, 1.4f, -0.08f}});
            })
            .mirroredX();
        break;
    }
}

/// Modelled with the middle of its band at the origin.
void addHat(ModelBuilder& model, const Look& look) {
    const Color cloth = look.hatColor;
    const Color shade = palette::darker(cloth, 0.15f);
    switch (look.hat) {
    case Hat::None: break;
    case Hat::Cap:
        model.dome(1, cloth, 12).scaled(0.222f, 0.165f, 0.218f).shaded(0.1f);
        model.cylinder(1, 0.018f, shade, 10).scaled(0.165f, 1, 0.15f).turned(6, 0, 0).at(0, 0.008f, 0.18f);
        model.disc(0.036f, palette::white, 8).turned(-28, 180, 0).at(0, 0.075f, 0.194f);
        model.cone(0.022f, 0.012f, 0.02f, shade, 5).at(0, 0.168f, 0);
        break;
    case Hat::Beanie:
        model.dome(1, cloth, 12).scaled(0.218f, 0.19f, 0.212f);
        model.lathe({{0.2f, -0.012f}, {0.234f, -0.005f}, {0.228f, 0.055f}, {0.19f, 0.065f}}, shade, 12);
        model.sphere(0.05f, palette::cream, 6).at(0, 0.215f, 0);
        break;
    case Hat::SunHat:
        model.lathe({{0.15f, 0},
                     {0.34f, -0.025f},
                     {0.34f, -0.012f},
                     {0.215f, 0.015f},
                     {0.19f, 0.12f},
                     {0.12f, 0.16f},
                     {0, 0.165f}},
                    cloth, 12);
        model.lathe({{0.222f, 0.012f}, {0.208f, 0.06f}}, look.topColor, 12);
        break;
    case Hat::FlatCap:
        model.ellipsoid({0.235f, 0.105f, 0.25f}, cloth, 10).turned(10, 0, 0).at(0, 0.055f, 0.015f).shaded(0.15f);
        model.cylinder(1, 0.016f, shade, 8).scaled(0.16f, 1, 0.11f).turned(10, 0, 0).at(0, -0.002f, 0.19f);
        break;
    case Hat::Chef:
        model.lathe({{0.19f, 0}, {0.216f, 0}, {0.205f, 0.11f}}, palette::darker(cloth, 0.05f), 12);
        model.sphere(0.115f, cloth, 6).at(0, 0.16f, 0.13f).ringed(6);
        model.dome(0.16f, cloth, 6).scaled(1, 0.6f, 1).at(0, 0.2f, 0);
        break;
    }
}

} // namespace

void addHairAndHat(ModelBuilder& model, const Look& look) {
    addHair(model, look);
    // Tilting before moving makes the hat turn about the middle of its band rather than about the
    // ground.
    if (look.hat != Hat::None)
        model.group([&] { addHat(model, look); }).turned(-11, 0, 0).at(0, 1.648f, -0.014f);
}

} // namespace pantry::person
