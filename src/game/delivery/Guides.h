#pragma once

#include "engine/core/Object.h"

// What shows a rider the way.
namespace pantry {

/// Keeps the direction arrow over the bicycle, however that leans or falls.
class OverheadArrow : public Component {
public:
    Ref<Object> bicycle;
    Ref<Object> model; ///< A child.
    float height = 2;
    /// Degrees by which the model is tipped towards the camera, which would otherwise see it edge on.
    float tilt = 40;
    float fullSizeAt = 4; ///< Metres from the camera. Nearer, it shrinks rather than fill the screen.

    void onLateFrame() override;
};

/// Shows the display's `ParkingImage` while the bicycle is near, and fills it as it comes nearer.
class ParkingGauge : public Component {
public:
    Ref<Object> bicycle;
    float emptyAt = 26, fullAt = 4; ///< Metres.

    void onFrame() override;
    void onDisable() override;
};

} // namespace pantry
