#pragma once

#include "content/models/ModelBuilder.h"
#include "content/scenes/TownPlan.h"
#include "engine/core/Random.h"

#include <deque>
#include <string>

namespace pantry::town {

using townPlan::Spot;

/// A box that nothing passes through.
struct Solid {
    Spot middle;
    Vec3 size;
    bool isUnseen = false;        ///< Cameras do pass through what cannot be seen.
    bool isRound = false;         ///< Upright and round, as wide as `size.x`, so that whatever meets it glances off.
    bool stopsOnlyRiders = false; ///< People walk through it, and no cast sees it.
    bool stopsOnlyPeople = false; ///< Things fall through it, and no cast sees it.
    bool isGlass = false;         ///< Nothing passes it, but a tap or a look goes on to what is seen behind it.
};

/// A part that never rests. It runs through its frames or, if it has only one, turns about its z.
struct Mover {
    Spot spot;
    std::vector<MeshPtr> frames;
    float period; ///< Seconds.
};

/// What lights its surroundings at night.
struct Lamp {
    Vec3 foot;
    float reach;
};

/// One piece of the town, such as a house in its garden, while it is being modelled.
/// Fronts face -z, as decals do, so a building is described as it is seen from the street.
struct Site {
    explicit Site(std::string name, std::uint64_t seed) : name(std::move(name)), random(seed) {}

    std::string name;
    Random random;
    ModelBuilder ground;     ///< Casts no shadow.
    ModelBuilder body;       ///< Seen from anywhere.
    ModelBuilder detail;     ///< Too small to be missed from across the town.
    ModelBuilder glints;     ///< See-through and unlit: glass, and lights that are on.
    ModelBuilder lightPools; ///< See-through, and only there at night.
    ModelBuilder shade;      ///< See-through: the soft dark where things meet the ground.
    std::vector<Solid> solids;
    std::vector<Lamp> lamps;
    std::vector<Mover> movers;

    /// Moves all that `describe` adds to a spot.
    void at(const Spot& spot, const std::function<void()>& describe);
    void at(Vec3 position, const std::function<void()>& describe) { at(Spot{position}, describe); }

    void block(Vec3 corner, Vec3 opposite);
    /// The same, of glass.
    void pane(Vec3 corner, Vec3 opposite);
    /// A round block standing on the ground, such as a lamp post or a pot.
    void post(Vec3 foot, float radius, float height);
    /// Over a post, unseen, up to this height: what nobody should climb on, as a pot of leaves.
    void keepPeopleOff(Vec3 foot, float radius, float height);
    /// An opening that people go through and the bicycle does not: one too narrow to turn round in, say.
    void keepRidersOut(Vec3 from, Vec3 to, float height);
    /// A wall along a fence or a hedge of that height. It goes on unseen, too high to jump.
    void bar(Vec3 from, Vec3 to, float height, float thickness = 0.5f);
    /// Darkens the ground round a rectangle centred on `middle`, fading out over `spread` metres.
    void contactShadow(Vec3 middle, Vec2 size, float spread, float strength = 0.28f);
    /// Darkens the ground under a tree or a parasol.
    void roundShadow(Vec3 middle, float radius);
    /// Lamplight on the ground, and on what stands there.
    void pool(Vec3 middle, Vec2 radii, float strength = 0.4f);
    /// A patch of ground, between two (x, z) corners.
    Shape pave(Vec2 low, Vec2 high, Color color, float y = 0);
    /// The same in slabs, each a slightly different shade.
    Shape paveInSlabs(Vec2 low, Vec2 high, float slabSize, Color color);
    /// A little lighter or darker, at random.
    Color weathered(Color color, float amount = 0.05f);
};

/// All the sites of the town. Each has its own dice, so changing one leaves the others as they were.
class Sites {
public:
    Site& add(std::string name) { return list.emplace_back(std::move(name), list.size() + 1); }

    std::deque<Site> list;
};

/// Grass lies just under the paving, and the road a low kerb under that. All of them are walked on at y = 0.
inline constexpr float grassLevel = -0.015f, roadLevel = -0.04f;

void addStreet(Sites& sites);
void addShopFront(Sites& sites);
void addShopInterior(Sites& sites);
void dressShop(Site& interior);
void addHighStreet(Sites& sites);
void addHouses(Sites& sites);
void addPark(Sites& sites);
void addWarehouse(Sites& sites);
void addCountryside(Sites& sites);

} // namespace pantry::town
