/*
 * Shows, binds and hides the HUD buttons, outlines and crosshair colour for whatever the player
 * looks at. withdrawOffers() takes back what no longer fits a target, and the matching offer
 * method can then be called again on each look. offer() and withdraw() keep the `offers` list for
 * the buttons bound here; the place and price buttons are only shown and hidden. Withdrawing has
 * to come before offering, because unmark() turns the one shared crosshair white and would undo a
 * new target's colour.
 */
#include "game/shop/RaycastController.h"

#include "engine/animation/Animator.h"
#include "engine/ui/Button.h"
#include "game/delivery/DliveryController.h"
#include "game/delivery/VehicleEnterExit.h"
#include "game/hud/GameplayUI.h"
#include "game/shop/BoxHandler.h"
#include "game/shop/ItemBox.h"
#include "game/shop/ItemSheft.h"
#include "game/shop/OnScreenView.h"
#include "game/shop/OutlineHandler.h"
#include "game/shop/PriceTagController.h"
#include "game/shop/ShopOpenClose.h"
#include "game/state/GameEvents.h"
#include "game/state/GameManager.h"
#include "game/state/GameReferance.h"
#include "game/store/UIManager.h"
#include "game/tutorial/TutorailMadeBykelm.h"

// What each kind of target offers while it is under the crosshair, and beside that, how the offer is taken back.
// One rule holds for all: an offer is made once, when its target comes under the crosshair, and taken back when the
// target leaves; in between, each frame refreshes only what follows changing state, such as the colours, the marks on
// the buttons and whether a full box fits.
namespace pantry {
namespace {

void invite(const Component& target, int outlineWidth = 5) {
    GameManager::Instance->setCrosshair(colors::green);
    OutlineHandler::of(target).WidthOutline(outlineWidth);
}

void warn(const Component& target) {
    GameManager::Instance->setCrosshair(colors::red);
    OutlineHandler::of(target).ShowRed();
}

void unmark(const Component* target) {
    GameManager::Instance->setCrosshair(colors::white);
    if (target)
        OutlineHandler::of(*target).Hide();
}

/// A child of a button that the offers show and hide, found the first time it is needed.
Object& mark(Ref<Object>& found, const Button& button, std::string_view name) {
    if (!found)
        found = button.object().child(name);
    return *found;
}

// A collider on a child object counts as part of the whole; null on either side never matches, so
// the offer goes.
bool isPartOf(const Object* target, const Component* whole) {
    return target && whole && target->isAtOrBelow(whole->object());
}

} // namespace

// The record, its owner, the button's visibility and its listener must all agree. A button hidden
// or cleared elsewhere fails this test, which makes offer() bind it again.
bool RaycastController::stands(const Button& button, const Component& owner) const {
    const auto standing = std::ranges::find(offers, &button, [](const Offer& each) { return each.button.get(); });
    return standing != offers.end() && standing->owner == &owner && button.isShown() && button.onClick.heardBy(owner);
}

// Other rules may hide an offered button or clear it for a while, and the offer is then made afresh.
void RaycastController::offer(Button& button, Component& owner, Action action) {
    if (stands(button, owner))
        return;
    std::erase_if(offers, [&](const Offer& each) { return !each.button || each.button == &button; });
    offers.push_back({button, owner});
    button.show();
    // Clearing comes before listening, so that an earlier target's action does not run on the same
    // press.
    button.onClick.clear();
    button.onClick.listen(std::move(action));
}

bool RaycastController::withdraw(Button& button) {
    std::erase_if(offers, [&](const Offer& each) { return !each.button || each.button == &button; });
    // The record is dropped either way, but false tells the caller that no visible offer was taken
    // back, so there may be nothing to unmark.
    if (!button.isShown())
        return false;
    button.hide();
    button.onClick.clear();
    return true;
}

// Full hands end the box, price and station offers even while their target stays under the
// crosshair, and empty hands end the shelf's. The bin, door and bicycle go by tag alone. A null
// target calls every withdraw method.
void RaycastController::withdrawOffers(const Object* target) {
    const std::string_view tag = target ? std::string_view(target->tag) : "";
    const bool carrying = GameEvents::isHoldingItem;

    if (carrying || !isPartOf(target, rayBox.get()))
        withdrawBox();
    if (!carrying || tag != "Shelf" || !isPartOf(target, itemSheft.get()))
        withdrawShelf();
    if (carrying || !isPartOf(target, priceTagController.get()))
        withdrawPriceTag();
    if (tag != "Dustbin")
        withdrawBin();
    if (tag != "ShopOpen")
        withdrawDoor();
    if (carrying || (tag != "cashCounter" && tag != "Computer") || !isPartOf(target, onScreenView.get()))
        withdrawStation();
    if (tag != "BiCycleEnterExit")
        withdrawBicycle();
}

void RaycastController::offerBox(BoxHandler& box, bool isNew) {
    if (isNew)
        logInfo("Looking at item box: {}", box.object().name);
    if (GameEvents::isHoldingItem)
        return;
    aimAtBox(box);
    if (isNew)
        logInfo("{}", GameEvents::IsHoldingCarate ? "Carate Trigg" : "Box Trigg");
    if (!box.CanPickup)
        return;
    if (box.isBehindSomebody()) {
        if (withdraw(*hud().btn_Pick))
            unmark(&box);
        return;
    }
    offer(*hud().btn_Pick, box, {box, &BoxHandler::OnPickBox});
    invite(box);
}

void RaycastController::withdrawBox() {
    withdraw(*hud().btn_Pick);
    if (rayBox)
        unmark(std::exchange(rayBox, nullptr).get());
}

void RaycastController::offerShelf(ItemSheft& shelf) {
    itemSheft = shelf;
    if (!boxHandler || !boxHandler->isPickup)
        return;
    shelfOutlined = true;

    const ItemBox* contents = boxHandler->object().find<ItemBox>();
    if (!contents) {
        invite(shelf, 7);
        DliveryController::Instance->CheckShefItem(shelf);
    } else if (shelf.accepts(contents->product.product)) {
        invite(shelf, 7);
        // Worked out on each call: an open box with stock shows the button, and closing or
        // emptying it hides the button while the shelf is still looked at.
        hud().btn_Place->setShown(boxHandler->_isBoxOpen && !contents->isEmpty);
    } else {
        warn(shelf);
    }
}

void RaycastController::withdrawShelf() {
    // withdrawOffers() calls this whenever the hands are empty; the flag keeps it from whitening
    // the crosshair when no shelf was marked.
    if (!std::exchange(shelfOutlined, false))
        return;
    hud().btn_Place->hide();
    unmark(itemSheft.get());
}

void RaycastController::offerPriceTag(PriceTagController& tag) {
    priceTagController = tag;
    if (hud().PriceSet_Panel->isShown()) // It keeps the product that it was opened for.
        return;
    // If a tap loaded product A and the crosshair is on a tag for product B, the old offer goes
    // and the lines below load B. The panel check comes first, so the flag survives while the
    // panel is open.
    if (std::exchange(tappedTag, false) && hud().shopItem != tag.Product)
        withdrawPriceTag();
    if (GameEvents::isHoldingItem || tag.Product == ShopItem::None || hud().btn_PriceChange->isShown())
        return;
    invite(tag);
    hud().btn_PriceChange->show();
    hud().ChangePriceProduct(tag.Product);
}

void RaycastController::withdrawPriceTag() {
    if (!hud().btn_PriceChange->isShown())
        return;
    hud().btn_PriceChange->hide();
    unmark(priceTagController.get());
}

// `Dustbin` is worked out anew on each call, while `Open` remembers a raised lid, so the two can
// differ. The parameter type is qualified because the bool member hides the class name.
void RaycastController::offerBin(pantry::Dustbin& bin) {
    dustbin = bin;
    Dustbin = boxHandler && boxHandler->isRubbish();
    mark(throwArrow, *hud().btn_Throw, "Arrow").setShown(Dustbin);
    if (Dustbin) {
        warn(bin);
        Open = true;
        bin.animator->setBool("Open", true);
    } else if (!boxHandler || boxHandler->isPickup) { // Otherwise the lid waits for a box that is on its way.
        CloseDusbin();
    }
}

void RaycastController::withdrawBin() {
    if (std::exchange(Dustbin, false))
        mark(throwArrow, *hud().btn_Throw, "Arrow").hide();
    // Called whatever `Dustbin` was, since the lid can still be up after that flag has dropped.
    CloseDusbin();
}

void RaycastController::CloseDusbin() {
    if (!std::exchange(Open, false))
        return;
    CloseDustbin();
    unmark(dustbin.get());
}

void RaycastController::CloseDustbin() {
    dustbin->animator->setBool("Open", false);
}

void RaycastController::offerDoor(ShopOpenClose& door) {
    shopOpenClose = door;
    invite(door);
    Button& button = *hud().btn_DoorOpenClose;
    // The mark tells what a press will do: while `isOpen` is false, "Open" shows and "Close" is
    // hidden.
    mark(doorOpens, button, "Open").setShown(!ShopOpenClose::isOpen);
    mark(doorCloses, button, "Close").setShown(ShopOpenClose::isOpen);
    // The outline goes to the door looked at, but the action belongs to the one that GameReferance
    // holds.
    ShopOpenClose& shop = *GameReferance::instance->shopOpenClose;
    offer(button, shop, {shop, &ShopOpenClose::OnShopHandler});
}

void RaycastController::withdrawDoor() {
    if (withdraw(*hud().btn_DoorOpenClose))
        unmark(shopOpenClose.get());
}

void RaycastController::offerStation(OnScreenView& station) {
    // The steps below run once per offer. Another station still stored here must be withdrawn
    // first, because overwriting `onScreenView` does not bring back its particles or hide its
    // button.
    if (GameEvents::isHoldingItem || (onScreenView == &station && stands(*station.btn, station)))
        return;
    onScreenView = station;
    invite(station, 7);
    offer(*station.btn, station, {station, &OnScreenView::OnBuyerScreen});
    UIManager::instance->isWarehouse = station.isWarehouse;
    if (station.Particals)
        station.Particals->hide();
    if (TutorailMadeBykelm::instace)
        TutorailMadeBykelm::instace->ComputerArrow->hide();
}

// A station that has been entered keeps its discount until the player is back on foot.
void RaycastController::withdrawStation() {
    if (!onScreenView || onScreenView == OnScreenView::inUse)
        return;
    OnScreenView& station = *std::exchange(onScreenView, nullptr);
    withdraw(*station.btn);
    unmark(&station);
    UIManager::instance->isWarehouse = false;
    if (station.Particals)
        station.Particals->show();
}

void RaycastController::offerBicycle() {
    VehicleEnterExit& spot = *GameReferance::instance->vehicleEnterExit;
    if (carriesCrate()) {
        // The action and the arrow follow `isPickedOrder` as it was when the offer was made, and
        // stay so while it stands.
        if (Button& button = *hud().btn_PlacedBox; !stands(button, spot)) {
            const bool picked = DliveryController::Instance->isPickedOrder;
            logInfo("{}", picked ? "isPickedOrder" : "isEmptyCrate");
            spot.HoldingCrate = boxHandler;
            offer(button, spot, {spot, picked ? &VehicleEnterExit::PlaceCrate : &VehicleEnterExit::EmptyPlaceCrate});
            mark(placeArrow, button, "Arrow").setShown(picked);
        }
        hud().btn_Throw->hide();
        invite(spot);
    }
    if (spot.isSit)
        spot.offerRide();
}

void RaycastController::withdrawBicycle() {
    // Both results are taken before the tests, because joining the calls with || would skip the
    // second whenever the first was true.
    const bool placing = withdraw(*hud().btn_PlacedBox);
    const bool riding = withdraw(*hud().btn_Enter);
    // The throw button returns only if the crate is still carried, not once it has been placed.
    if (placing && carriesCrate())
        hud().btn_Throw->show();
    if (placing || riding || (lastTarget && lastTarget->tag == "BiCycleEnterExit"))
        unmark(GameReferance::instance->vehicleEnterExit.get());
}

} // namespace pantry
