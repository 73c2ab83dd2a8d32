/*
 * Carries an object along a curve. `setPoints` turns the points into short straight pieces and
 * stores beside each sample its distance from the start; `poseAlong` looks a distance up there,
 * and the follower moves that distance on each frame.
 */
#include "engine/animation/PathFollower.h"

#include "engine/core/Object.h"

#include <glm/gtx/spline.hpp>

#include <algorithm>

namespace pantry {

void SplinePath::setPoints(const std::vector<Vec3>& points) {
    constexpr int stepsPerSpan = 8;
    samples.clear();
    distances.clear();
    if (points.empty())
        return;

    const int last = int(points.size()) - 1;
    // The curve needs a neighbour beyond each end, so the end points stand in for it.
    const auto point = [&](int index) { return points[glm::clamp(index, 0, last)]; };
    samples = {points.front()};
    distances = {0};
    for (int span = 0; span < last; ++span)
        for (int step = 1; step <= stepsPerSpan; ++step) {
            const Vec3 next = glm::catmullRom(point(span - 1), point(span), point(span + 1), point(span + 2),
                                              float(step) / stepsPerSpan);
            // A repeated sample would make a piece of no length, by which `poseAlong` would
            // divide.
            if (next == samples.back())
                continue;
            distances.push_back(distances.back() + glm::distance(samples.back(), next));
            samples.push_back(next);
        }
}

Pose SplinePath::poseAlong(float distance) const {
    if (samples.size() < 2)
        return {object().toWorld(samples.empty() ? Vec3() : samples.front()), object().rotation()};

    // Leaving out both ends guarantees a sample on either side. With distances 0, 2 and 5, 3 falls
    // in the last piece with a share of 1/3.
    const auto next = std::upper_bound(distances.begin() + 1, distances.end() - 1, distance) - distances.begin();
    const Vec3 from = object().toWorld(samples[next - 1]);
    const Vec3 to = object().toWorld(samples[next]);
    const float share = (distance - distances[next - 1]) / (distances[next] - distances[next - 1]);
    return {blend(from, to, share), facing(to - from)};
}

void PathFollower::onFrame() {
    if (!path)
        return;
    travelled = glm::min(travelled + speed * frameTime(), path->length());
    const Pose wanted = path->poseAlong(travelled);
    const float yaw = yawOf(object().forward());
    // At 360 degrees a second, a frame of 1/60 second turns it by 6 degrees at most.
    const float turn =
        moveTowards(0, angleBetween(yaw, yawOf(wanted.rotation * worldForward)), turnSpeed * frameTime());
    object().setPose(poseAt(wanted.position, yaw + turn));
}

} // namespace pantry
