/*
 * Turns simple descriptions of walls, shadows, lamplight and paving into shapes in a site's layers
 * and entries in its lists of solids and lamps. `Site::at` ties these together: it runs a
 * description in local coordinates, then moves everything that was added, drawn or not, to its
 * spot. Shadows and pools are drawn upright about the origin, coloured by a fade function, and
 * only then laid on the ground.
 */
#include "content/town/Site.h"

namespace pantry::town {

namespace {

// Above the paving at 0 and below the lamplight at 0.03, so that the three don't flicker.
constexpr float shadeLevel = 0.016f;

constexpr Color shadeOf(float strength) {
    return rgb(0x1C2A48, strength);
}

// Opens a group in the first layer and calls itself inside it for the rest, so that by the time
// `describe` runs, once, a group is open in every layer. Each is placed as the calls return.
void describePlaced(std::span<ModelBuilder* const> layers, const Pose& pose, const std::function<void()>& describe) {
    if (layers.empty())
        describe();
    else
        layers.front()->group([&] { describePlaced(layers.subspan(1), pose, describe); }).placed(pose);
}

} // namespace

void Site::at(const Spot& spot, const std::function<void()>& describe) {
    // Whatever lies past these counts afterwards was added by `describe`, which therefore may
    // append but not remove. Nested calls add up: a solid moved by 2 inside and by 10 outside ends
    // at 12. Counts stay good when a vector grows, where iterators would not.
    const std::size_t firstSolid = solids.size(), firstLamp = lamps.size(), firstMover = movers.size();
    // A layer left out of this list would keep its shapes at the origin while the solids moved.
    describePlaced(std::array{&ground, &body, &detail, &glints, &lightPools, &shade}, spot.pose(), describe);
    for (Solid& solid : std::span(solids).subspan(firstSolid))
        solid.middle = spot.offset(solid.middle.position, solid.middle.yaw);
    for (Lamp& lamp : std::span(lamps).subspan(firstLamp))
        lamp.foot = spot.offset(lamp.foot).position;
    for (Mover& mover : std::span(movers).subspan(firstMover))
        mover.spot = spot.offset(mover.spot.position, mover.spot.yaw);
}

void Site::block(Vec3 corner, Vec3 opposite) {
    solids.push_back({{(corner + opposite) / 2.f}, glm::abs(opposite - corner)});
}

void Site::pane(Vec3 corner, Vec3 opposite) {
    block(corner, opposite);
    solids.back().isGlass = true;
}

void Site::keepRidersOut(Vec3 from, Vec3 to, float height) {
    // The yaw lays the box's z along the line between the two points, so the length goes into
    // `size.z`.
    const Spot foot{level(from + to) / 2.f, yawOf(to - from)};
    solids.push_back({.middle = foot.offset(worldUp * height / 2.f),
                      .size = {0.3f, height, glm::distance(from, to)},
                      .isUnseen = true,
                      .stopsOnlyRiders = true});
}

void Site::post(Vec3 foot, float radius, float height) {
    solids.push_back(
        {.middle = {foot + worldUp * height / 2.f}, .size = {2 * radius, height, 2 * radius}, .isRound = true});
}

void Site::keepPeopleOff(Vec3 foot, float radius, float height) {
    post(foot, radius, height);
    solids.back().isUnseen = solids.back().stopsOnlyPeople = true;
}

// Adds two solids: one as high as the fence, which cameras meet too, and an unseen one 7 high. The
// first is 0.05 smaller on each side, so it lies within the second; thickness and length must both
// exceed 0.1.
void Site::bar(Vec3 from, Vec3 to, float height, float thickness) {
    constexpr float unseenHeight = 7;
    const Spot foot{level(from + to) / 2.f, yawOf(to - from)};
    const float length = glm::distance(from, to);
    solids.push_back({foot.offset(worldUp * height / 2.f), {thickness - 0.1f, height, length - 0.1f}});
    solids.push_back({foot.offset(worldUp * unseenHeight / 2.f), {thickness, unseenHeight, length}, true});
}

void Site::contactShadow(Vec3 middle, Vec2 size, float spread, float strength) {
    const Vec2 in = size / 2.f, out = in + spread;
    // Corners of the skirt lie either on the inner rectangle or `spread` beyond it, so a test at
    // half way tells them apart whatever the rounding. With a spread of 0.5, those at 0 get
    // `strength` and those at 0.5 get nothing.
    const auto fade = [&](Vec3 point, Color) {
        const Vec2 beyond = glm::abs(Vec2(point)) - in;
        return shadeOf(std::max(beyond.x, beyond.y) > spread / 2 ? 0 : strength);
    };
    const auto skirt = [&] {
        shade.polygon({{-in.x, in.y}, in, {in.x, out.y}, {-in.x, out.y}}, {}).ringed(2, worldForward);
        shade.polygon({{in.x, -in.y}, in, {out.x, in.y}, {out.x, -in.y}}, {}).mirroredX();
        shade.polygon({in, {out.x, in.y}, {in.x, out.y}}, {}).mirroredX().ringed(2, worldForward);
        // Only what is small enough to be looked under needs its middle filled.
        if (std::min(size.x, size.y) < 3)
            shade.panel(size, {});
    };
    shade.group(skirt).painted(fade).faceUp().at(level(middle) + worldUp * shadeLevel);
}

void Site::roundShadow(Vec3 middle, float radius) {
    const auto blot = [&] {
        shade.disc(0.6f, {}, 9);
        shade.ring(0.6f, 1, {}, 9);
    };
    const auto fade = [](Vec3 point, Color) { return shadeOf(glm::length(point) < 0.8f ? 0.22f : 0); };
    shade.group(blot).painted(fade).scaled(radius).faceUp().at(level(middle) + worldUp * shadeLevel);
}

void Site::pool(Vec3 middle, Vec2 radii, float strength) {
    lamps.push_back({middle, std::max(radii.x, radii.y) * 1.2f});
    // Worked out before the scaling, where the rim is at 1: full strength in the middle, none at
    // the edge, whatever the radii.
    const auto fade = [&](Vec3 point, Color) { return rgb(0xFFC861, strength * (1 - glm::length(point))); };
    lightPools.halo(1, {}, {}, 14).painted(fade).scaled({radii, 1}).faceUp().at(level(middle) + worldUp * 0.03f);
}

Shape Site::pave(Vec2 low, Vec2 high, Color color, float y) {
    return ground.face({{low.x, y, low.y}, {low.x, y, high.y}, {high.x, y, high.y}, {high.x, y, low.y}}, color);
}

Shape Site::paveInSlabs(Vec2 low, Vec2 high, float slabSize, Color color) {
    // Slabs are resized to fit, with at least one each way: 5 m in slabs of 1.1 gives 5 slabs of 1
    // m.
    const Vec2 count = glm::max(glm::round((high - low) / slabSize), 1.f), slab = (high - low) / count;
    return ground.group([&] {
        for (float x = 0; x < count.x; ++x)
            for (float z = 0; z < count.y; ++z)
                pave(low + slab * Vec2{x, z}, low + slab * Vec2{x + 1, z + 1},
                     palette::darker(weathered(color, 0.025f), int(x + z) % 2 ? 0.04f : 0));
    });
}

Color Site::weathered(Color color, float amount) {
    const float change = random.between(-amount, amount);
    // Lightening counts double: an amount of 0.04 gives up to 0.04 darker or 0.08 lighter. Each
    // call uses up a throw of the site's dice, so adding one changes all the later shades.
    return change < 0 ? palette::darker(color, -change) : palette::lighter(color, change * 2);
}

} // namespace pantry::town
