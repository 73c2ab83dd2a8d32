/*
 * Rebuilds the stock list from the shelves whenever `updateShopData` fires. ListController()
 * empties the lists and starts updateList(), which gathers row kinds and shelf positions, then the
 * filled slots, and last the totals. That order matters, since the last step checks the slots
 * against the row kinds. countStock() skips these lists and reads the slots directly.
 */
#include "game/shop/ShopController.h"

#include "game/shop/ItemSheft.h"

namespace pantry {
namespace {

/// One line for each kind, in order of first appearance.
std::vector<AvailableItems> tally(const std::vector<ShopItem>& units) {
    // Units A, B, A give the lines A 2 and B 1.
    std::vector<AvailableItems> lines;
    for (const ShopItem kind : units) {
        if (const auto line = std::ranges::find(lines, kind, &AvailableItems::shopItem); line != lines.end())
            ++line->quantity;
        else
            lines.push_back({kind, 1});
    }
    return lines;
}

} // namespace

void ShopController::onCreate() {
    if (!Instace)
        Instace = this;
    updateShopData.listen(*this, &ShopController::ListController);
    Shelfs = _shelf;
    Reset();
    after(3, &ShopController::ListController);
}

void ShopController::Reset() {
    reachPosition.clear();
    SheftPlacer.clear();
    TotalshopItems.clear();
}

std::vector<ShopItem> ShopController::filledSlots() const {
    std::vector<ShopItem> kinds;
    for (const Ref<ItemSheft>& shelf : Shelfs)
        for (const Placers& row : shelf->ItemPlacers)
            for (const ItemPlacer& slot : row.itemPlaces)
                if (!slot.isEmpty)
                    kinds.push_back(slot.shopItem);
    return kinds;
}

std::vector<AvailableItems> ShopController::countStock() const {
    return tally(filledSlots());
}

void ShopController::ListController() {
    Reset();
    availableItems.clear();
    // A rebuild still waiting is stopped first; otherwise both would append to `TotalshopItems`
    // and list every row twice.
    rebuilding.stop();
    rebuilding = start(updateList());
}

Routine ShopController::updateList() {
    co_await seconds(0.01f);
    for (const Ref<ItemSheft>& shelf : Shelfs)
        listShelf(*shelf);

    co_await seconds(0.01f);
    SheftPlacer = filledSlots();

    co_await seconds(0.01f);
    // Drops kinds that no row holds: for those getshopItem() returns Drink, which differs from the
    // kind. Drink itself equals the fallback, so it stays in any case.
    std::erase_if(SheftPlacer, [this](ShopItem kind) { return kind != getshopItem(kind); });
    availableItems = tally(SheftPlacer);
}

void ShopController::listShelf(const ItemSheft& shelf) {
    std::ranges::copy(shelf.itemInShelf, std::back_inserter(TotalshopItems));
    // The row kinds above are listed even for an empty shelf, but shoppers get a position only
    // where there is stock.
    if (std::ranges::none_of(shelf.ItemPlacers, &Placers::hasStock))
        return;
    logInfo(" Index of {}", shelf.ID);
    if (const auto known = std::ranges::find(reachPosition, shelf.ID, &AvailablePosition::ID);
        known != reachPosition.end())
        known->pos = shelf.customerDesPoint;
    else
        reachPosition.push_back({shelf.ID, shelf.customerDesPoint});
}

ShopItem ShopController::getshopItem(ShopItem kind) const {
    return std::ranges::count(TotalshopItems, kind) > 0 ? kind : ShopItem::Drink;
}

std::optional<std::string> ShopController::CheckID(std::string_view id) const {
    const auto found = std::ranges::find(reachPosition, id, &AvailablePosition::ID);
    return found == reachPosition.end() ? std::nullopt : std::optional(found->ID);
}

} // namespace pantry
