#pragma once

#include "engine/core/Component.h"

namespace pantry {

/// A smooth curve through points given in its object's space.
class SplinePath final : public Component {
public:
    explicit SplinePath(const std::vector<Vec3>& points = {}) { setPoints(points); }

    void setPoints(const std::vector<Vec3>& points);
    float length() const { return distances.empty() ? 0 : distances.back(); }
    /// The place in the world that far along, facing the way on. It stops at both ends.
    Pose poseAlong(float distance) const;

private:
    std::vector<Vec3> samples;
    std::vector<float> distances;
};

/// While enabled, carries its object along a path, from the start to the end.
class PathFollower final : public Component {
public:
    Ref<SplinePath> path;
    float speed = 1.8f;    ///< Metres a second.
    float turnSpeed = 360; ///< Degrees a second.

    bool hasArrived() const { return path && travelled >= path->length(); }

    void onEnable() override { travelled = 0; }
    void onFrame() override;

private:
    float travelled = 0;
};

} // namespace pantry
