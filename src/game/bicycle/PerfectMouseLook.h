#pragma once

#include "engine/core/Object.h"

namespace pantry::TarvoScripts {

/// Turns its object by drags on the look area.
class PerfectMouseLook : public Component {
public:
    Vec2 clampInDegrees{360, 180}; ///< The whole range sideways, and up and down; 360 is no limit.
    Vec2 sensitivity{2, 2};
    Vec2 smoothing{3, 3};    ///< 1 is none.
    Vec2 targetDirection{};  ///< The pitch and heading that the drag began from.
    bool movement = false;   ///< A drag has the view.
    bool autoRotate = false; ///< Lets go of the view when the drag stops.

    void onFirstFrame() override { targetDirection = eulerAngles(object().localRotation()); }
    void onLateFrame() override;

private:
    Vec2 _mouseAbsolute{};
    Vec2 _smoothMouse{};
};

} // namespace pantry::TarvoScripts
