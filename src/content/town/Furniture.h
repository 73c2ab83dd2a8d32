#pragma once

#include "content/town/Site.h"

/// What stands about in streets and gardens. Each is modelled at the origin, facing -z: move it with `Site::at`.
namespace pantry::town {

void streetLamp(Site& site);
/// Hangs on a wall that stands at z = 0.
void wallLantern(Site& site, Vec3 position);
void bench(Site& site);
void litterBin(Site& site);
void postBox(Site& site);
void hydrant(Site& site);
void cafeTable(Site& site, Color parasol);
void chalkboard(Site& site, std::string_view top, std::string_view bottom);
void crate(Site& site, Vec3 foot, float size, float yaw = 0);
void parkedCar(Site& site, Color paint);

/// Both bar the way too.
void picketFence(Site& site, Vec3 from, Vec3 to, Color color);
void gardenWall(Site& site, Vec3 from, Vec3 to, Color color, float height = 0.85f);

/// A sagging string of little flags.
void bunting(ModelBuilder& model, Vec3 from, Vec3 to, float sag, float flagSize);
/// The shop's emblem, a decal about 2 m wide: a bicycle with groceries in its basket.
Shape bicycleEmblem(ModelBuilder& model, Color line);

} // namespace pantry::town
