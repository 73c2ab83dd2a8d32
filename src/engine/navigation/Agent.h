#pragma once

#include "engine/core/Component.h"

#include <optional>
#include <vector>

namespace pantry {

/// Walks its object round the scenery to a destination, turning it to face its way, and stops exactly there.
/// Agents do not avoid each other. One that should set off triggers needs a collider and a kinematic `Body`.
class Agent final : public Component {
public:
    /// Metres per second. Lowering it takes effect at once; near zero the agent does not turn either.
    float speed = 1.8f;
    float acceleration = 8;
    float turnSpeed = 420; ///< Degrees per second.
    /// The share of its speed that it may walk at, for something that holds it back, such as `MakesWay`. It keeps
    /// turning when held at 0.
    float allowedShare = 1;

    /// Walks there by way of each of `via` in turn, passing through it as through a corner of the path.
    void setDestination(Vec3 point, std::vector<Vec3> via = {});
    std::optional<Vec3> destination() const { return goal; }
    /// Of the points that it was to come by on its way, how many it has yet to pass.
    std::size_t viaLeft() const { return via.size(); }
    /// Along the path; 0 on arrival and with no destination.
    float remainingDistance() const;
    Vec3 velocity() const { return motion; }

    void onEnable() override;
    void onDisable() override;

private:
    friend class Navigation;

    void plan();
    void advance(float dt, std::uint32_t mapVersion);

    std::optional<Vec3> goal;
    std::vector<Vec3> ahead; ///< The corners still to pass, the next one last.
    std::vector<Vec3> via;   ///< The points still to come by, the next one first.
    /// Where each of those is among the corners ahead.
    std::vector<std::size_t> viaAt;
    Vec3 motion{};
    Vec3 leftAt{}; ///< Found anywhere else, it has been moved and needs a new path.
    float pace = 0;
    std::uint32_t plannedOn = 0;
};

} // namespace pantry
