/*
 * Does the vector, angle and rotation arithmetic of the engine and evaluates a `Curve`. Angles are
 * reduced by `wrapDegrees`, and directions that make a rotation go through `normalizedOrZero`,
 * whose exact zero marks one too short to use. Nothing here keeps state between calls.
 */
#include "engine/core/Math.h"

#include "engine/core/Curve.h"

#include <glm/gtc/noise.hpp>
#include <glm/gtx/quaternion.hpp>

#include <limits>

namespace pantry {

Vec3 normalizedOrZero(Vec3 v) {
    const float length = glm::length(v);
    return length > 1e-5f ? v / length : Vec3{};
}

float moveTowards(float from, float to, float maxStep) {
    return std::abs(to - from) <= maxStep ? to : from + std::copysign(maxStep, to - from);
}

bool nearlyEqual(float a, float b) {
    const float tolerance = 1e-6f * std::max(std::abs(a), std::abs(b));
    // The tiny floor lets two zeros count as equal: their relative tolerance is 0 and the test is
    // strict.
    return std::abs(a - b) < std::max(tolerance, 8 * std::numeric_limits<float>::denorm_min());
}

float wrapDegrees(float degrees) {
    const float wrapped = degrees - 360 * std::floor(degrees / 360);
    // A tiny negative angle such as -1e-9 rounds to exactly 360 here, which must read as 0.
    return wrapped < 360 && wrapped > 0 ? wrapped : 0;
}

float angleBetween(float from, float to) {
    const float turn = wrapDegrees(to - from);
    // From 350 to 10 the wrapped turn is 20; from 10 to 350 it is 340, which becomes -20.
    return turn > 180 ? turn - 360 : turn;
}

float yawOf(Vec3 direction) {
    return wrapDegrees(glm::degrees(std::atan2(direction.x, direction.z)));
}

Quat turnAbout(Vec3 axis, float degrees) {
    return glm::angleAxis(glm::radians(degrees), normalizedOrZero(axis));
}

Quat euler(float x, float y, float z) {
    const Vec3 half = glm::radians(Vec3(x, y, z)) / 2.f;
    const Vec3 c = glm::cos(half), s = glm::sin(half);
    return Quat(c.y, 0, s.y, 0) * Quat(c.x, s.x, 0, 0) * Quat(c.z, 0, 0, s.z);
}

Vec3 eulerAngles(Quat rotation) {
    const glm::mat3 axes = glm::mat3_cast(glm::normalize(rotation));
    const Vec3 &right = axes[0], &up = axes[1], &forward = axes[2];
    const float horizontal = std::hypot(forward.x, forward.z);
    Vec3 angles{std::atan2(-forward.y, horizontal), std::atan2(forward.x, forward.z), std::atan2(right.y, up.y)};
    if (horizontal < 1e-4f) // Straight up or down, yaw and roll are the same turn: call it all yaw.
        angles = {angles.x, std::atan2(-right.z, right.x), 0};

    // Rounding must not make a level object read 359.99999.
    const auto tidy = [](float radians) { return std::abs(radians) < 1e-6f ? 0 : wrapDegrees(glm::degrees(radians)); };
    return {tidy(angles.x), tidy(angles.y), tidy(angles.z)};
}

Quat facing(Vec3 forward, Vec3 up) {
    forward = normalizedOrZero(forward);
    if (forward == Vec3{})
        return noRotation;
    const Vec3 right = normalizedOrZero(glm::cross(up, forward));
    // Looking along `up` leaves no sideways direction to build on, so the shortest turn decides
    // the roll.
    if (right == Vec3{})
        return turnBetween(worldForward, forward);
    return glm::quat_cast(glm::mat3(right, glm::cross(forward, right), forward));
}

Quat turnBetween(Vec3 from, Vec3 to) {
    from = normalizedOrZero(from);
    to = normalizedOrZero(to);
    return from == Vec3{} || to == Vec3{} ? noRotation : glm::normalize(glm::rotation(from, to));
}

Quat sphericalBlend(Quat a, Quat b, float t) {
    return glm::normalize(glm::slerp(a, b, clamp01(t)));
}

Quat linearBlend(Quat a, Quat b, float t) {
    t = clamp01(t);
    // `b` and `-b` are the same rotation, so a negative dot product flips the sign of its share.
    return glm::normalize(a * (1 - t) + b * (glm::dot(a, b) < 0 ? -t : t));
}

float perlinNoise(float x, float y) {
    return clamp01(0.5f + 0.5f * glm::perlin(Vec2(x, y)));
}

float Curve::operator()(float x) const {
    if (points.empty())
        return 0;
    // Strictly past `x`, so the division below never meets a zero width, even where two points
    // share an x. Between (0, 0) and (10, 5), 4 gives 2.
    const auto next = std::ranges::find_if(points, [x](Vec2 point) { return point.x > x; });
    if (next == points.begin())
        return next->y;
    const Vec2 previous = *(next - 1);
    return next == points.end() ? previous.y : blend(previous.y, next->y, (x - previous.x) / (next->x - previous.x));
}

} // namespace pantry
