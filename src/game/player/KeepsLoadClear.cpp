#include "game/player/KeepsLoadClear.h"

#include "engine/navigation/MakesWay.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Solid.h"

#include <algorithm>
#include <optional>

namespace pantry {
namespace {

constexpr float metresPerSecond = 16;
constexpr float checkEvery = 0.04f; ///< Metres of drawing back.
/// Of the cast ahead that measures a load of another shape. Any load is drawn back as far as that allows at most.
constexpr float castRadius = 0.24f;

/// Floors aside: drawing back takes nothing out of them.
bool standsInTheWay(const Collider& collider) {
    constexpr float floorHeight = 0.1f;
    return !collider.isTrigger && collider.blocks == allLayers && (collider.object().layer & defaultLayer) &&
           collider.bounds().high.y > floorHeight;
}

/// A walker's body, which a load swung round must not sweep through: walkers step round the load, but not out of the
/// way of a sudden turn.
const Collider* walkersBody(const InTheWay& room) {
    const Object* above = room.object().parent();
    return !room.isWaitedOut && above && above->find<MakesWay>() ? room.object().find<Collider>() : nullptr;
}

/// Whether the body, moved by `by`, would stand inside a walker: the cast for walls passes through them, as it does
/// through everything else that moves.
bool wouldStandInSomebody(const Object& body, Vec3 by) {
    const Collider* own = body.find<Collider>();
    if (!own)
        return false;
    Solid moved = Solid::of(*own);
    moved.pose.position += by;
    return std::ranges::any_of(InTheWay::allRunning(), [&](const InTheWay* room) {
        const Collider* theirs = walkersBody(*room);
        return theirs && theirs->isEnabled() && moved.overlaps(Solid::of(*theirs));
    });
}

} // namespace

void KeepsLoadClear::onEnable() {
    carrier = object().findAbove<Body>();
}

void KeepsLoadClear::onFrame() {
    Vec3 wanted = holdPoint->children().empty() ? Vec3() : wantedShift();
    if (holdBack(wanted))
        wanted = wantedShift();
    if (wanted == shift)
        return;
    const Vec3 gap = wanted - shift;
    const float step = metresPerSecond * frameTime();
    shift = glm::length(gap) <= step ? wanted : shift + gap * (step / glm::length(gap));
    object().setLocalPosition(shift);
}

bool KeepsLoadClear::holdBack(Vec3 wanted) {
    constexpr float bodyRadius = 0.25f; ///< Of the cast that finds what stands behind.
    const Vec3 back = level(object().parent()->rotation() * wanted);
    const float beyond = glm::length(back) - give;
    if (!carrier || beyond < 0.005f)
        return false;
    // Only a walk on into what the load is held against is undone: one who stands still, or has just been put
    // there, stays where they are.
    const Vec3 way = back / glm::length(back);
    const float into = -glm::dot(level(carrier->velocity), way);
    if (into < 0.05f)
        return false;
    const float step = std::min(beyond, into * frameTime());
    Object& body = carrier->object();
    // Backed into a wall or somebody, the body stays, and the load is drawn in as far as it must be.
    const Ray behind{body.position() + worldUp * 0.9f, way};
    if (physics().sphereCast(behind, bodyRadius, step + 0.05f, {.hitBodies = false}) ||
        wouldStandInSomebody(body, way * step))
        return false;
    body.setPosition(body.position() + way * step);
    return true;
}

Vec3 KeepsLoadClear::wantedShift() const {
    const Object& load = *holdPoint->children().front();
    if (const BoxCollider* box = load.find<BoxCollider>())
        return shiftOutOfScenery(*box);
    return shiftAhead();
}

Vec3 KeepsLoadClear::shiftAhead() const {
    const Object& carrier = *object().parent();
    const Vec3 ahead = normalizedOrZero(level(carrier.forward()));
    const Ray cast{level(carrier.position()) + worldUp * std::max(holdPoint->position().y, 2 * castRadius), ahead};
    const auto wall =
        physics().sphereCast(cast, castRadius, reach - castRadius, {.layers = defaultLayer, .hitBodies = false});
    // Level, whichever way the carrier is tilted: drawn back along a view that looks up, it would sink below the cast.
    return glm::inverse(carrier.rotation()) * -ahead * (wall ? reach - castRadius - wall->distance : 0);
}

Vec3 KeepsLoadClear::shiftOutOfScenery(const BoxCollider& box) const {
    const float furthest = reach - castRadius;
    const Quat parentRotation = object().parent()->rotation();
    // The load as it would lie were it not drawn back at all.
    Solid undrawn = Solid::of(box);
    undrawn.pose.position -= parentRotation * shift;
    const Extent reached = undrawn.extent();
    std::vector<Solid> solids;
    for (const Collider* each : physics().sceneryIn({reached.low - furthest, reached.high + furthest}))
        if (standsInTheWay(*each))
            solids.push_back(Solid::of(*each));
    for (const InTheWay* room : InTheWay::allRunning())
        if (const Collider* body = walkersBody(*room);
            body && glm::distance(level(room->object().position()), level(object().parent()->position())) < 2) {
            // Their collider is slimmer than the arms that swing out from it.
            constexpr float armsReach = 0.28f;
            Solid person = Solid::of(*body);
            person.shape.radius = std::max(person.shape.radius, armsReach);
            solids.push_back(person);
        }
    if (solids.empty())
        return {};

    // The whole box is tested, not points of it: the front edge of a shelf can reach into the middle of a face.
    const auto isClear = [&](Vec3 by) {
        Solid moved = undrawn;
        moved.pose.position += by;
        return std::ranges::none_of(solids, [&](const Solid& solid) { return solid.overlaps(moved); });
    };
    const auto wayOut = [&](Vec3 way) -> std::optional<Vec3> {
        for (float length = 0; length < furthest; length += checkEvery)
            if (isClear(parentRotation * way * length))
                return way * length;
        return {};
    };
    // Of several ways out, the one nearer to where the load is drawn now, so that it does not swing across through
    // what it is kept out of.
    const auto nearest = [&](std::initializer_list<std::optional<Vec3>> ways) -> std::optional<Vec3> {
        std::optional<Vec3> best;
        for (const std::optional<Vec3>& way : ways)
            if (way && (!best || glm::distance(*way, shift) < glm::distance(*best, shift)))
                best = way;
        return best;
    };
    // Back towards the body along the view, and level. A carrier who looks up holds the load tilted up, and drawing
    // it back along the view would lower it into the deeper steps of a shelf.
    const Quat toParent = glm::inverse(parentRotation);
    const auto waysBack = [&](float aside) {
        const Vec3 alongView = euler(0, aside, 0) * -worldForward;
        const Vec3 flat = normalizedOrZero(toParent * (euler(0, aside, 0) * level(parentRotation * -worldForward)));
        return std::pair{wayOut(alongView), glm::distance(alongView, flat) < 0.01f ? std::nullopt : wayOut(flat)};
    };
    const auto [straightBack, levelBack] = waysBack(0);
    if (const auto way = nearest({straightBack, levelBack}))
        return *way;
    const auto [left, levelLeft] = waysBack(-45);
    const auto [right, levelRight] = waysBack(45);
    if (const auto way = nearest({left, levelLeft, right, levelRight}))
        return *way;
    // It is pressed up against something all round: it is drawn in as far as it goes, level.
    return normalizedOrZero(toParent * level(parentRotation * -worldForward)) * furthest;
}

} // namespace pantry
