#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cstdint>

// Metres and degrees; x right, y up, z forward (left-handed).
namespace pantry {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;
/// Red, green, blue and alpha from 0 to 1, as they look on the screen.
using Color = glm::vec4;

inline constexpr float pi = 3.14159265358979f;
inline constexpr float gravity = 9.81f;

inline constexpr Vec3 worldRight{1, 0, 0};
inline constexpr Vec3 worldUp{0, 1, 0};
inline constexpr Vec3 worldForward{0, 0, 1};
inline constexpr Quat noRotation{1, 0, 0, 0};

/// A colour from 0xRRGGBB.
constexpr Color rgb(std::uint32_t hex, float alpha = 1) {
    return {float(hex >> 16 & 255) / 255, float(hex >> 8 & 255) / 255, float(hex & 255) / 255, alpha};
}

namespace colors {
inline constexpr Color white{1, 1, 1, 1};
inline constexpr Color black{0, 0, 0, 1};
inline constexpr Color red{1, 0, 0, 1};
inline constexpr Color green{0, 1, 0, 1};
inline constexpr Color clear{0, 0, 0, 0};
} // namespace colors

struct Pose {
    Vec3 position{};
    Quat rotation = noRotation;
};

struct Ray {
    Vec3 origin{};
    Vec3 direction = worldForward; ///< Unit length.
};

constexpr float clamp01(float value) {
    return value < 0 ? 0 : value > 1 ? 1 : value;
}

/// From `a` to `b`, never past either.
template <class T>
constexpr T blend(const T& a, const T& b, float t) {
    return a + (b - a) * clamp01(t);
}

inline float sinDegrees(float degrees) {
    return std::sin(glm::radians(degrees));
}

inline float cosDegrees(float degrees) {
    return std::cos(glm::radians(degrees));
}

/// The vector with its height taken out.
constexpr Vec3 level(Vec3 v) {
    return {v.x, 0, v.z};
}

/// Twice the area of a triangle: positive where the way from `a` through `b` to `c` turns left.
constexpr float doubleArea(Vec2 a, Vec2 b, Vec2 c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

/// Unit length, or zero for a vector too short to have a direction.
Vec3 normalizedOrZero(Vec3 v);
float moveTowards(float from, float to, float maxStep);
/// Equal but for the rounding of single precision.
bool nearlyEqual(float a, float b);

/// The same angle in [0, 360).
float wrapDegrees(float degrees);
/// The shortest signed turn from one angle to another, in (-180, 180].
float angleBetween(float from, float to);
/// The yaw that faces along a direction, in [0, 360).
float yawOf(Vec3 direction);

/// Ry * Rx * Rz: positive x looks down, positive y turns right.
Quat euler(float x, float y, float z);
inline Quat euler(Vec3 angles) {
    return euler(angles.x, angles.y, angles.z);
}
/// The inverse of `euler`, each angle in [0, 360).
Vec3 eulerAngles(Quat rotation);
Quat turnAbout(Vec3 axis, float degrees);
/// Turns +z along `forward`; no rotation for a zero vector.
Quat facing(Vec3 forward, Vec3 up = worldUp);
/// The shortest rotation that lays one direction on another.
Quat turnBetween(Vec3 from, Vec3 to);
/// Both take the short way round and clamp `t`.
Quat sphericalBlend(Quat a, Quat b, float t);
Quat linearBlend(Quat a, Quat b, float t);

inline Pose poseAt(Vec3 position, float yaw = 0) {
    return {position, euler(0, yaw, 0)};
}

/// A critically damped spring that covers most of the way in `smoothTime`. Keep `velocity` between calls.
template <class T>
T dampedApproach(T current, T target, T& velocity, float smoothTime, float dt) {
    const float omega = 2 / glm::max(smoothTime, 1e-4f);
    const float decay = std::exp(-omega * dt);
    const T gap = current - target;
    const T pull = (velocity + gap * omega) * dt;
    velocity = (velocity - pull * omega) * decay;
    return target + (gap + pull) * decay;
}

inline float dampedApproachAngle(float current, float target, float& velocity, float smoothTime, float dt) {
    return dampedApproach(current, current + angleBetween(current, target), velocity, smoothTime, dt);
}

/// Smooth 2D gradient noise in [0, 1].
float perlinNoise(float x, float y);

} // namespace pantry
