#include "playtest/runs/career/Grocer.h"

#include "content/tuning/Catalogue.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "game/customers/CustomerSpawner.h"
#include "game/delivery/DliveryController.h"
#include "game/hud/GameplayUI.h"
#include "game/shop/BoxHandler.h"
#include "game/shop/ItemBox.h"
#include "game/shop/ItemSheft.h"
#include "game/shop/OnScreenView.h"
#include "game/shop/ShopController.h"
#include "game/shop/ShopOpenClose.h"
#include "game/state/GameEvents.h"
#include "game/state/GameManager.h"
#include "game/state/LevelUpgradeHandler.h"
#include "game/state/SaveSystem.h"
#include "game/store/UIManager.h"
#include "game/tutorial/TutorailMadeBykelm.h"
#include "playtest/Learning.h"
#include "playtest/Trading.h"

namespace pantry {
namespace {

using tuning::unitsPerBox;

constexpr int runningLow = 6; ///< Units.

std::span<const tuning::CatalogueLine> licensedProducts() {
    return std::span(tuning::products).first(6 * GameManager::licenceTier() - 3);
}

const tuning::CatalogueLine& lineOf(ShopItem kind) {
    return *std::ranges::find(tuning::products, kind, &tuning::CatalogueLine::kind);
}

/// Units in the boxes that have been in the hands: the one carried, and those set down again.
int unitsInOpenedBoxes(ShopItem kind) {
    int units = 0;
    for (const ItemBox* contents : world().findAll<ItemBox>())
        if (const auto& box = contents->object().get<BoxHandler>();
            contents->object().isActive() && box.wasCollected() && contents->product.product == kind)
            units += box.unitsLeft();
    return units;
}

/// On the shelves, in the boxes about the shop and with the truck.
int unitsOwned(ShopItem kind) {
    return unitsInStock(kind) + unitsPerBox * prefs().getInt(parcelNameOf(kind)) + unitsInOpenedBoxes(kind);
}

int unitsOwned() {
    int units = 0;
    for (const auto& line : tuning::products)
        units += unitsOwned(line.kind);
    return units;
}

/// The gaps on the shelves, as they show: each unit put away goes where the shelves put it, on the first shelf that
/// takes it, to a row of its kind with a gap or else to a free row.
class ShelfRoom {
public:
    ShelfRoom() {
        for (const Ref<ItemSheft>& shelf : ShopController::Instace->Shelfs) {
            Shelf& seen = shelves.emplace_back(Shelf{.accepts = shelf->AcceptingProducts});
            for (const Placers& row : shelf->ItemPlacers)
                seen.rows.push_back({.kind = row.hasStock() ? row.shopItem : ShopItem::None,
                                     .units = int(std::ranges::count(row.itemPlaces, false, &ItemPlacer::isEmpty)),
                                     .slots = int(row.itemPlaces.size())});
        }
    }

    /// Puts away as many as there is room for, of `units`. Returns how many that was.
    int putAway(ShopItem kind, int units) {
        int placed = 0;
        for (; placed < units; ++placed) {
            Row* row = nullptr;
            for (Shelf& shelf : shelves)
                if ((row = shelf.rowFor(kind)))
                    break;
            if (!row)
                break;
            row->kind = kind;
            ++row->units;
        }
        return placed;
    }

    bool fits(ShopItem kind, int units) const { return ShelfRoom(*this).putAway(kind, units) == units; }

private:
    struct Row {
        ShopItem kind;
        int units;
        int slots;
    };
    struct Shelf {
        std::vector<ShopItem> accepts;
        std::vector<Row> rows;

        Row* rowFor(ShopItem kind) {
            if (std::ranges::count(accepts, kind) == 0)
                return nullptr;
            for (const ShopItem wanted : {kind, ShopItem::None})
                for (Row& row : rows)
                    if (row.kind == wanted && row.units < row.slots)
                        return &row;
            return nullptr;
        }
    };

    std::vector<Shelf> shelves;
};

/// Of the boxes whose units all go on the shelves, the top one of its pile.
BoxHandler* nextParcel() {
    std::vector<BoxHandler*> parcels = parcelsOf();
    const ShelfRoom room;
    std::erase_if(parcels, [&](const BoxHandler* box) {
        return !room.fits(box->object().get<ItemBox>().product.product, box->unitsLeft());
    });
    const auto height = [](const BoxHandler* box) { return std::round(box->object().position().y * 4); };
    return parcels.empty() ? nullptr : *std::ranges::max_element(parcels, {}, height);
}

bool isAtCounter() {
    return OnScreenView::inUse && !OnScreenView::inUse->isComputer;
}

bool lessonIsDue() {
    return deliveries().DeliveryActivePanel->isShown() || GameManager::Instance->WarehouseActivePanel->isShown() ||
           (tutor().isShown() && !tutor().hasFinished());
}

} // namespace

int shoppersWaiting() {
    return int(CustomerSpawner::instance->waitingCustomer.size());
}

Grocer::Grocer(Player& player, Ledger& ledger, float markup) : player(player), ledger(ledger), markup(markup) {
    claimLevelsAsTheyCome(player);
    player.whenever([this] { return tutorialDone() && callIsInTheWay(this->player); }, [this] { answerPhone(); });
    // The level may be reached at a doorstep, and then the lesson has to wait.
    player.whenever([] { return GameManager::Instance && GameManager::Instance->WarehouseActivePanel->isShown(); },
                    [&player] { player.tap("WarehouseNews/Great!"); });
}

void Grocer::doNextChore() {
    if (deliveries().isOrderPlaced && deliveries().Timer)
        deliver();
    else if (lessonIsDue() && !deliveries().isOrderPlaced)
        takeLesson();
    else if (shoppersWaiting() > 0)
        serve();
    else if (unitsInStock() < runningLow && nextParcel())
        fillShelves();
    else if (unitsOwned() < runningLow && !shoppingList(daysWorth).empty())
        orderStock();
    else if (unitsInStock() == 0 && UIManager::instance->SkipTimePln->isShown())
        hurryTheTruck();
    else {
        player.step("wait at the counter");
        if (!ShopOpenClose::isOpen)
            leaveStation(player);
        setShopOpen(player, true);
        enterStation(player, counterStation());
        player.wait(0.5f);
    }
}

void Grocer::seeToOrder() {
    const double deadline = player.secondsPlayed() + 10 * 60;
    while (deliveries().isOrderPlaced) {
        player.expect(player.secondsPlayed() < deadline, "an order taken is delivered");
        doNextChore();
    }
}

bool Grocer::canEndDay() const {
    return GameManager::Instance->EndDaybttn->isActive() && shoppersWaiting() == 0 && !deliveries().isOrderPlaced &&
           !lessonIsDue();
}

void Grocer::answerPhone() {
    // A shopper may take the last unit while the phone rings.
    if (isAtCounter() && !isInLesson && unitsInStock() > 1 && ++calls % 3 != 0)
        acceptCall(player);
    else
        declineCall(player);
}

void Grocer::takeLesson() {
    isInLesson = true;
    if (shopLevel() < LevelUpgradeHandler::instance->WarehouseActiveAtLevel) {
        player.tap("DeliveryNews/Great!");
        player.wait(3.5f);
        if (!phoneIsRinging())
            findSomethingToDeliver();
        // The last units may also go while the phone rings: the order then asks for nothing until there is stock.
        const auto isWaitingForStock = [] {
            return deliveries().isOrderPlaced && deliveries().activeOrders.empty() && !deliveries().OrderDelivering &&
                   unitsInStock() == 0;
        };
        playDeliveryLessonUntil(player, [&] { return !tutor().isShown() || isWaitingForStock(); });
        if (isWaitingForStock()) {
            findSomethingToDeliver();
            followPointers(player, "the end of the delivery lesson", [] { return !tutor().isShown(); });
        }
        player.wait(0.5f);
    } else {
        playWarehouseLesson(player);
        orderStock();
    }
    isInLesson = false;
}

/// The lesson waits for as long as the shelves are bare, and asks for a price as the first lessons did.
void Grocer::findSomethingToDeliver() {
    // The lesson's call holds off through a sale, and rings the moment it is over: a person sees it come, and answers.
    // Newcomers may keep the queue going for as long as the till serves it, so the call comes first.
    player.waitUntil(
        "the till has seen to the queue by itself, or the call",
        [] { return phoneIsRinging() || !isAtCounter() || shoppersWaiting() == 0; }, 90);
    for (long frames = std::lround(1.5f / player.frameSeconds); frames > 0 && !phoneIsRinging(); --frames)
        player.frame();
    if (phoneIsRinging())
        return;
    if (unitsOwned() == 0)
        orderStock();
    player.step("unpack a box for the lesson");
    leaveStation(player);
    const ShopItem kind = fetchBox(player).object().get<ItemBox>().product.product;
    unpackBox(player);
    confirmPrice(player, lineOf(kind).basePrice * markup);
    binBox(player);
}

void Grocer::serve() {
    player.step(fmt::format("serve shopper {}", ledger.shoppers + 1));
    enterStation(player, counterStation());
    serveShopper(player, {.generous = ledger.shoppers % 7 == 3, .slipsUp = ledger.shoppers % 11 == 5});
    // The bar fills, and news may follow a new level.
    player.wait(2);
}

void Grocer::deliver() {
    player.step(fmt::format("deliver order {}", ledger.deliveries + 1));
    leaveStation(player);
    deliverOrder(player);
}

std::vector<ShopItem> Grocer::shoppingList(int wanted) const {
    std::vector<ShopItem> kinds;
    for (const auto& line : licensedProducts())
        kinds.push_back(line.kind);

    // The boxes already bought go on the shelves first.
    ShelfRoom room;
    for (const auto& line : tuning::products)
        room.putAway(line.kind, unitsOwned(line.kind) - unitsInStock(line.kind));

    std::vector<ShopItem> list;
    const auto units = [&](ShopItem kind) { return unitsOwned(kind) + unitsPerBox * std::ranges::count(list, kind); };
    for (float cash = SaveSystem::Cash();;) {
        std::erase_if(kinds,
                      [&](ShopItem kind) { return lineOf(kind).boxPrice > cash || !room.fits(kind, unitsPerBox); });
        if (kinds.empty())
            return list;
        const ShopItem scarcest =
            std::ranges::min(kinds, {}, [&](ShopItem kind) { return std::pair(units(kind), ledger.hasSold(kind)); });
        const bool isNew = units(scarcest) == 0 && !ledger.hasSold(scarcest);
        if (!isNew && unitsOwned() + unitsPerBox * int(list.size()) >= wanted)
            return list;
        list.push_back(scarcest);
        room.putAway(scarcest, unitsPerBox);
        cash -= lineOf(scarcest).boxPrice;
    }
}

void Grocer::orderStock(int wanted) {
    const std::vector<ShopItem> list = shoppingList(wanted);
    if (!list.empty()) {
        player.step(fmt::format("order {} boxes", list.size()));
        const bool atWarehouse = prefs().getInt("Warehouse_Actived") != 0;
        if (OnScreenView::inUse != &computerStation(atWarehouse))
            leaveStation(player);
        openStore(player, atWarehouse);
        float listPrice = 0;
        for (const ShopItem kind : list) {
            addToCart(player, kind);
            listPrice += lineOf(kind).boxPrice;
        }
        payForCart(atWarehouse ? listPrice * 0.9f : listPrice);
        warehouseOrders += atWarehouse;
    }
    leaveStation(player);
}

void Grocer::payForCart(float price) {
    buyCart(player);
    ledger.spend(price);
    ledger.expectBalanced(player);
}

void Grocer::fillShelves() {
    while (BoxHandler* box = nextParcel()) {
        player.step("unpack " + box->object().name);
        leaveStation(player);
        pickUpBox(player, *box);
        // A shopper who gives up puts the basket back, and may take the last gaps meanwhile.
        if (shelveFromBox(player))
            binBox(player);
        else
            setBoxDown();
        setPrices();
    }
}

/// With the parcels that wait on the pavement, for when the shelves have room again.
void Grocer::setBoxDown() {
    player.step("set the box down until there is room");
    walkTo(player, GameManager::Instance->dliveryPOs.front()->position(), {.within = 1.5f});
    player.tap(hud().btn_Throw);
    player.waitUntil("the box to be put down", [] { return !GameEvents::isHoldingItem; }, 3);
}

void Grocer::setPrices() {
    for (const auto& line : licensedProducts())
        if (unitsInStock(line.kind) > 0 && std::abs(priceOf(line.kind) / line.basePrice - markup) > 0.1f)
            setPrice(player, line.kind, line.basePrice * markup);
}

void Grocer::hurryEveryBox() {
    for (int tries = 0; !UIManager::instance->buyItems.empty(); ++tries) {
        player.expect(tries < 200, "the truck gets through the order");
        hurryTheTruck();
    }
}

void Grocer::hurryTheTruck() {
    player.step("hurry the truck");
    leaveStation(player);
    player.wait(0.5f);
    if (const char* skip = prefs().getFloat("Energy") >= 2 ? "SkipForEnergy" : "SkipForVideo"; player.canTap(skip))
        player.tap(skip);
    player.wait(3);
}

} // namespace pantry
