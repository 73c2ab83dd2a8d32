#include "engine/navigation/MakesWay.h"

#include "engine/navigation/Agent.h"
#include "engine/physics/Physics.h"

namespace pantry {
namespace {

constexpr float shoulders = 0.3f;
constexpr float widestStep = 0.85f;
/// A walker begins to step aside this far before something, and is back in line as far behind it.
constexpr float notice = 2;

/// How far to the right a walker goes to pass something at `place`. It keeps to the side that it has begun on.
float stepToPass(Vec3 place, float room, float stepSoFar) {
    const float urgency = 1 - glm::smoothstep(room, notice, std::abs(place.z));
    const bool onTheRight = place.x < stepSoFar + 0.03f;
    return urgency * (onTheRight ? std::max(place.x + room, 0.0f) : std::min(place.x - room, 0.0f));
}

} // namespace

MakesWay::MakesWay(Agent& agent, Object& figure)
    : agent(agent), figure(figure), lastYaw(yawOf(agent.object().forward())) {}

Vec3 MakesWay::wantedOffset() const {
    const Vec3 here = object().position();
    const Quat toOwnSpace = glm::inverse(object().rotation());
    const float wayLeft = agent->remainingDistance();
    const bool isOnItsWay = agent->speed > 0.1f && wayLeft > 0;
    float left = 0, right = 0;
    Vec3 nudge{};
    for (const InTheWay* other : InTheWay::allRunning()) {
        const Vec3 away = other->object().position() - here;
        if (&other->object() == figure.get() || away.y > other->highest || glm::length(away) > notice)
            continue;
        const Vec3 place = toOwnSpace * level(away);
        const float room = shoulders + other->radius;
        if (!isOnItsWay) {
            nudge -= normalizedOrZero(place) * std::max(room - glm::length(place), 0.0f);
        } else if (place.z < wayLeft + room / 2) {
            const float step = stepToPass(place, room, offset.x);
            left = std::min(left, step);
            right = std::max(right, step);
        }
    }
    return nudge + worldRight * glm::clamp(left + right, -widestStep, widestStep);
}

Vec3 MakesWay::shortOfWalls(Vec3 wanted) const {
    const float length = glm::length(wanted);
    if (length < 0.02f)
        return wanted;
    const Ray aside{object().position() + worldUp * 0.5f, object().rotation() * wanted / length};
    const auto wall = physics().sphereCast(aside, 0.2f, length, {.hitBodies = false});
    return wall ? wanted * (wall->distance / length) : wanted;
}

/// On arrival an agent is turned to face its spot in one frame. The figure comes round after it.
void MakesWay::absorbSuddenTurn() {
    const float yaw = yawOf(object().forward());
    const float turn = angleBetween(std::exchange(lastYaw, yaw), yaw);
    if (std::abs(turn) <= agent->turnSpeed * frameTime() + 1)
        return;
    veer = angleBetween(turn, veer);
    offset = euler(0, -turn, 0) * offset;
}

void MakesWay::onLateFrame() {
    constexpr float briskness = 9, sharpestVeer = 35;
    absorbSuddenTurn();
    const Vec3 gap = shortOfWalls(wantedOffset()) - offset;
    if (glm::length(gap) < 0.002f && std::abs(veer) < 0.1f)
        return;
    const float share = clamp01(briskness * frameTime());
    const float pace = glm::length(agent->velocity());
    const float heading = pace > 0.5f ? yawOf({gap.x * briskness, 0, pace}) : 0;
    offset += gap * share;
    veer = blend(veer, glm::clamp(angleBetween(0, heading), -sharpestVeer, sharpestVeer), share);
    figure->setLocalPose(poseAt(offset, veer));
}

} // namespace pantry
