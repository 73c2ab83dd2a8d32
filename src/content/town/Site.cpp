#include "content/town/Site.h"

namespace pantry::town {

namespace {

void describePlaced(std::span<ModelBuilder* const> layers, const Pose& pose, const std::function<void()>& describe) {
    if (layers.empty())
        describe();
    else
        layers.front()->group([&] { describePlaced(layers.subspan(1), pose, describe); }).placed(pose);
}

} // namespace

void Site::at(const Spot& spot, const std::function<void()>& describe) {
    const std::size_t firstSolid = solids.size();
    describePlaced(std::array{&ground, &body, &detail, &glints, &lightPools}, spot.pose(), describe);
    for (Solid& solid : std::span(solids).subspan(firstSolid))
        solid.middle = spot.offset(solid.middle.position, solid.middle.yaw);
}

void Site::block(Vec3 corner, Vec3 opposite) {
    solids.push_back({{(corner + opposite) / 2.f}, glm::abs(opposite - corner)});
}

void Site::bar(Vec3 from, Vec3 to, float thickness) {
    constexpr float height = 7;
    solids.push_back({{level(from + to) / 2.f + worldUp * (height / 2), yawOf(to - from)},
                      {thickness, height, glm::distance(from, to)}});
}

void Site::pool(Vec3 middle, Vec2 radii, float strength) {
    const auto fade = [&](Vec3 point, Color) { return rgb(0xFFD283, strength * (1 - glm::length(point))); };
    lightPools.halo(1, {}, {}, 14).painted(fade).scaled({radii, 1}).faceUp().at(level(middle) + worldUp * 0.03f);
}

Shape Site::pave(Vec2 low, Vec2 high, Color color, float y) {
    return ground.face({{low.x, y, low.y}, {low.x, y, high.y}, {high.x, y, high.y}, {high.x, y, low.y}}, color);
}

Shape Site::paveInSlabs(Vec2 low, Vec2 high, float slabSize, Color color) {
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
    return change < 0 ? palette::darker(color, -change) : palette::lighter(color, change * 2);
}

} // namespace pantry::town
