#pragma once

#include "content/town/Site.h"

namespace pantry::town {

enum class Tree { Round, Blossom, Autumn, Apple, Pine, Poplar };

void plantTree(Site& site, Tree kind, Vec3 foot, float scale = 1);
/// A third of the triangles, for woods and hills that nobody walks in.
void plantDistantTree(Site& site, Vec3 foot, float scale);
void plantBush(Site& site, Vec3 foot, float radius);
/// Bars the way too.
void plantHedge(Site& site, Vec3 from, Vec3 to, float height = 1.2f);
/// A clump of leaves with a few blooms, about 0.5 m across.
void plantFlowers(Site& site, Vec3 foot, Color bloom);
/// Tufts of long grass and daisies, between two (x, z) corners of a lawn.
void sowDaisies(Site& site, Vec2 low, Vec2 high, int count);
void plantFlowerBed(Site& site, Vec3 from, Vec3 to, Color bloom);
/// A clipped ball in a tub.
void placeTopiary(Site& site, Vec3 foot);
/// Metres from a house plant's stem that its lowest, longest leaves reach, at about a person's waist.
inline constexpr float housePlantReach = 0.55f;
/// Long leaves in a pot, 1.6 m high at a scale of 1.
Shape housePlant(ModelBuilder& model, Color pot);

} // namespace pantry::town
