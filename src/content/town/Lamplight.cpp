/*
 * Gathers the lamps' light on a flat grid of cells over the town, then lights models by what the
 * grid holds beneath them. A site's lamps must be in place before the constructor runs, and its
 * shapes before `shineOn`, since each works on what is there at that moment.
 */
#include "content/town/Lamplight.h"

namespace pantry::town {

using townPlan::bounds;

namespace {

constexpr float cellSize = 0.5f, brightest = 0.62f;
/// The light fades out between these heights.
constexpr float fullHeight = 2.5f, topHeight = 7;
constexpr int columns = int(bounds.size(0).x / cellSize), rows = int(bounds.size(0).z / cellSize);

glm::ivec2 cellOf(Vec3 point) {
    // Rounding down, not towards zero, puts a point just outside the low edge in cell -1, which
    // `isOnMap` turns away.
    return glm::floor((Vec2{point.x, point.z} - bounds.low) / cellSize);
}

bool isOnMap(glm::ivec2 cell) {
    return cell.x >= 0 && cell.x < columns && cell.y >= 0 && cell.y < rows;
}

} // namespace

Lamplight::Lamplight(const Sites& sites) : cells(columns * rows) {
    for (const Site& site : sites.list)
        for (const Lamp& lamp : site.lamps)
            add(lamp);
}

void Lamplight::add(const Lamp& lamp) {
    const int reach = int(lamp.reach / cellSize);
    for (int z = -reach; z <= reach; ++z)
        for (int x = -reach; x <= reach; ++x)
            if (const glm::ivec2 cell = cellOf(lamp.foot) + glm::ivec2{x, z}; isOnMap(cell)) {
                float& light = cells[cell.y * columns + cell.x];
                // Takes a share of the darkness that is left, so overlapping lamps never pass 1:
                // two of 0.5 give 0.75.
                light += (1 - light) * (1 - glm::smoothstep(0.f, float(reach), glm::length(Vec2{x, z})));
            }
}

float Lamplight::at(Vec3 point) const {
    const glm::ivec2 cell = cellOf(point);
    const float fade = 1 - glm::smoothstep(fullHeight, topHeight, point.y);
    return isOnMap(cell) ? cells[cell.y * columns + cell.x] * fade : 0;
}

void Lamplight::shineOn(Site& site) const {
    const auto lightAt = [&](Vec3 point) { return at(point) * brightest; };
    for (ModelBuilder* layer : {&site.ground, &site.body, &site.detail})
        layer->all().evenlyLit(lightAt);
}

} // namespace pantry::town
