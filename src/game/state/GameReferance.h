#pragma once

#include "engine/core/Object.h"

namespace pantry {

class BasicBehaviour;
class BoxHandler;
class CameraScript;
class DeliverOrder;
class OnScreenView;
class ShopController;
class ShopOpenClose;
class ThirdPersonOrbitCamBasic;
class TutorailMadeBykelm;
class VehicleEnterExit;

namespace TarvoScripts {
class BicycleCamera;
class BicycleController;
} // namespace TarvoScripts

/// The gameplay scene's address book.
class GameReferance : public Component {
public:
    static inline Ref<GameReferance> instance;

    // Set by the scene.
    Ref<TutorailMadeBykelm> tutorailMadeBykelm;
    Ref<CameraScript> FpsCameraScript;
    Ref<ShopController> shopController;
    Ref<VehicleEnterExit> vehicleEnterExit;
    Ref<Object> offScreenIndicator;
    Ref<BoxHandler> boxhandler; ///< The delivery crate.
    Ref<ShopOpenClose> shopOpenClose;
    Ref<OnScreenView> CashCounterView;

    // Whichever was enabled last.
    Ref<ThirdPersonOrbitCamBasic> thirdPersonOrbitCamBasic;
    Ref<BasicBehaviour> basicBehaviour;
    Ref<TarvoScripts::BicycleController> bicycleController;
    Ref<TarvoScripts::BicycleCamera> bicycleCamera;

    /// The house of the running delivery.
    Ref<DeliverOrder> deliverOrder;

    void onCreate() override {
        if (!instance)
            instance = this;
    }
};

} // namespace pantry
