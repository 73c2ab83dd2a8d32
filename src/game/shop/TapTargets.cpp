/*
 * Keeps one pending action in `GameEvents::performer` and triggers it by tapping. ObjectRef()
 * chooses the action from the name it is given, and the detector casts a ray for each tap and
 * calls ActionPerform() on a hit, without comparing the object hit with the one named.
 */
#include "game/shop/TapTargets.h"

#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "game/shop/ItemSheft.h"
#include "game/shop/OnScreenView.h"
#include "game/shop/ShopOpenClose.h"
#include "game/state/GameEvents.h"
#include "game/state/GameManager.h"

namespace pantry {

void RaycastDataHolder::ObjectRef(std::string_view name, Ref<Object> target) {
    // An action that is already pending is cleared here, not replaced, so a new target is taken up
    // by a later call.
    if (name == "No hit" || !target || GameEvents::performer) {
        GameManager::Instance->itemSheft = nullptr;
        GameEvents::performer = {};
    } else if (GameEvents::isHoldingItem) {
        if (name == "smallShalf" || name == "bigShelf")
            GameManager::Instance->itemSheft = target->get<ItemSheft>();
    } else if (name == "Computer" || name == "cashCounter") {
        GameEvents::performer = {target->get<OnScreenView>(), &OnScreenView::OnBuyerScreen};
    } else if (name == "ShopOpen") {
        GameEvents::performer = {target->get<ShopOpenClose>(), &ShopOpenClose::OnShopHandler};
    }
}

void RaycastDataHolder::onDisable() {
    GameEvents::performer = {};
}

void RaycastDetector::onFrame() {
    // `raycastOrigin` is only a switch; the ray itself starts from `mainCamera`.
    if (raycastOrigin)
        for (const Vec2& tap : input().taps())
            RaycastToMousePosition(tap);
}

void RaycastDetector::RaycastToMousePosition(Vec2 screenPosition) {
    if (!mainCamera)
        return;
    const auto hit = physics().raycast(mainCamera->rayThrough(screenPosition), raycastDistance,
                                       {.layers = layerMask, .hitTriggers = true});
    if (!hit)
        return logInfo("No object hit.");
    GameEvents::ActionPerform();
    logInfo("Hit object: {}", hit->object().name);
}

} // namespace pantry
