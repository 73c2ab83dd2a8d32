#pragma once

#include "game/state/ShopProduct.h"

namespace pantry {

class Animator;
class ItemSheft;
class MarketProducts;

/// The units in a product box, beside its `BoxHandler`.
class ItemBox : public Component {
public:
    Ref<MarketProducts> marketItems;
    /// The template gives only the kind; the catalogue gives the rest.
    ShopProduct product;
    /// In the order they leave. Cleared when the last one has.
    std::vector<Ref<Object>> items;

    int Itemcounter = 0;
    bool isEmpty = false;

    /// Puts the next unit on the shelf that the player last looked at.
    void OnItemPlace();

    void onFirstFrame() override { relink(); }

private:
    void relink();
    void onEmptied();
};

/// The bin. Its animator has the states "Open" and "Close", and the parameter "Open".
class Dustbin : public Component {
public:
    Ref<Animator> animator;
    Ref<Object> Pos; ///< Where a box ends up.

    void Open();
    void Close();
};

/// "Let's throw the empty box to bin...", which the tutorial says too.
std::string binAdvice();
/// "Time to sell these items...", likewise.
std::string shelfAdvice();

} // namespace pantry
