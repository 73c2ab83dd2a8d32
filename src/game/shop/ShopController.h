#pragma once

#include "engine/core/Object.h"
#include "game/state/ShopItem.h"

namespace pantry {

class ItemSheft;

/// Where shoppers stand at a shelf.
struct AvailablePosition {
    std::string ID;
    Ref<Object> pos;
};

struct AvailableItems {
    ShopItem shopItem = ShopItem::None;
    int quantity = 0;
};

/// The stock list: what stands on the shelves, and where. It is empty for the three frames of a rebuild.
class ShopController : public Component {
public:
    static inline Ref<ShopController> Instace;
    /// A shelf has changed.
    static inline Event<> updateShopData;

    std::vector<Ref<ItemSheft>> _shelf; ///< Those that stand from the start.
    /// Where shoppers head for while nothing is in stock.
    std::vector<AvailablePosition> CheckingPos;

    std::vector<Ref<ItemSheft>> Shelfs;
    std::vector<ShopItem> TotalshopItems;         ///< The kind of every row.
    std::vector<AvailableItems> availableItems;   ///< One line for each kind in stock.
    std::vector<AvailablePosition> reachPosition; ///< One for each shelf that holds something.

    /// Asks the shelves themselves, so it is right even during a rebuild.
    std::vector<AvailableItems> countStock() const;
    bool isOutOfStock() const { return countStock().empty(); }
    /// Starts a rebuild.
    void ListController();
    void Reset();
    /// The kind itself if a row holds it, and otherwise the first of all kinds.
    ShopItem getshopItem(ShopItem kind) const;
    std::optional<std::string> CheckID(std::string_view id) const;

    void onCreate() override;
    void onDisable() override { updateShopData.forget(*this); }

private:
    Routine updateList();
    void listShelf(const ItemSheft& shelf);
    std::vector<ShopItem> filledSlots() const;

    std::vector<ShopItem> SheftPlacer; ///< The kind in every filled slot.
    Job rebuilding;
};

} // namespace pantry
