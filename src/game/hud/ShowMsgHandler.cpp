#include "game/hud/ShowMsgHandler.h"

#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/ui/Text.h"
#include "game/delivery/DliveryController.h"
#include "game/hud/GameplayUI.h"
#include "game/shop/ItemBox.h"
#include "game/shop/ShopController.h"
#include "game/shop/ShopOpenClose.h"
#include "game/state/GameEvents.h"
#include "game/state/SaveSystem.h"

namespace pantry {
namespace {

constexpr const char* objectiveTitle = "OBJECTIVE";

std::string closedAdvice() {
    return fmt::format("<color=#{}>Your shop is closed</color>, Open it to sell products", hud().AlertColor);
}

bool isOutOfStock() {
    return ShopController::Instace->isOutOfStock();
}

std::string outOfStockAdvice() {
    return "Looks like we're out of stock already! " + highlighted("Use your computer") + "  to order more products.";
}

std::string fillShelvesAdvice() {
    return highlighted("Fill your shelves") + " to bring in shoppers";
}

/// Boxes that have been paid for and are yet to be unpacked: there is nothing more to order.
bool isStockOnItsWay() {
    for (int number = 0; isProduct(shopItemFrom(number)); ++number)
        if (prefs().getInt(parcelNameOf(shopItemFrom(number))) > 0)
            return true;
    return std::ranges::any_of(world().findAll<ItemBox>(),
                               [](const ItemBox* box) { return box->object().isActive() && !box->isEmpty; });
}

/// While an order is being filled and taken round, bare shelves are the delivery's doing, and not news.
bool isDelivering() {
    return DliveryController::Instance && DliveryController::Instance->isOrderPlaced;
}

bool needsStock() {
    return isOutOfStock() && !isDelivering();
}

} // namespace

void refreshObjective() {
    if (ShowMsgHandler::instance)
        ShowMsgHandler::instance->SHowMsg();
}

void showObjective(const std::string& message) {
    if (ShowMsgHandler::instance)
        ShowMsgHandler::instance->Msg(message);
}

void ShowMsgHandler::onFirstFrame() {
    if (!instance)
        instance = this;
    start(remind());
    start(retractStaleAdvice());
}

/// Advice that no longer holds is taken down at once, a lesson's too. Once stock is on its way, the shelves are what
/// is left to see to; once they are stocked, or an order is being filled, there is nothing to say.
Routine ShowMsgHandler::retractStaleAdvice() {
    for (;;) {
        co_await seconds(0.5f);
        GameplayUI& heads = hud();
        const std::string& says = heads.InformationPanel->isShown() ? heads.txt_infoPanel->text : "";
        if ((says == outOfStockAdvice() || says == fillShelvesAdvice()) && !needsStock())
            heads.InformationPanel->hide();
        else if (says == outOfStockAdvice() && isStockOnItsWay())
            heads.OnInformation(fillShelvesAdvice());
        if (InstructionPanel->isShown() && MsgPanalTxt->text == fillShelvesAdvice() && !needsStock())
            refreshObjective();
    }
}

Routine ShowMsgHandler::remind() {
    // A shop that was left open for a visit to the menu looks sold out until its shelves have been restored.
    if (ShopOpenClose::isOpen) {
        co_await seconds(1.5f);
        refreshObjective();
    }
    for (;;) {
        if (tutorialDone() && (!ShopOpenClose::isOpen || (needsStock() && !DliveryController::isRiding())))
            refreshObjective();
        co_await seconds(5);
    }
}

void ShowMsgHandler::SHowMsg() {
    if (!tutorialDone())
        return;

    if (!ShopOpenClose::isOpen) {
        Msg(closedAdvice());
    } else if (needsStock()) {
        Promotionpanel->hide();
        Tittle->text = objectiveTitle;
        // Advice about a box still holds, but a card that is blank or calls the shop closed would mislead.
        if (MsgPanalTxt->text.empty() || MsgPanalTxt->text == closedAdvice())
            MsgPanalTxt->text = fillShelvesAdvice();
        if (!isStockOnItsWay())
            OutofStock();
        InstructionPanel->show();
    } else if (ShowPickUpBucket) {
        Msg(crateAdvice());
    } else {
        Promotionpanel->show();
        InstructionPanel->hide();
        Tittle->text.clear();
        MsgPanalTxt->text.clear();
    }
}

void ShowMsgHandler::Msg(const std::string& msg) {
    if (!tutorialDone())
        return;
    Promotionpanel->hide();
    InstructionPanel->hide(); // So that it makes its entrance again.
    Tittle->text = objectiveTitle;
    MsgPanalTxt->text = msg;
    InstructionPanel->show();
}

void ShowMsgHandler::OutofStock() {
    hud().OnInformation(outOfStockAdvice());
}

void PromotionHandler::onEnable() {
    if (!instance)
        instance = this;
    rotation = every(10, &PromotionHandler::UpdatePromo, 10);
    UpdatePromo();
}

void PromotionHandler::onDisable() {
    instance = nullptr;
    rotation.stop();
}

void PromotionHandler::UpdatePromo() {
    constexpr int characterPromo = 2;
    const auto draw = [this] { return dice().integer(0, int(PromotionPanels.size())); };
    const bool busy = GameEvents::isHoldingItem || DliveryController::isRiding();

    int choice = draw();
    for (; choice == characterPromo && busy; choice = draw())
        logInfo("Repeat Promo");
    logInfo("{}", choice == characterPromo ? "OrderDelivering False Promo" : "Not is player promo");
    showOnly(PromotionPanels, choice);
}

} // namespace pantry
