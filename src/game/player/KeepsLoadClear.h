#pragma once

#include "engine/core/Object.h"
#include "engine/physics/Physics.h"

namespace pantry {

class Body;

/// Draws a carrier's figure back by as much as its load would reach into a wall or a shelf. Drawn back further than
/// `give`, the load holds the carrier's body back too, as a box held against a shelf would: in the eyes' own view, a
/// load drawn all the way in would fill the picture.
class KeepsLoadClear final : public Component {
public:
    /// `reach` is from the body's axis to the far side of the load; `give`, how far the load may be drawn in before it
    /// holds the body back.
    KeepsLoadClear(Object& holdPoint, float reach, float give) : holdPoint(holdPoint), reach(reach), give(give) {}

    void onEnable() override;
    void onFrame() override;

private:
    /// In the space of the object's parent.
    Vec3 wantedShift() const;
    /// Undoes as much of the body's walk into what the load is drawn in from, by `wanted`, as goes beyond its give,
    /// unless something stands behind it. False if it stays where it is.
    bool holdBack(Vec3 wanted);
    /// A boxed load is drawn back, or back and aside, along the view or level, until no part of it lies inside scenery:
    /// a corner that meets a shelf at a slant is missed by a cast straight ahead, and would need too long a step back.
    Vec3 shiftOutOfScenery(const BoxCollider& box) const;
    /// As much as a round load at the height of the hands would reach into what lies straight ahead.
    Vec3 shiftAhead() const;

    Ref<Object> holdPoint;
    float reach;
    float give;
    Ref<Body> carrier;
    Vec3 shift{};
};

} // namespace pantry
