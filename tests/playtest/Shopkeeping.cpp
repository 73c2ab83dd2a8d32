#include "playtest/Shopkeeping.h"

#include "content/scenes/ShopPlan.h"
#include "content/tuning/Catalogue.h"
#include "engine/render/MeshView.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "game/customers/Customer.h"
#include "game/delivery/DliveryController.h"
#include "game/hud/GameplayUI.h"
#include "game/shop/BoxHandler.h"
#include "game/shop/ItemBox.h"
#include "game/shop/ItemSheft.h"
#include "game/shop/OnScreenView.h"
#include "game/shop/OutlineHandler.h"
#include "game/shop/PriceTagController.h"
#include "game/shop/RaycastController.h"
#include "game/shop/ShopController.h"
#include "game/shop/ShopOpenClose.h"
#include "game/state/GameEvents.h"
#include "game/state/GameManager.h"
#include "game/state/GameReferance.h"
#include "game/state/SaveSystem.h"

namespace pantry {
namespace {

bool isOfKind(ShopItem found, ShopItem wanted) {
    return wanted == ShopItem::None || found == wanted;
}

/// Stands at a spot and looks at the thing, again if a passer-by is in the way, until the crosshair has found what
/// it is after.
void lookFrom(Player& player, Vec3 spot, const Object& thing, const Player::Condition& found) {
    for (int attempt = 0; attempt < 6; ++attempt) {
        walkTo(player, spot, {.within = 0.4f, .sprint = true});
        if (tryToLookAt(player, thing, found))
            return;
        player.wait(1);
    }
    player.fail(fmt::format("cannot get {} under the crosshair", thing.name));
}

Player::Condition giveUpAfter(const Player& player, double seconds) {
    return [&player, end = player.secondsPlayed() + seconds] { return player.secondsPlayed() > end; };
}

/// No scenery stands between a thing and the eyes of someone at a spot.
bool isInSight(Vec3 spot, Vec3 thing) {
    const Vec3 eyes = level(spot) + worldUp * 1.6f;
    return !physics().raycast({eyes, glm::normalize(thing - eyes)}, glm::distance(eyes, thing), {.hitBodies = false});
}

Vec3 viewpointOf(Vec3 thing) {
    for (const float distance : {1.7f, 2.6f})
        for (int yaw = 0; yaw < 360; yaw += 20)
            if (const Vec3 spot = standingPlaceNear(thing + euler(0, float(yaw), 0) * worldForward * distance);
                glm::length(level(spot - thing)) > 1.2f && isInSight(spot, thing))
                return spot;
    return walker().position();
}

/// Beside the place where shoppers stand.
Vec3 spotBefore(const ItemSheft& shelf) {
    return shelf.customerDesPoint->toWorld({-0.3f, 0, -1.1f});
}

} // namespace

bool isLookingAt(const ItemSheft& shelf) {
    const Outline* outline = OutlineHandler::of(shelf).Object.front().get();
    return RaycastController::current().itemSheft == &shelf && outline->isEnabled();
}

void launchIntoShop(Player& player) {
    player.launch();
    player.wait(6.2f);
}

std::vector<BoxHandler*> parcelsOf(ShopItem kind) {
    std::vector<BoxHandler*> lying;
    for (const ItemBox* contents : world().findAll<ItemBox>())
        if (auto& box = contents->object().get<BoxHandler>();
            box.isShown() && !box.isPickup && !contents->isEmpty && isOfKind(contents->product.product, kind))
            lying.push_back(&box);
    std::ranges::sort(lying, {},
                      [](BoxHandler* box) { return glm::distance(box->object().position(), walker().position()); });
    return lying;
}

BoxHandler* boxInHand() {
    BoxHandler* last = RaycastController::current().boxHandler.get();
    return last && last->isPickup ? last : nullptr;
}

ItemSheft& shelfNamed(std::string_view id) {
    for (ItemSheft* shelf : world().findAll<ItemSheft>())
        if (shelf->ID == id)
            return *shelf;
    throw std::invalid_argument(fmt::format("there is no shelf \"{}\"", id));
}

ItemSheft* shelfWithRoomFor(ShopItem kind) {
    for (const Ref<ItemSheft>& shelf : ShopController::Instace->Shelfs)
        if (shelf->hasRoomFor(kind))
            return shelf.get();
    return nullptr;
}

PriceTagController* priceTagOf(ShopItem kind) {
    for (const Ref<ItemSheft>& shelf : ShopController::Instace->Shelfs)
        for (const Ref<PriceTagController>& tag : shelf->PriceTags)
            if (tag->Product == kind)
                return tag.get();
    return nullptr;
}

int unitsInStock(ShopItem kind) {
    int units = 0;
    for (const AvailableItems& line : ShopController::Instace->countStock())
        units += isOfKind(line.shopItem, kind) ? line.quantity : 0;
    return units;
}

int unitsWithin() {
    int units = unitsInStock();
    for (const ItemBox* contents : world().findAll<ItemBox>())
        if (contents->object().isActive())
            units += contents->object().get<BoxHandler>().unitsLeft();
    for (const Customer* shopper : world().findAll<Customer>())
        units += shopper->isCustomerDeal ? 0 : int(shopper->CarryItems.size());
    if (const auto delivery = DliveryController::Instance)
        units += int(delivery->unitsInCrate.size());
    return units;
}

OnScreenView& counterStation() {
    return *GameReferance::instance->CashCounterView;
}

OnScreenView& computerStation(bool inWarehouse) {
    for (OnScreenView* station : world().findAll<OnScreenView>())
        if (station->isComputer && station->isWarehouse == inWarehouse)
            return *station;
    throw std::invalid_argument("there is no such computer");
}

void faceBox(Player& player, BoxHandler& box) {
    // Offered where a finger can get at it, not just come up and still on its way in.
    const auto found = [&] { return RaycastController::current().rayBox == &box && player.canTap(hud().btn_Pick); };
    const auto place = [&] { return box.object().position(); };
    const auto away = [&] { return level(walker().position() - place()); };
    // Under the crosshair but not offered, it has somebody standing between it and the hands: a person gives them a
    // moment to go by.
    const auto looksAt = [&] {
        if (glm::length(away()) < 0.9f)
            return false;
        if (tryToLookAt(player, box.object(), found))
            return true;
        for (float waited = 0; waited < 4 && RaycastController::current().rayBox == &box; waited += 0.25f) {
            player.wait(0.25f);
            if (found())
                return true;
        }
        return false;
    };
    walkTo(player, place(), {.within = 1.7f, .sprint = true});
    if (!isInSight(walker().position(), place()))
        walkTo(player, viewpointOf(place()), {.within = 0.4f, .sprint = true});

    // In a pile, other boxes may hide its top or some of its sides.
    for (const float turn : {0, 50, -100, -50, 50, 50, 50, 50}) {
        if (turn != 0 || glm::length(away()) < 1.2f) {
            const Vec3 spot = level(place()) + euler(0, turn, 0) * normalizedOrZero(away()) * 1.7f;
            walkTo(player, standingPlaceNear(spot), {.within = 0.4f, .until = giveUpAfter(player, 3)});
        }
        if (looksAt())
            return;
    }
    // Passers-by may crowd it from every side, and the view swings round the character: the last resort is to step
    // up to it and stand over it, facing it, from the side the player is on.
    for (int attempt = 0; attempt < 3; ++attempt) {
        walkTo(player, place(), {.within = 1.1f, .until = giveUpAfter(player, 4)});
        if (found() || looksAt())
            return;
        walkTo(player, standingPlaceNear(level(place()) + normalizedOrZero(away()) * 2.2f), {.within = 0.4f});
    }
    player.fail(fmt::format("cannot get the box of {} at ({:.1f}, {:.1f}, {:.1f}) under the crosshair",
                            box.object().name, place().x, place().y, place().z));
}

void faceShelf(Player& player, const ItemSheft& shelf) {
    lookFrom(player, spotBefore(shelf), shelf.object(), [&] { return isLookingAt(shelf); });
}

void facePriceTag(Player& player, const PriceTagController& tag) {
    lookFrom(player, spotBefore(*tag.object().findAbove<ItemSheft>()), tag.object(), [&] {
        return RaycastController::current().priceTagController == &tag &&
               (hud().btn_PriceChange->isShown() || tag.Product == ShopItem::None || GameEvents::isHoldingItem);
    });
}

void faceBin(Player& player) {
    lookFrom(player, shopPlan::bin.inFront(1.9f), world().findFirst<Dustbin>()->object(),
             [] { return RaycastController::current().Dustbin; });
}

void faceDoorSign(Player& player) {
    lookFrom(player, shopPlan::doorSign.inFront(1.8f), GameReferance::instance->shopOpenClose->object(),
             [] { return hud().btn_DoorOpenClose->isShown(); });
}

Vec3 placeToUse(const OnScreenView& station) {
    return station.PlayerDes ? station.PlayerDes->position() : station.object().toWorld({0, 0, -0.9f});
}

int faceStation(Player& player, const OnScreenView& station) {
    walkTo(player, placeToUse(station), {.within = 0.3f, .sprint = true});
    return lookAt(player, station.object(), [&] { return station.btn->isShown(); });
}

void pickUpBox(Player& player, BoxHandler& box) {
    // A box comes up open; one that does not open, such as the delivery crate, is ready as soon as it can be thrown.
    const auto isInHands = [&] { return box.isPickup && (box.CanOpen ? hud().btn_Close : hud().btn_Throw)->isShown(); };
    // Someone passing may jostle the crosshair off the box as the finger comes down, and the tap is lost with the
    // offer: the box is aimed at again.
    const auto isJostledOff = [&] { return !GameEvents::isHoldingItem && RaycastController::current().rayBox != &box; };
    // A parcel that lands on the pile as the finger comes down is the top one, and comes up instead: it is put down
    // out of the way, and the box is reached for again.
    const auto isAnotherInHands = [&] { return boxInHand() && boxInHand() != &box && hud().btn_Throw->isShown(); };
    for (int tries = 1;; ++tries) {
        faceBox(player, box);
        // Somebody may step in between as the finger comes down, and the offer goes: the box is aimed at again.
        if (player.canTap(hud().btn_Pick)) {
            // Somebody may also step in between while the finger is down, and step on: the offer goes from under
            // the finger and comes back, and nothing has come up. A person sees that and taps again.
            const std::uint32_t offered = hud().btn_Pick->object().deactivations();
            const auto isOfferedAgain = [&] {
                return hud().btn_Pick->object().deactivations() != offered && player.canTap(hud().btn_Pick);
            };
            // Or they stay, and Pick up stays away: the box is faced again, which gives them time to go by.
            const auto isWithdrawn = [&] { return !GameEvents::isHoldingItem && !hud().btn_Pick->isShown(); };
            player.tap(hud().btn_Pick);
            player.waitUntil(
                "the box to be ready in the hands",
                [&] {
                    return isInHands() || isJostledOff() || isAnotherInHands() || isOfferedAgain() || isWithdrawn();
                },
                3);
        }
        if (isInHands())
            return;
        if (isAnotherInHands()) {
            turnView(player, yawOf(walker().forward()) + 90, 0);
            player.tap(hud().btn_Throw);
            player.waitUntil("the other box to be put down", [] { return !GameEvents::isHoldingItem; }, 3);
        }
        if (tries == 3)
            player.fail("the box is jostled off the crosshair at every tap");
    }
}

BoxHandler& fetchBox(Player& player, ShopItem kind) {
    player.waitUntil("a box to arrive", [&] { return !parcelsOf(kind).empty(); }, 120);
    const std::vector<BoxHandler*> parcels = parcelsOf(kind);
    // Of a pile, the top one.
    BoxHandler& box = **std::ranges::max_element(
        parcels, {}, [](const BoxHandler* each) { return std::round(each->object().position().y * 4); });
    pickUpBox(player, box);
    return box;
}

void unpackBox(Player& player) {
    player.expect(boxInHand(), "a box is in hand");
    const ShopItem kind = boxInHand()->object().get<ItemBox>().product.product;
    player.expect(shelveFromBox(player), fmt::format("a shelf has room for {}", nameOf(kind)));
}

bool shelveFromBox(Player& player) {
    player.expect(boxInHand(), "a box is in hand");
    const ItemBox& contents = boxInHand()->object().get<ItemBox>();
    const ShopItem kind = contents.product.product;
    while (!contents.isEmpty) {
        const ItemSheft* shelf = shelfWithRoomFor(kind);
        if (!shelf)
            return false;
        faceShelf(player, *shelf);
        for (int lost = 0; !contents.isEmpty && shelf->hasRoomFor(kind);) {
            // Someone passing may have jostled the view off the shelf: it is looked at again.
            if (!hud().btn_Place->isShown())
                faceShelf(player, *shelf);
            const int placed = contents.Itemcounter;
            const int ads = player.adsWatched(); // One that opens under the finger swallows the tap.
            player.tap(hud().btn_Place, 15);
            const auto isDone = [&] { return contents.Itemcounter > placed || player.adsWatched() > ads; };
            // The view that eases back out, after something came between it and the character, may slide the crosshair
            // off the shelf as the finger lands: the button goes, and the press with it. A person taps again.
            player.waitUntil("a unit to leave the box", [&] { return isDone() || !hud().btn_Place->isShown(); }, 1);
            if (!isDone())
                player.expect(++lost < 4, "the crosshair stays on the shelf through a press of its place button");
            player.wait(0.15f);
        }
    }
    player.wait(0.4f);
    return true;
}

void binBox(Player& player) {
    const Ref<BoxHandler> box = boxInHand();
    faceBin(player);
    player.waitUntil("the bin to open", [] { return RaycastController::current().Dustbin; }, 10);
    player.tap(hud().btn_Throw);
    player.waitUntil("the box to vanish into the bin", [&] { return !box; }, 2);
}

void restock(Player& player, ShopItem kind) {
    fetchBox(player, kind);
    unpackBox(player);
    binBox(player);
}

void confirmPrice(Player& player, float price) {
    player.slide(hud().slider_priceUpdator, price);
    player.tap(hud().btn_UpdatePrice);
    player.waitUntilGone(hud().PriceSet_Panel, 2);
}

void setPrice(Player& player, ShopItem kind, float price) {
    player.waitUntil(fmt::format("a price tag of {}", nameOf(kind)), [&] { return priceTagOf(kind); }, 8);
    facePriceTag(player, *priceTagOf(kind));
    player.tap(hud().btn_PriceChange);
    confirmPrice(player, price);
}

void setShopOpen(Player& player, bool open) {
    if (ShopOpenClose::isOpen == open)
        return;
    faceDoorSign(player);
    player.tap(hud().btn_DoorOpenClose);
    player.wait(0.5f);
    player.expect(ShopOpenClose::isOpen == open, "the sign has turned");
}

int enterStation(Player& player, const OnScreenView& station) {
    if (station.isView)
        return 0;
    const int drags = faceStation(player, station);
    player.tap(station.btn);
    player.waitFor(station.isComputer ? hud().btn_Leave : hud().CounterLeave, 3);
    return drags;
}

void answerTimeUp(Player& player) {
    if (player.sees("OrderWarning") && player.sees("MoreTime"))
        player.tap("MoreTime");
}

void leaveStation(Player& player) {
    answerTimeUp(player);
    if (const auto station = OnScreenView::inUse; station && station->isView)
        player.tap(station->isComputer ? hud().btn_Leave : hud().CounterLeave);
    player.waitUntil("the view to come back", [] { return !OnScreenView::inUse; }, 3);
}

} // namespace pantry
