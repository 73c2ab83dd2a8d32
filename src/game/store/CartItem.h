#pragma once

#include "engine/core/Ref.h"
#include "game/state/Money.h"
#include "game/state/ShopItem.h"

namespace pantry {

class Button;

/// One line of the store's cart.
struct CartItem {
    CartItem(ShopItem item, std::string productName, float unitPrice, int quantity, Ref<Button> _btn_ProductBuy)
        : ProductName(std::move(productName)),
          UnitPrice(Cents::of(unitPrice)),
          Quantity(quantity),
          TotalPrice(UnitPrice * quantity),
          shopItem(item),
          btn_ProductBuy(_btn_ProductBuy) {}

    std::string ProductName;
    Cents UnitPrice; ///< Of one box.
    int Quantity;    ///< Boxes.
    Cents TotalPrice;
    ShopItem shopItem;
    Ref<Button> btn_ProductBuy; ///< The add-to-cart button of the card that made the line.
};

} // namespace pantry
