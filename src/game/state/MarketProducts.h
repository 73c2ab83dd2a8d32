#pragma once

#include "game/state/ShopProduct.h"

namespace pantry {

/// The catalogue. One serves the whole run, from an object that is kept across scenes.
class MarketProducts : public Component {
public:
    /// A load replaces the list, so look an entry up at each use and keep no pointer to it.
    std::vector<ShopProduct> shopProduct;
    /// The saved list has replaced the authored one.
    Event<> loaded;

    /// The first entry of that kind, or null.
    ShopProduct* find(ShopItem kind);
    /// The same, but throws if there is none.
    ShopProduct& entry(ShopItem kind);

    void OnSaveList() const;
    void OnLoadList();
};

} // namespace pantry
