#include "game/player/KeepsLoadClear.h"

#include "engine/physics/Collider.h"

#include <optional>

namespace pantry {
namespace {

constexpr float metresPerSecond = 8;
constexpr float checkEvery = 0.04f; ///< Metres of drawing back.
/// Of the cast ahead that measures a load of another shape. Any load is drawn back as far as that allows at most.
constexpr float castRadius = 0.24f;

/// Floors aside: drawing back takes nothing out of them.
bool standsInTheWay(const Collider& collider) {
    constexpr float floorHeight = 0.1f;
    return !collider.isTrigger && collider.blocks == allLayers && (collider.object().layer & defaultLayer) &&
           collider.bounds().high.y > floorHeight;
}

} // namespace

void KeepsLoadClear::onFrame() {
    const Vec3 wanted = holdPoint->children().empty() ? Vec3() : wantedShift();
    if (wanted == shift)
        return;
    const Vec3 gap = wanted - shift;
    const float step = metresPerSecond * frameTime();
    shift = glm::length(gap) <= step ? wanted : shift + gap * (step / glm::length(gap));
    object().setLocalPosition(shift);
}

Vec3 KeepsLoadClear::wantedShift() const {
    const Object& load = *holdPoint->children().front();
    if (const BoxCollider* box = load.find<BoxCollider>())
        return shiftOutOfScenery(load, *box);
    return shiftAhead();
}

Vec3 KeepsLoadClear::shiftAhead() const {
    const Object& carrier = *object().parent();
    const Ray ahead{level(carrier.position()) + worldUp * std::max(holdPoint->position().y, 2 * castRadius),
                    normalizedOrZero(level(carrier.forward()))};
    const auto wall =
        physics().sphereCast(ahead, castRadius, reach - castRadius, {.layers = defaultLayer, .hitBodies = false});
    return -worldForward * (wall ? reach - castRadius - wall->distance : 0);
}

Vec3 KeepsLoadClear::shiftOutOfScenery(const Object& load, const BoxCollider& box) const {
    const float furthest = reach - castRadius;
    const Quat parentRotation = object().parent()->rotation();
    // The points of the load as they would lie were it not drawn back at all.
    std::vector<Vec3> points;
    Extent region{Vec3(1e9f), Vec3(-1e9f)};
    for (const float x : {-0.5f, 0.0f, 0.5f})
        for (const float y : {-0.5f, 0.0f, 0.5f})
            for (const float z : {-0.5f, 0.0f, 0.5f}) {
                if (x == 0 && y == 0 && z == 0)
                    continue;
                const Vec3 point = load.toWorld(box.center + box.size * Vec3(x, y, z)) - parentRotation * shift;
                points.push_back(point);
                region.low = glm::min(region.low, point - furthest);
                region.high = glm::max(region.high, point + furthest);
            }
    std::vector<const Collider*> solids;
    for (const Collider* each : physics().sceneryIn(region))
        if (standsInTheWay(*each))
            solids.push_back(each);
    if (solids.empty())
        return {};

    const auto isClear = [&](Vec3 by) {
        return std::ranges::none_of(points, [&](Vec3 point) {
            return std::ranges::any_of(solids, [&](const Collider* solid) { return solid->contains(point + by); });
        });
    };
    const auto wayOut = [&](float aside) -> std::optional<Vec3> {
        const Vec3 way = euler(0, aside, 0) * -worldForward;
        for (float length = 0; length < furthest; length += checkEvery)
            if (isClear(parentRotation * way * length))
                return way * length;
        return {};
    };
    if (const auto straightBack = wayOut(0))
        return *straightBack;
    // Else of the ways out back and aside, the one nearer to where the load is drawn now, so that it does not swing
    // across through what it is kept out of.
    const auto left = wayOut(-45), right = wayOut(45);
    if (left && (!right || glm::distance(*left, shift) < glm::distance(*right, shift)))
        return *left;
    if (right)
        return *right;
    return shiftAhead(); // It is pressed up against something: what lies ahead of the hands matters most.
}

} // namespace pantry
