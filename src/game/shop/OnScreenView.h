#pragma once

#include "engine/core/Object.h"

namespace pantry {

class Button;

/// A station, the counter or a computer, with a camera of its own that flies in and back. Its object has an
/// `OutlineHandler` and the `Collider` that the player aims at.
class OnScreenView : public Component {
public:
    /// The first station to start.
    static inline Ref<OnScreenView> instance;
    /// From the start of the flight in to the end of the flight back.
    static inline Ref<OnScreenView> inUse;

    Ref<Button> btn;
    Ref<Object> Particals; ///< Draws the eye while the player looks elsewhere. May be empty.
    Ref<Object> ScreenCamera;
    Ref<Object> MainCanvas;
    Ref<Object> DestinationPoint;
    Ref<Object> MonitorZoomPoint;
    bool isComputer = false;
    bool isWarehouse = false;

    // How the player stands and looks on leaving the counter.
    Ref<Object> PlayerDes;
    Ref<Object> CheckoutCamDes;
    Vec3 lastDirection{};

    bool isView = false;

    void OnBuyerScreen();
    void OnLeave();
    void ShowMsgShopOpen();
    void ShowMonitorZoom(bool zoomed);

    void onFirstFrame() override;

private:
    void standBehindCounter();
    void flyTo(const Object& place, Action onArrival = {});
    void onArrived();
    void onReturned();

    Ref<Object> Campos; ///< The camera that the view goes back to.
};

} // namespace pantry
