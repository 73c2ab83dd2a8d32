#include "game/delivery/VehicleEnterExit.h"

#include "engine/input/Input.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshView.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/bicycle/BicycleController.h"
#include "game/bicycle/BicycleStatus.h"
#include "game/delivery/DliveryController.h"
#include "game/hud/GameplayUI.h"
#include "game/hud/ShowMsgHandler.h"
#include "game/shop/BoxHandler.h"
#include "game/shop/OnScreenView.h"
#include "game/shop/OutlineHandler.h"
#include "game/state/Developer.h"
#include "game/state/GameEvents.h"
#include "game/state/GameManager.h"
#include "game/state/GameReferance.h"

namespace pantry {
namespace {

using TarvoScripts::BicycleController;
using TarvoScripts::BicycleStatus;

BoxHandler& crate() {
    return *GameReferance::instance->boxhandler;
}

} // namespace

void VehicleEnterExit::setArmed(bool armed) const {
    object().get<BoxCollider>().setEnabled(armed);
}

bool VehicleEnterExit::isArmed() const {
    return object().get<BoxCollider>().isEnabled();
}

void VehicleEnterExit::showRoute(bool shown) const {
    bicycle->get<LineView>().setEnabled(shown);
}

void VehicleEnterExit::PlaceCrate() {
    if (!HoldingCrate || !HoldingCrate->isPickup)
        return;
    isSit = true;
    crate().CanPickup = false;
    loadCarriedCrate();
    offerRide();
}

void VehicleEnterExit::EmptyPlaceCrate() {
    if (!HoldingCrate || !HoldingCrate->isPickup)
        return;
    setArmed(false);
    loadCarriedCrate();
}

void VehicleEnterExit::PlaceCrateonCancel() {
    setArmed(false);
    putOnRack(0.1f);
}

void VehicleEnterExit::putOnRack(float duration) {
    Object& load = crate().object();
    GameEvents::IsHoldingCarate = false;
    if (crate().isPickup) { // On a cancel the hands may be empty, or full of something else.
        GameEvents::isHoldingItem = false;
        GameManager::Instance->setCarryPose(false);
    }
    crate().DisableListners();
    crate().setSolid(true);
    HoldingCrate = nullptr;
    hud().btn_PlacedBox->hide();
    DliveryController::Instance->Reset();

    // It slides in the rack's own space, because the bicycle may be off before it has settled.
    load.get<Body>().isKinematic = true;
    load.setParent(PlacedPoint.get());
    tween::stopAll(load);
    tween::run(load, duration, [&load, from = load.localPosition()](float t) { load.setLocalPose({from * (1 - t)}); });
}

void VehicleEnterExit::loadCarriedCrate() {
    logInfo("----------------Holding Data{} (BoxHandler)", crate().object().name);
    putOnRack(0.5f);
    if (DliveryController& delivery = *DliveryController::Instance; delivery.DeliveryCallProgress) {
        delivery.Timer = true;
        delivery.WarnTime = DliveryController::secondsToSetOut;
    }
}

void VehicleEnterExit::offerRide() {
    Button& button = *hud().btn_Enter;
    button.setShown(!GameEvents::isHoldingItem);
    if (button.onClick.heardBy(*this)) // It is asked again each frame that the bicycle is in view.
        return;
    button.onClick.clear();
    button.onClick.listen(*this, [this] { OnVehicle(true); });
}

void VehicleEnterExit::OnVehicle(bool isVahicle) {
    if (isVahicle && GameEvents::isHoldingItem)
        return;
    DliveryController& delivery = *DliveryController::Instance;
    delivery.Cancelinvoke();
    delivery.OrderDelivering = onBike = isVahicle;
    delivery.Arrow->setShown(isVahicle);
    isSit = false;

    if (!isVahicle)
        bicycle->get<BicycleStatus>().putRiderBack();
    bicycle->get<Body>().isKinematic = !isVahicle;
    bicycle->placeAt(*BikePlacePos);
    biCycleCamera->setShown(isVahicle);
    biCycleCharacter->setShown(isVahicle);
    CharacterControl->setShown(!isVahicle);
    CycleControl->setShown(isVahicle);
    hud().btn_Enter->hide();
    Particle->hide();
    setArmed(!isVahicle);

    // An order can run out while the player is at a station, which brings the character back in its own time.
    if (!OnScreenView::inUse) {
        GameManager::Instance->character().setShown(!isVahicle);
        GameManager::Instance->RaycastDot->setEnabled(!isVahicle);
    }
    parking.stop();
    if (isVahicle)
        mount();
    else
        dismount();

    refreshObjective();
    crate().setSolid(false);
    logInfo("Parcel handling");
}

void VehicleEnterExit::mount() {
    showRoute(true);
    bicycle->get<BicycleController>().setEnabled(true);
    bicycle->get<BicycleStatus>().setEnabled(true);
    DliveryController::Instance->ActiveOrderedCustomer();
    OutlineHandler::of(*this).Hide();
}

void VehicleEnterExit::dismount() {
    DliveryController::Instance->NoDelivery();
    DliveryController::Instance->DisableOrderedCustomers();
    parking = start(ResetVehicle());
}

/// Lets the controller run a moment longer, so that the handlebar and the pedals come to rest.
Routine VehicleEnterExit::ResetVehicle() {
    bicycle->get<BicycleController>().setEnabled(true);
    co_await seconds(1);
    bicycle->get<BicycleController>().setEnabled(false);
    if (!crate().isPickup)
        setArmed(false);
}

void VehicleEnterExit::delay() {
    hud().btn_Throw->hide();
}

void VehicleEnterExit::onFrame() {
    if (Developer::keys && input().keyboard('b').down)
        OnVehicle(true);
    if (onBike && isArmed() &&
        comesToBay(object().position() - bicycle->position(), bicycle->get<Body>().velocity, arrivalReach))
        parkRider();
}

bool VehicleEnterExit::comesToBay(Vec3 toBay, Vec3 velocity, float reach) {
    toBay = level(toBay);
    velocity = level(velocity);
    const float distance = glm::length(toBay);
    if (distance >= reach)
        return false;
    // The trigger is no wider than the bay and easy to overshoot, but the road runs beside it: within reach, a rider
    // who slows there or heads into it is home, and one who rides by on the road is not.
    const float speed = glm::length(velocity);
    if (speed < slowingSpeed || distance < 0.01f)
        return true;
    return glm::dot(toBay, velocity) >= headingInto * distance * speed;
}

void VehicleEnterExit::onTriggerEnter(Collider& other) {
    if (other.object().tag != "bicycle" || isSit)
        return;
    logInfo("Bicycle Enter");
    if (onBike)
        parkRider();
}

void VehicleEnterExit::parkRider() {
    if (!bicycle->get<BicycleController>().isEnabled())
        return;
    showRoute(false);
    OnVehicle(false);
}

void VehicleEnterExit::onTriggerExit(Collider& other) {
    if (other.object().tag != "Player" || !isSit)
        return;
    logInfo("----");
    hud().btn_Enter->hide();
    hud().btn_Enter->onClick.clear();
    if (other.object().find<BoxHandler>()) {
        HoldingCrate = nullptr;
        hud().btn_PlacedBox->hide();
        hud().btn_PlacedBox->onClick.clear();
    }
}

} // namespace pantry
