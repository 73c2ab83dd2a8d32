#include "game/delivery/DliveryController.h"

#include "engine/core/NumberText.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/delivery/VehicleEnterExit.h"
#include "game/shop/BoxHandler.h"
#include "game/shop/ItemSheft.h"
#include "game/state/GameManager.h"
#include "game/state/GameReferance.h"
#include "game/state/MarketProducts.h"

namespace pantry {

void DliveryController::CheckShefItem(ItemSheft& shelf) {
    if (isActive && itemSheft == &shelf)
        return;
    Reset();
    isActive = true;
    itemSheft = shelf;

    std::vector<ShopItem> shelfavailableItem;
    shelfavailableItem.reserve(shelf.ItemPlacers.size());
    for (const Placers& row : shelf.ItemPlacers)
        shelfavailableItem.push_back(row.shopItem);

    for (const AvailableItems& line : DliveryOrder) {
        if (std::ranges::count(shelfavailableItem, line.shopItem) == 0)
            continue;
        const std::size_t button = DeliverAble.size();
        const ShopProduct& entry = marketProducts->entry(DeliverAble.emplace_back(line.shopItem));
        btn_getItem.at(button)->show();
        Image_getItem.at(button)->picture = entry.img_ProductImage;
        txt_getItem.at(button)->text = entry.Name;
        logInfo("Listner Index  {}", button);
        logInfo("{}    Dliverable Product", nameOf(entry.product));
    }
}

void DliveryController::Reset() {
    DeliverAble.clear();
    isActive = false;
    setAllShown(btn_getItem, false);
}

void DliveryController::GetItems(int index) {
    if (index >= int(DeliverAble.size()))
        return;
    const ShopItem kind = DeliverAble[index];
    const auto line = std::ranges::find(activeOrders, kind, &ActiveOrders::item);
    if (line == activeOrders.end() || std::exchange(line->isPicked, true))
        return;

    int packed = 0;
    for (int i = 0; i < line->OrderQuantity; ++i)
        if (const Ref<Object> unit = itemSheft->GetSpecificItem(kind))
            packed += int(pack(*unit));
    // At once, and with the shelf: a shelf saved before the crate, by a shopper at it, say, would leave these units in
    // neither, and the crate saved before the shelf, by a shopper giving up, would leave them in both.
    unitsInCrate.insert(unitsInCrate.end(), packed, kind);
    itemSheft->SaveShelfData();
    Orders.at(line - activeOrders.begin())->child(takenMark).show();
    start(RemoveItem(kind));
}

bool DliveryController::pack(Object& unit) {
    auto& slots = BoxForDelivery->boxSpace;
    const auto slot = std::ranges::find_if(slots, &boxSpace::isEmpty);
    if (slot == slots.end()) {
        unit.destroy();
        return false;
    }
    slot->isEmpty = false;
    unit.attachTo(*slot->space);
    return true;
}

void DliveryController::crateEmptied() {
    unitsInCrate.clear();
    GameManager::Instance->unitsAwayChanged();
}

Routine DliveryController::RemoveItem(ShopItem item) {
    const Ref<ItemSheft> shelf = itemSheft;
    logInfo("{} Available Item For Create", nameOf(item));
    logInfo("{} Available Index For Create", toText(marketProducts->entry(item).Actual_Price));
    co_await seconds(0.1f);

    // The order may have been cancelled meanwhile, and the units thrown away with the crate, but they have left the
    // shelf all the same. Otherwise the crate holds them, and is saved with the shelf.
    shelf->SaveShelfData();
    const auto line = std::ranges::find(DliveryOrder, item, &AvailableItems::shopItem);
    if (line == DliveryOrder.end())
        co_return;
    logInfo("Values Indexing   --------------  {}", line - DliveryOrder.begin());
    DliveryOrder.erase(line);

    Reset();
    CheckShefItem(*shelf);
    CheckDeliverData();
    if (DliveryOrder.empty()) {
        isPickedOrder = true;
        GameReferance::instance->vehicleEnterExit->setArmed(true);
        GameReferance::instance->vehicleEnterExit->Particle->show();
    }
}

} // namespace pantry
