#pragma once

#include "engine/core/Object.h"

// A second way to act by tapping, for a scene with a sensor that names what the pointer is over. The shop does not
// use it: there `RaycastController` answers taps, and one tap does one thing.
namespace pantry {

class Camera;

/// Keeps the action of what the pointer is over ready in `GameEvents::performer`.
class RaycastDataHolder : public Component {
public:
    void ObjectRef(std::string_view name, Ref<Object> target);

    void onDisable() override;
};

/// Runs that action when a tap hits anything.
class RaycastDetector : public Component {
public:
    float raycastDistance = 5;
    Ref<Object> raycastOrigin; ///< It works only while this is set.
    LayerMask layerMask = allLayers;
    Ref<Camera> mainCamera;

    void RaycastToMousePosition(Vec2 screenPosition);

    void onFrame() override;
};

} // namespace pantry
