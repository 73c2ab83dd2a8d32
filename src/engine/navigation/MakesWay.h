#pragma once

#include "engine/core/Listed.h"
#include "engine/core/Object.h"

namespace pantry {

class Agent;

/// Something that walkers go round.
class InTheWay final : public Listed<InTheWay> {
public:
    explicit InTheWay(float radius, float highest = 0.65f) : radius(radius), highest(highest) {}

    float radius;
    float highest; ///< Higher off the ground it is in nobody's way: a box that is being carried, say.
};

/// Steps an agent's figure aside for whatever is in its way. The agent keeps to its path, so nobody ever jams.
class MakesWay final : public Component {
public:
    MakesWay(Agent& agent, Object& figure);

    void onLateFrame() override;

private:
    /// Both in the agent's space.
    Vec3 wantedOffset() const;
    Vec3 shortOfWalls(Vec3 wanted) const;

    void absorbSuddenTurn();

    Ref<Agent> agent;
    Ref<Object> figure;
    Vec3 offset{};
    float veer = 0; ///< Degrees.
    float lastYaw;
};

} // namespace pantry
