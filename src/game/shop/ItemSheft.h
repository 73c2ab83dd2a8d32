#pragma once

#include "game/state/ShopProduct.h"

namespace pantry {

class Customer;
class PriceTagController;

/// Puts a unit that left the shelves back on the first one with room for it. False if none has.
bool returnToShelves(ShopItem kind);

/// One slot of a shelf.
struct ItemPlacer {
    Ref<Object> position;               ///< Its anchor. The unit is the anchor's first child.
    ShopItem shopItem = ShopItem::None; ///< What it held last.
    float price = 0;
    bool isEmpty = true;

    /// Null while it is empty, and while its unit is still in the air or already in someone's hand.
    Object* unit() const;
};

/// One row of a shelf. It holds one kind at a time.
struct Placers {
    ShopItem shopItem = ShopItem::None;
    std::vector<ItemPlacer> itemPlaces;

    bool hasStock() const;
};

/// A shelf: takes units from the player's box, and hands them to shoppers and to the delivery crate. Its object
/// has an `OutlineHandler` and, as its first `BoxCollider`, the trigger that shoppers walk into.
class ItemSheft : public Component {
public:
    std::string ID; ///< Its key in the save.
    std::vector<Placers> ItemPlacers;
    std::vector<Ref<PriceTagController>> PriceTags; ///< One for each row.
    std::vector<ShopItem> AcceptingProducts;
    Ref<Object> customerDesPoint;
    bool istesting = false; ///< Never saves.

    std::vector<ShopItem> itemInShelf; ///< The kind of each row.
    bool HavingProduct = false;        ///< It has been seen to hold stock.
    bool isPick = false;               ///< It is serving `customer`.
    Ref<Customer> customer;
    Ref<Object> holdPosition; ///< The anchor claimed last.

    bool accepts(ShopItem kind) const { return std::ranges::count(AcceptingProducts, kind) > 0; }
    bool hasRoomFor(ShopItem kind) const;
    bool IsProductAcceptable(const ShopProduct& product) const;
    /// Claims a slot and returns its anchor. Empty if the shelf is full or refuses the kind.
    Ref<Object> isSpaceAvailable(const ShopProduct& product);
    /// Puts a model on every filled slot that is still without one.
    void ShelfItemPlace();
    /// Puts the model on a claimed slot, as its unit lands there.
    void receiveUnit(const Object& anchor);
    /// Puts a unit that left it back on a free slot, and saves. False if it has no room for the kind.
    bool takeBack(ShopItem kind);
    /// Takes a unit out, without saving.
    Ref<Object> GetSpecificItem(ShopItem kind);
    /// The slot a shopper would take from, or null.
    ItemPlacer* getItems();
    void ClearShelf();

    void SaveShelfData();
    void UpdateOnEach();
    void ShelfdataComebackTutorial() { start(restore()); }
    void Check_Shelf_Product();
    void ClosePopMsg();
    void onPick(Customer& shopper);

    void onEnable() override;
    void onFirstFrame() override { start(restore()); }
    void onTriggerEnter(Collider& other) override;
    void onTriggerExit(Collider& other) override;

private:
    void refuse();
    Placers* rowFor(ShopItem kind);
    static void showUnit(const Placers& row, ItemPlacer& slot);
    void joinStockList();

    void save() const;
    void load();
    Routine restore();
    Routine CheckProduct();

    Routine PickItem();
    void handOver(ItemPlacer& slot);
    bool isStillServing();
    void faceShelf() const;
    void release();
    void sendOnward(Customer& shopper);

    Job checking;
};

} // namespace pantry
