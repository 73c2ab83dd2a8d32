/*
 * Works out, for one eye position, the sun, the haze and the two nearest rooms from what is
 * running in the scene, with a default sun when none is.
 */
#include "engine/render/gl/Lighting.h"

#include "engine/core/Object.h"

namespace pantry::gl {
namespace {

std::array<Bounds, 2> nearestRooms(Vec3 eye) {
    const Bounds nowhere{{0, -1e4f, 0}, {0, -1e4f, 0}};
    // Starting with two placeholders means the list holds at least two entries, so both reads
    // after the sort are valid.
    std::vector<Bounds> rooms{nowhere, nowhere};
    for (const LitRoom* room : LitRoom::allRunning())
        rooms.push_back({room->object().position() - room->size / 2.0f, room->object().position() + room->size / 2.0f});
    std::ranges::sort(rooms, {}, [&](const Bounds& room) { return room.distanceTo(eye); });
    return {rooms[0], rooms[1]};
}

} // namespace

Lighting::Lighting(Vec3 eye, float range) : eye(eye), rooms(nearestRooms(eye)) {
    const Sun plainSun;
    const bool hasSun = !Sun::allRunning().empty();
    const Sun& sun = hasSun ? *Sun::allRunning().front() : plainSun;
    toSun = hasSun ? -sun.object().forward() : -(euler(50, 35, 0) * worldForward);
    sunColor = sun.color;
    skyLight = sun.skyLight;
    groundLight = sun.groundLight;

    const Atmosphere& air = atmosphere();
    fogColor = air.sky.horizon;
    fogEnd = air.fog ? glm::min(air.fogEnd, range) : range;
    // Haze starts no later than halfway to its end: a start of 40 with an end of 60 becomes 30.
    fogStart = air.fog ? glm::min(air.fogStart, fogEnd / 2) : range * 0.25f;
}

} // namespace pantry::gl
