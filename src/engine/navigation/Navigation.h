#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Service.h"
#include "engine/core/System.h"

#include <array>
#include <memory>
#include <vector>

namespace pantry {

class Agent;
class NavigationMesh;

/// Each way of getting about has a map of its own. That of `Anywhere` leads those who have strayed back to theirs.
enum class Travel { OnFoot, ByRoad, Anywhere };

/// A rectangle of level ground, as (x, z).
struct GroundPatch {
    Vec2 low{};
    Vec2 high{};
};

/// Where one may go: the patches, less the solid scenery that stands on them.
struct NavigationArea {
    /// Patches that touch or overlap join up. Baking takes about 10 ms for every 40,000 cells of them.
    std::vector<GroundPatch> patches;
    float cellSize = 0.1f;
    /// How far paths keep from scenery and from the area's edge. Nearly half a road's width keeps them to its middle.
    float clearance = 0.3f;
};

struct Route {
    /// From the very start to the very goal, both included, even where they lie off the map.
    std::vector<Vec3> corners;
    /// False if the map does not join the two, and the last leg goes through whatever is in the way.
    bool complete = true;

    float length() const;
};

/// Finds paths over level ground and moves the agents. A map is baked when it is first asked for, and again when
/// the scenery on it has changed.
class Navigation final : public System, public Service<Navigation> {
public:
    Navigation();
    ~Navigation() override;

    /// Until a map has an area, its paths are straight lines.
    void setArea(Travel travel, NavigationArea area);
    Route findPath(Vec3 from, Vec3 to, Travel travel = Travel::OnFoot);
    /// A route from off its map starts with a straight leg. This bends that leg round any scenery in its way.
    void skirtScenery(Route& route);
    /// The nearest place that paths may pass through.
    Vec3 nearestPoint(Vec3 point, Travel travel = Travel::OnFoot);

    void animate() override;

private:
    friend class Agent;

    NavigationMesh* freshMesh(Travel travel);

    std::array<std::unique_ptr<NavigationMesh>, 3> meshes;
    std::vector<Agent*> agents;
};

inline Navigation& navigation() {
    return Navigation::current();
}

} // namespace pantry
