#pragma once

#include "engine/core/Math.h"

/// Where things stand on the shop floor.
namespace pantry::shopPlan {

/// A place on the floor. At yaw 0 a fixture has its back to +z and shows its front to the street.
struct Spot {
    Vec3 position;
    float yaw = 0;

    Pose pose() const { return poseAt(position, yaw); }
    /// The point of the floor this far out from it, on the side of its front.
    Vec3 inFront(float metres) const { return position - euler(0, yaw, 0) * worldForward * metres; }
};

// Shelves are placed by the middle of their backs. Each is 2.1 m wide, under 1 m deep and under 2.7 m high.

/// It stands free, facing the door, and is the one that a new player stocks first.
inline constexpr Spot pantryShelf{{-2, 0, 6.7f}};
inline constexpr Spot groceryShelf{{-3.6f, 0, 10.65f}};
inline constexpr Spot boughtShelf{{-1.3f, 0, 10.65f}};
inline constexpr Spot fridge{{1, 0, 10.65f}};
inline constexpr Spot householdShelf{{3.3f, 0, 10.65f}};
inline constexpr Spot fruitRack{{-6.45f, 0, 4}, 270};
inline constexpr Spot vegetableRack{{-6.45f, 0, 6.3f}, 270};
inline constexpr Spot boughtRack{{-6.45f, 0, 8.6f}, 270};

/// Tight in its corner, so that neither a box nor the player can get behind it.
inline constexpr Spot bin{{-5.88f, 0, 0.85f}, 225};
inline constexpr Spot doorSign{{-3.95f, 0, 0.85f}, 200};
inline constexpr Spot computerDesk{{6, 0, 8.5f}, 90};

// The checkout

/// The middle of the counter. The cashier stands in front of it, and it runs on to the east wall.
inline constexpr Spot counter{{4, 0, 4.5f}, 180};
/// The queue curls away from the counter, clear of the ways to it from the shelves and from it to the door.
/// Each stands facing the back of the one ahead, further off than a basket and a cross wave of the arm reach.
inline constexpr Spot lanes[] = {
    {{4.4f, 0, 3.74f}, 0}, {{5.25f, 0, 2.95f}, 313}, {{5.75f, 0, 1.95f}, 333}, {{5.1f, 0, 1.1f}, 37},
    {{4.0f, 0, 1.1f}, 90}, {{2.9f, 0, 1.1f}, 90},    {{1.8f, 0, 1.1f}, 90},
};
inline constexpr Spot restoredShoppers{{0.4f, 0, 2.4f}, 90};

} // namespace pantry::shopPlan
