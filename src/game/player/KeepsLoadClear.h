#pragma once

#include "engine/core/Object.h"
#include "engine/physics/Physics.h"

namespace pantry {

/// Draws a carrier's figure back by as much as its load would reach into a wall or a shelf. The body stays where it is.
class KeepsLoadClear final : public Component {
public:
    /// `reach` is from the body's axis to the far side of the load.
    KeepsLoadClear(Object& holdPoint, float reach) : holdPoint(holdPoint), reach(reach) {}

    void onFrame() override;

private:
    /// In the space of the object's parent.
    Vec3 wantedShift() const;
    /// A boxed load is drawn back, or back and aside, along the view or level, until no part of it lies inside scenery:
    /// a corner that meets a shelf at a slant is missed by a cast straight ahead, and would need too long a step back.
    Vec3 shiftOutOfScenery(const BoxCollider& box) const;
    /// As much as a round load at the height of the hands would reach into what lies straight ahead.
    Vec3 shiftAhead() const;

    Ref<Object> holdPoint;
    float reach;
    Vec3 shift{};
};

} // namespace pantry
