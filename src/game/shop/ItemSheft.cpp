/*
 * Keeps a shelf's rows of slots in step with the units standing on it, its price tags and the
 * saved state. Placing a unit marks its slot taken and saves at once, while the visible unit comes
 * only on landing, so a taken slot without a unit is a normal state. A row has one kind for all
 * its slots, and UpdateOnEach resets it to None once none of them is taken.
 */
#include "game/shop/ItemSheft.h"

#include "engine/core/Tween.h"
#include "engine/core/World.h"
#include "engine/ui/Text.h"
#include "game/shop/OutlineHandler.h"
#include "game/shop/PriceTagController.h"
#include "game/shop/ShopController.h"
#include "game/state/GameEvents.h"
#include "game/state/GameManager.h"
#include "game/state/GameReferance.h"
#include "game/state/MarketProducts.h"

namespace pantry {

bool returnToShelves(ShopItem kind) {
    for (ItemSheft* shelf : world().findAll<ItemSheft>())
        if (shelf->object().isActive() && shelf->takeBack(kind))
            return true;
    return false;
}

// Null also for a taken slot whose unit is still in flight, and for a unit already due for
// destruction, so a cleared slot can be filled again at once.
Object* ItemPlacer::unit() const {
    if (isEmpty || position->children().empty() || position->child(0).isDoomed())
        return nullptr;
    return &position->child(0);
}

bool Placers::hasStock() const {
    return !std::ranges::all_of(itemPlaces, &ItemPlacer::isEmpty);
}

void ItemSheft::onEnable() {
    tween::delay(*this, 1).inRealTime().then(*this, &ItemSheft::joinStockList);
}

void ItemSheft::joinStockList() {
    auto& shelves = GameReferance::instance->shopController->Shelfs;
    // Each enabling leads here again, and the search keeps the shelf from being listed twice.
    if (std::ranges::find(shelves, Ref(this)) == shelves.end())
        shelves.emplace_back(this);
}

bool ItemSheft::hasRoomFor(ShopItem kind) const {
    const auto hasRoom = [kind](const Placers& row) {
        return !row.hasStock() || (row.shopItem == kind && std::ranges::any_of(row.itemPlaces, &ItemPlacer::isEmpty));
    };
    return accepts(kind) && std::ranges::any_of(ItemPlacers, hasRoom);
}

bool ItemSheft::IsProductAcceptable(const ShopProduct& product) const {
    const bool accepted = accepts(product.product);
    if (accepted)
        logInfo("Right Shelf");
    return accepted;
}

Ref<Object> ItemSheft::isSpaceAvailable(const ShopProduct& product) {
    holdPosition = nullptr;
    // Outside testing this also resets the kind of sold-out rows to None, without which rowFor
    // would not offer them to another kind.
    SaveShelfData();
    if (!IsProductAcceptable(product)) {
        refuse();
        return nullptr;
    }
    // Green means the right sort of shelf, not that it has room: a full one still returns null
    // below.
    GameManager::Instance->setCrosshair(colors::green);
    OutlineHandler::of(*this).ShowGreen();

    Placers* row = rowFor(product.product);
    if (!row)
        return nullptr;
    ItemPlacer& slot = *std::ranges::find_if(row->itemPlaces, &ItemPlacer::isEmpty);
    // Reserved before the unit lands, so that a second press during the flight gets another slot.
    // With slots 0 and 1 taken, two quick presses get 2 and 3.
    slot.isEmpty = false;
    slot.shopItem = row->shopItem = product.product;
    slot.price = product.Price;
    holdPosition = slot.position;
    SaveShelfData();
    return holdPosition;
}

/// A row with room that already holds the kind, or failing that a free one.
Placers* ItemSheft::rowFor(ShopItem kind) {
    // The kind is sought in all rows before any free row is considered, so a half-filled second
    // row wins over a free first one.
    for (const ShopItem wanted : {kind, ShopItem::None})
        for (Placers& row : ItemPlacers)
            if (row.shopItem == wanted && std::ranges::any_of(row.itemPlaces, &ItemPlacer::isEmpty))
                return &row;
    return nullptr;
}

void ItemSheft::refuse() {
    logInfo("Wrong Sheft");
    GameManager::Instance->setCrosshair(colors::red);
    OutlineHandler::of(*this).ShowRed();
    GameManager::Instance->PopmsgTXt->text = "Placed items in the right shelf";
    GameManager::Instance->PopmsgTXt->show();
    after(3, &ItemSheft::ClosePopMsg);
}

void ItemSheft::ClosePopMsg() {
    GameManager::Instance->PopmsgTXt->hide();
}

void ItemSheft::ShelfItemPlace() {
    for (Placers& row : ItemPlacers)
        for (ItemPlacer& slot : row.itemPlaces)
            showUnit(row, slot);
}

void ItemSheft::receiveUnit(const Object& anchor) {
    for (Placers& row : ItemPlacers)
        for (ItemPlacer& slot : row.itemPlaces)
            if (slot.position == &anchor)
                showUnit(row, slot);
}

// Fills only a taken slot that has no unit, so it can be repeated without doubling anything. If
// the shelf was cleared during a flight, the landing leaves nothing behind.
void ItemSheft::showUnit(const Placers& row, ItemPlacer& slot) {
    const ShopProduct* entry = GameManager::Instance->marketItems->find(row.shopItem);
    if (!entry || slot.isEmpty || slot.unit())
        return;
    entry->item.spawnOn(*slot.position);
    slot.price = entry->Price;
}

bool ItemSheft::takeBack(ShopItem kind) {
    // Both checks are needed: hasRoomFor counts a sold-out row whatever its kind, while rowFor
    // skips it as long as it keeps the kind of its last units.
    Placers* row = hasRoomFor(kind) ? rowFor(kind) : nullptr;
    if (!row)
        return false;
    ItemPlacer& slot = *std::ranges::find_if(row->itemPlaces, &ItemPlacer::isEmpty);
    slot.isEmpty = false;
    slot.shopItem = row->shopItem = kind;
    showUnit(*row, slot);
    SaveShelfData();
    return true;
}

// Skips slots whose unit has not landed. The unit is handed over detached, and nothing is saved or
// refreshed here, so a row sold out this way keeps its kind until the next UpdateOnEach.
Ref<Object> ItemSheft::GetSpecificItem(ShopItem kind) {
    for (Placers& row : ItemPlacers)
        for (ItemPlacer& slot : row.itemPlaces)
            if (Object* unit = slot.unit(); unit && row.shopItem == kind) {
                slot.isEmpty = true;
                unit->setParent(nullptr);
                return unit;
            }
    return nullptr;
}

void ItemSheft::ClearShelf() {
    logInfo("clear shelf working");
    for (Placers& row : ItemPlacers) {
        row.shopItem = ShopItem::None;
        for (ItemPlacer& slot : row.itemPlaces) {
            if (Object* unit = slot.unit())
                unit->destroy();
            if (!std::exchange(slot.isEmpty, true))
                slot.shopItem = ShopItem::None;
        }
    }
    // Called by itself because SaveShelfData returns early while testing, and the tags have to
    // change even then.
    UpdateOnEach();
    SaveShelfData();
}

void ItemSheft::SaveShelfData() {
    if (istesting)
        return;
    save();
    UpdateOnEach();
    ShopController::updateShopData.raise();
    if (GameManager::Instance)
        GameManager::Instance->unitsAwayChanged();
}

void ItemSheft::UpdateOnEach() {
    itemInShelf.clear();
    for (Placers& row : ItemPlacers) {
        if (!row.hasStock())
            row.shopItem = ShopItem::None;
        // Before the append the list's size equals the row's index: row 0 takes tag 0, the size
        // becomes 1, and row 1 takes tag 1. Every row therefore needs a tag of its own, or `at`
        // throws.
        PriceTagController& tag = *PriceTags.at(itemInShelf.size());
        tag.Product = itemInShelf.emplace_back(row.shopItem);
        tag.UpdateValues();
    }
}

Routine ItemSheft::restore() {
    co_await seconds(1);
    load();
    for (Placers& row : ItemPlacers) {
        itemInShelf.push_back(row.shopItem);
        for (ItemPlacer& slot : row.itemPlaces)
            slot.shopItem = row.shopItem;
    }
    ShelfItemPlace();
    UpdateOnEach(); // Or the tags would call a full shelf empty meanwhile.

    co_await seconds(5);
    UpdateOnEach();
    // A second restore would otherwise leave two checking loops running.
    checking.stop();
    checking = start(CheckProduct());
}

Routine ItemSheft::CheckProduct() {
    for (;;) {
        co_await seconds(5);
        Check_Shelf_Product();
    }
}

void ItemSheft::Check_Shelf_Product() {
    // Only ever raises the flags. It reads the kinds as of the last UpdateOnEach.
    if (std::ranges::any_of(itemInShelf, [](ShopItem kind) { return kind != ShopItem::None; }))
        GameEvents::HavingProduct = HavingProduct = true;
}

} // namespace pantry
