/*
 * Moves an agent along a planned path, one frame at a time. Setting a destination plans the
 * corners through the via points, and each advance spends the frame's distance on them, drops
 * those passed and poses the object. Corners are stored backwards, so that passed ones come off
 * the end of the vector. The spot where the last step ended is remembered, and an object found
 * elsewhere gets a new path.
 */
#include "engine/navigation/Agent.h"

#include "engine/core/Object.h"
#include "engine/navigation/Navigation.h"

namespace pantry {
namespace {

constexpr float standingSpeed = 0.001f;
/// It faces a point this far along its path, so that it starts to turn before a corner.
constexpr float lookAhead = 0.4f;

/// Goes a distance along the corners, the next one last, and says how many of them are left.
std::pair<Vec3, std::size_t> along(Vec3 from, const std::vector<Vec3>& corners, float distance) {
    std::size_t left = corners.size();
    for (; left > 0; --left) {
        const Vec3 leg = corners[left - 1] - from;
        const float length = glm::length(leg);
        // A leg exactly as long as the distance counts as passed, so the division below never
        // meets a zero length.
        if (length > distance)
            return {from + leg * (distance / length), left};
        distance -= length;
        from = corners[left - 1];
    }
    return {from, 0};
}

} // namespace

void Agent::onEnable() {
    if (Navigation::exists())
        navigation().agents.push_back(this);
}

void Agent::onDisable() {
    if (Navigation::exists())
        std::erase(navigation().agents, this);
    // The goal and corners stay, so once enabled again it can walk on.
    motion = {};
    pace = 0;
}

void Agent::setDestination(Vec3 point, std::vector<Vec3> by) {
    if (goal == point && via == by && !ahead.empty())
        return;
    goal = point;
    via = std::move(by);
    plan();
}

float Agent::remainingDistance() const {
    Route rest{ahead};
    rest.corners.push_back(level(object().position()));
    return rest.length();
}

void Agent::plan() {
    leftAt = level(object().position());
    std::vector<Vec3> corners{leftAt};
    std::vector<std::size_t> cornerOfVia;
    for (const Vec3& point : via) {
        const Route leg = navigation().findPath(corners.back(), point);
        // Each leg begins at the corner already stored last, so its first is skipped.
        corners.insert(corners.end(), leg.corners.begin() + 1, leg.corners.end());
        cornerOfVia.push_back(corners.size() - 1);
    }
    const Route last = navigation().findPath(corners.back(), *goal);
    corners.insert(corners.end(), last.corners.begin() + 1, last.corners.end());
    ahead.assign(corners.rbegin(), corners.rend() - 1);
    viaAt.clear();
    // With corners start, A, via, goal, the via has index 2 and lands at 4 - 1 - 2 = 1 in the
    // reversed goal, via, A.
    for (const std::size_t corner : cornerOfVia)
        viaAt.push_back(corners.size() - 1 - corner);
}

void Agent::advance(float dt, std::uint32_t mapVersion) {
    motion = {};
    if (!goal || speed < standingSpeed) {
        pace = 0;
        return;
    }
    const Vec3 here = level(object().position());
    const bool mapChanged = std::exchange(plannedOn, mapVersion) != mapVersion;
    // Moved after arriving, it walks back; a changed map alone does not stir it.
    if (glm::distance(here, leftAt) > 0.01f || (mapChanged && !ahead.empty()))
        plan();
    if (ahead.empty()) {
        pace = 0;
        return;
    }

    // It gathers pace gradually but slows at once.
    pace = std::min(speed * clamp01(allowedShare), pace + acceleration * dt);
    const auto [sighted, beyond] = along(here, ahead, lookAhead);
    const auto [reached, left] = along(here, ahead, pace * dt);
    ahead.resize(left);
    // Indices from `left` up were just cut off, so those points are passed.
    while (!viaAt.empty() && viaAt.front() >= left) {
        via.erase(via.begin());
        viaAt.erase(viaAt.begin());
    }
    motion = (reached - here) / dt;
    leftAt = reached;

    float yaw = yawOf(object().forward());
    if (beyond > 0) // It does not swing round for the last few centimetres.
        yaw += glm::clamp(angleBetween(yaw, yawOf(sighted - here)), -turnSpeed * dt, turnSpeed * dt);
    object().setPose(poseAt({reached.x, object().position().y, reached.z}, yaw));
}

} // namespace pantry
