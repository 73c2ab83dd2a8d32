#pragma once

#include "engine/core/Object.h"
#include "engine/physics/Physics.h"

namespace pantry {

/// Draws a carrier's figure back by as much as its load would reach into a wall or a shelf. The body stays where it is.
class KeepsLoadClear final : public Component {
public:
    /// `reach` is from the body's axis to the far side of the load.
    KeepsLoadClear(Object& holdPoint, float reach) : holdPoint(holdPoint), reach(reach) {}

    void onFrame() override {
        constexpr float metresPerSecond = 4;
        const float wanted = holdPoint->children().empty() ? 0 : overlap();
        if (wanted == drawnBack)
            return;
        drawnBack = moveTowards(drawnBack, wanted, metresPerSecond * frameTime());
        object().setLocalPosition(-worldForward * drawnBack);
    }

private:
    float overlap() const {
        constexpr float radius = 0.24f;
        const Object& carrier = *object().parent();
        const Ray ahead{level(carrier.position()) + worldUp * std::max(holdPoint->position().y, 2 * radius),
                        normalizedOrZero(level(carrier.forward()))};
        const auto wall =
            physics().sphereCast(ahead, radius, reach - radius, {.layers = defaultLayer, .hitBodies = false});
        return wall ? reach - radius - wall->distance : 0;
    }

    Ref<Object> holdPoint;
    float reach;
    float drawnBack = 0;
};

} // namespace pantry
