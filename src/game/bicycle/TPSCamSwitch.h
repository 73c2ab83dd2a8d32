#pragma once

#include "engine/core/Object.h"

namespace pantry::TarvoScripts {

class BicycleCamera;
class BicycleStatus;

/// Points the chase camera at whoever the player is: the rider, the thrown rider, or someone standing by.
class TPSCamSwitch : public Component {
public:
    Ref<Object> cyclist;
    Ref<Object> externalCharacter; ///< May be absent.

    void onFirstFrame() override;
    void onLateFrame() override;

private:
    Ref<BicycleCamera> bicycleCamera;
    Ref<BicycleStatus> bicycleStatus;
};

} // namespace pantry::TarvoScripts
