#pragma once

#include "game/bicycle/BicycleController.h"

namespace pantry::TarvoScripts {

/// Turns the wheel joints into springs, or locks them, and moves the parts that show it. Any object may be absent.
class SuspensionManager : public Component {
public:
    bool enable = false;
    Ref<Object> fSuspension; ///< Its joint slides along y.
    Ref<Object> rSuspension; ///< Its joint swings about x.
    float frontSpring = 0, frontDamper = 0;
    float rearSpring = 0, rearDamper = 0;
    Ref<Object> chain;
    Ref<Object> frontSuspensionMesh;
    Ref<Object> spring;

    void onFirstFrame() override;
    void onFrame() override;

private:
    Ref<BicycleController> bicycleController;
    Vec3 initialSpringScale{1};
};

} // namespace pantry::TarvoScripts
