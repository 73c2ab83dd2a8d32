#pragma once

#include "engine/core/Layer.h"
#include "engine/core/Math.h"

#include <array>
#include <string_view>

/// Where things are in the town. One level street runs round it in a loop; the shop is on its south side.
namespace pantry::townPlan {

/// A place on the ground and the way that someone there faces.
struct Spot {
    Vec3 position{};
    float yaw = 0;

    Pose pose() const { return poseAt(position, yaw); }
    /// Another spot, given as seen from this one.
    Spot offset(Vec3 by, float turn = 0) const { return {position + euler(0, yaw, 0) * by, wrapDegrees(yaw + turn)}; }
};

/// A rectangle of ground, as (x, z).
struct Area {
    Vec2 low{}, high{};

    constexpr Vec3 center(float y = 0) const { return {(low.x + high.x) / 2, y, (low.y + high.y) / 2}; }
    constexpr Vec3 size(float height) const { return {high.x - low.x, height, high.y - low.y}; }
    constexpr bool contains(Vec3 p) const { return p.x >= low.x && p.x <= high.x && p.z >= low.y && p.z <= high.y; }
};

// The street

/// The middle of the road follows this rectangle, with rounded corners.
inline constexpr Area loop{{-50, -7.5f}, {50, 52.5f}};
inline constexpr float cornerRadius = 14;
/// From the middle of the road to each kerb, and to the back of the inner and the outer pavement.
inline constexpr float toKerb = 3.5f, toInnerEdge = 7.5f, toOuterEdge = 6.5f;
/// Nobody gets outside this.
inline constexpr Area bounds{{-66, -38}, {66, 68}};

/// The delivery bicycle's bodies and the thrown rider's are on it, and what stops only riders stops this layer alone.
inline LayerMask ridersLayer() {
    return layerNamed("Bicycle");
}

/// The bodies of the player's characters are on it, and what stops only people stops this layer alone.
inline LayerMask peopleLayer() {
    return layerNamed("Ignore");
}

// The shop

inline constexpr Area shopFloor{{-6.5f, 0.2f}, {6.5f, 10.7f}};
inline constexpr float shopCeiling = 4.2f, wallThickness = 0.2f;
inline constexpr float doorwayWest = -3.2f, doorwayEast = -0.8f, doorwayHeight = 3;

inline constexpr Spot playerStart{{-2, 0, -3.5f}, 4};
/// Angled towards the road, so that a rider who only pedals rolls out on to it. Its bay lies between the kerb and
/// the footway, so that the shoppers walking to the door pass beside the bicycle, not through it.
inline constexpr Spot bicycleSpot{{-9, 0, -3.2f}, 258};

// Parcels

/// The truck comes round the east corner in the near lane, stops, and leaves round the west corner.
inline constexpr Spot truckStop{{4, 0, -5.8f}, 270};
inline constexpr std::array<Vec3, 7> truckWayIn{{{48.3f, 0, 12},
                                                 {48.3f, 0, 6.5f},
                                                 {46.65f, 0, 0.35f},
                                                 {42.15f, 0, -4.15f},
                                                 {36, 0, -5.8f},
                                                 {28, 0, -5.8f},
                                                 truckStop.position}};
inline constexpr std::array<Vec3, 7> truckWayOut{{truckStop.position,
                                                  {-28, 0, -5.8f},
                                                  {-36, 0, -5.8f},
                                                  {-42.15f, 0, -4.15f},
                                                  {-46.65f, 0, 0.35f},
                                                  {-48.3f, 0, 6.5f},
                                                  {-48.3f, 0, 12}}};
/// At the side hatch of the stopped truck.
inline constexpr Vec3 unloadingPoint{4.6f, 1, -4.2f};
/// Out from under the shop's awning, which would otherwise crowd the camera of someone looking down at a box.
inline constexpr std::array<Vec3, 6> dropPoints{
    {{0.8f, 0, -1.7f}, {1.65f, 0, -1.7f}, {2.5f, 0, -1.7f}, {3.35f, 0, -1.7f}, {4.2f, 0, -1.7f}, {5.05f, 0, -1.7f}}};

// Shoppers

/// Two passages between the buildings, out of sight of the shop.
inline constexpr std::array<Area, 2> alleys{{{{-29.5f, 0}, {-26.5f, 6}}, {{26.5f, 0}, {29.5f, 6}}}};
inline constexpr std::array<Spot, 2> shopperSpawns{{{{-27.4f, 0, 2.5f}, 180}, {{27.4f, 0, 2.5f}, 180}}};
inline constexpr std::array<Vec3, 2> shopperExits{{{-28.7f, 0, 4}, {28.7f, 0, 4}}};
/// The line along the near pavement that is clear of street furniture and parcels.
inline constexpr float footwayZ = -2.4f;

// Across the street

inline constexpr Area park{{-9, -34}, {15, -14}};
/// Its north wall has a wide, open door.
inline constexpr Area warehouseFloor{{19, -28}, {33, -18}};
inline constexpr float warehouseCeiling = 5;
inline constexpr Area warehouseYard{{15, -18}, {36, -14}};
/// The desk faces the door: its user stands to the north of it. The floor is clear for 3 m all round.
inline constexpr Spot warehouseComputer{{26, 0, -24}, 0};

// The houses that order deliveries

struct Home {
    std::string_view name;
    /// The garden gate, at the back of the pavement, facing the house.
    Spot gate;
    float rideLength; ///< Metres by road from the bicycle spot.

    /// On the road before the gate, facing the house. The street runs along its x, from z = -8.5 to 5.
    Spot arrival() const { return gate.offset({0, 0, -5}); }
    /// In the near lane, facing the shorter way back to the shop.
    Spot parkedBicycle() const { return gate.offset({-3.4f, 0, -3.7f}, gate.position.x < 0 ? 270 : 90); }
    /// Where the recipient waits, just inside the gate.
    Spot waiting() const { return gate.offset({0, 0, 0.6f}, 180); }
    /// The two face each other on the pavement, 1.2 m apart.
    Spot recipient() const { return gate.offset({0, 0, -0.6f}, 180); }
    Spot courier() const { return gate.offset({0, 0, -1.8f}); }
    /// Sees both from the side, with the house behind them.
    Pose camera() const {
        const Vec3 eye = gate.offset({3.6f, 1.7f, -2.9f}).position;
        return {eye, facing(gate.offset({-0.2f, 1.15f, -1.25f}).position - eye)};
    }
    Spot doorstep() const { return gate.offset({0, 0, 5.2f}, 180); }
    /// Up the garden path and in at the open door, ending out of sight.
    std::array<Vec3, 3> walkOff() const {
        return {recipient().position, doorstep().position, gate.offset({0, 0, 9.5f}).position};
    }
};

inline constexpr std::array<Home, 5> homes{{
    {"Rose Cottage", {{-56.5f, 0, 30.5f}, 270}, 74},
    {"Blue Gables", {{56.5f, 0, 14.5f}, 90}, 74},
    {"Sunny Villa", {{-27, 0, 59}, 0}, 113},
    {"Turret House", {{27, 0, 59}, 0}, 129},
    {"Pine Lodge", {{-9, 0, 59}, 0}, 131},
}};

} // namespace pantry::townPlan
