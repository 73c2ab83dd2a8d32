/*
 * Moves the view between the player and a station. OnBuyerScreen claims the station, hides the
 * character with its camera and flies ScreenCamera in; onArrived then shows the controls. OnLeave
 * takes the controls away and flies back, and onReturned gives the view back to the player. isView
 * ends when leaving starts, but the shared inUse is held until the flight back is over, so no
 * other station can open in between.
 */
#include "game/shop/OnScreenView.h"

#include "engine/core/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/hud/GameplayUI.h"
#include "game/hud/ShowMsgHandler.h"
#include "game/player/BasicBehaviour.h"
#include "game/player/CameraScript.h"
#include "game/player/ThirdPersonOrbitCamBasic.h"
#include "game/services/AnalyticsManager.h"
#include "game/shop/OutlineHandler.h"
#include "game/shop/ShopOpenClose.h"
#include "game/sound/SoundHandler.h"
#include "game/state/GameManager.h"
#include "game/state/SaveSystem.h"

namespace pantry {
namespace {

constexpr float flightSeconds = 1;

BasicBehaviour& walker() {
    return GameManager::Instance->character().get<BasicBehaviour>();
}

// Looked up anew on each call, because the answer changes with the control mode and the selected
// character.
Object& playerCamera() {
    return walker().switchControl == SwitchControl::Fps ? *walker().playerCamera
                                                        : *GameManager::Instance->Cameras.at(selectedCharacter());
}

} // namespace

void OnScreenView::onFirstFrame() {
    if (!instance)
        instance = this;
    // Whether the shop is open is checked when the delay ends, not now.
    after(4, &OnScreenView::ShowMsgShopOpen);
}

void OnScreenView::ShowMsgShopOpen() {
    if (!isComputer && !ShopOpenClose::isOpen)
        refreshObjective();
}

void OnScreenView::OnBuyerScreen() {
    if (inUse)
        return;
    inUse = this;
    isView = true;
    logInfo("is view is getting true");
    playEffect(SoundClips::Button);
    GameManager::Instance->RaycastDot->setEnabled(false);
    OutlineHandler::of(*this).Hide();

    btn->onClick.listen(*this, &OnScreenView::OnLeave);
    btn->hide();
    hud().btn_Leave->onClick.listen(*this, &OnScreenView::OnLeave);
    hud().btn_Pick->hide();

    // Has to happen before standBehindCounter, which moves the player's camera: the flight must
    // start from what the player was just seeing.
    ScreenCamera->placeAt(playerCamera());
    playerCamera().hide();
    if (!isComputer)
        standBehindCounter();
    GameManager::Instance->character().hide();
    ScreenCamera->show();
    flyTo(*DestinationPoint, {*this, &OnScreenView::onArrived});

    MainCanvas->hide();
    GameManager::Instance->PopmsgTXt->hide(); // Toasts are about the shop floor, and lie where a station has controls.
    logInfo("BuyScreen Active");
    ShowMsgShopOpen();
}

// Moves the player while the view is elsewhere, so that the flight back ends at the counter and
// not where the player stood before.
void OnScreenView::standBehindCounter() {
    GameManager::Instance->character().placeAt(*PlayerDes);
    walker().SetLastDirection(lastDirection);

    Object& camera = playerCamera();
    if (walker().switchControl == SwitchControl::Fps) {
        CameraScript& eyes = camera.get<CameraScript>();
        eyes.h = 162;
        eyes.v = 10;
        // Both rotations and the camera itself get the same turn, 10 degrees of pitch and 162 of
        // yaw, so that none still holds the earlier look.
        eyes.newRotation = eyes.smoothRotation = euler(eyes.v, eyes.h, 0);
        camera.setRotation(eyes.smoothRotation);
    } else {
        camera.placeAt(*CheckoutCamDes);
        camera.get<ThirdPersonOrbitCamBasic>().angleH = -192;
        camera.get<ThirdPersonOrbitCamBasic>().angleV = -14;
    }
}

void OnScreenView::onArrived() {
    if (isComputer) {
        hud().Computer_UI->hide(); // The cash button may have opened it during the flight, with no way to leave.
        hud().Computer_UI->show();
        hud().OnShopPanelSelect(GameplayUI::productTab);
    } else {
        hud().CounterLeave->onClick.listen(*this, &OnScreenView::OnLeave);
        hud().CounterLeave->show();
    }
    reportEvent("beta_Warehouse_check_in");
}

void OnScreenView::OnLeave() {
    // Several buttons lead here, so a second press finds isView already false and does nothing.
    if (!std::exchange(isView, false))
        return;
    GameManager::Instance->RaycastDot->setEnabled(true);

    btn->onClick.clear();
    // Only this station's listener is taken off btn_Leave, while btn and CounterLeave lose all of
    // theirs.
    hud().btn_Leave->onClick.forget(*this);
    hud().CounterLeave->onClick.clear();
    hud().CounterLeave->hide();
    hud().Computer_UI->hide();

    // Kept for onReturned, so that the camera shown is the one flown to, even if the mode changes
    // during the flight.
    Campos = playerCamera();
    flyTo(*Campos, {*this, &OnScreenView::onReturned});
}

void OnScreenView::onReturned() {
    inUse = nullptr;
    Campos->show();
    ScreenCamera->hide();
    MainCanvas->show();
    GameManager::Instance->character().show();
}

// These flights carry no action, so zooming does not run onArrived again.
void OnScreenView::ShowMonitorZoom(bool zoomed) {
    // Not during a flight, whose arrival this would cancel.
    if (isView && (hud().Computer_UI->isShown() || hud().CounterLeave->isShown()))
        flyTo(zoomed ? *MonitorZoomPoint : *DestinationPoint);
}

void OnScreenView::flyTo(const Object& place, Action onArrival) {
    // Also drops the action of a flight under way: leaving during the flight in means that
    // onArrived does not bring up the controls.
    tween::stopAll(*ScreenCamera);
    tween::move(*ScreenCamera, place.position(), flightSeconds);
    // The move and the turn take equally long, so the action needs to hang on only one of them.
    tween::rotate(*ScreenCamera, place.rotation(), flightSeconds).then(std::move(onArrival));
}

} // namespace pantry
