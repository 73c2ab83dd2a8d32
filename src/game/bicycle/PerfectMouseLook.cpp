/*
 * Turns smoothed drags into a rotation measured from `targetDirection`. With `autoRotate`, a
 * settled drag makes the object's present rotation the new start, so the next one begins without a
 * jump.
 */
#include "game/bicycle/PerfectMouseLook.h"

#include "engine/input/Input.h"

namespace pantry::TarvoScripts {

void PerfectMouseLook::onLateFrame() {
    const Vec2 drag = Vec2(input().axis("Mouse X"), input().axis("Mouse Y")) * sensitivity * smoothing;
    // With the default settings a one-frame drag of 1 adds 2, then 1.33, then 0.89, and 6 in all.
    for (int axis = 0; axis < 2; ++axis)
        _smoothMouse[axis] = blend(_smoothMouse[axis], drag[axis], 1 / smoothing[axis]);
    _mouseAbsolute += _smoothMouse;

    movement = !autoRotate || glm::dot(_smoothMouse, _smoothMouse) >= 1e-10f;
    if (!movement) {
        targetDirection = eulerAngles(object().localRotation());
        _mouseAbsolute = {};
        return;
    }

    for (int axis = 0; axis < 2; ++axis)
        if (const float half = clampInDegrees[axis] / 2; half < 180)
            _mouseAbsolute[axis] = glm::clamp(_mouseAbsolute[axis], -half, half);
    object().setLocalRotation(euler(targetDirection.x - _mouseAbsolute.y, targetDirection.y + _mouseAbsolute.x, 0));
}

} // namespace pantry::TarvoScripts
