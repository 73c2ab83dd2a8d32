#pragma once

#include "engine/core/Object.h"
#include "game/state/MarketProducts.h"

namespace pantry {

class Button;
class Image;
class Text;

/// A card of the store, or a row of its cart. Any of the buttons may be absent.
class ProductCardController : public Component {
public:
    ShopItem Product = ShopItem::Flour;
    Ref<MarketProducts> marketItems;
    Ref<Image> img_ProductImage;
    Ref<Text> productNameText;
    Ref<Text> priceText;
    Ref<Text> amountText;
    Ref<Text> totalText;
    Ref<Button> addButton;
    Ref<Button> subtractButton;
    Ref<Button> addToCartButton;
    Ref<Button> clearButton;
    int stockQuantity = 1; ///< The most boxes that a card adds at once.

    int amount = 1;
    float unitPrice = 0; ///< Of one box.
    bool iSFurniture = false;

    // A card's buttons
    void IncreaseAmount();
    void DecreaseAmount();
    void AddToCart();
    void ClearCartBtn();

    // A row's buttons
    void InCreaseListAmmoun();
    void InDicreaseListAmmoun();

    void onEnable() override;
    void onDisable() override;

private:
    void HideButton();
    void UpdateAmount();
    void changeCart(int boxes, bool isIncrease);

    // The two factors of `totalText`.
    float adamount = 1;
    float ProductPrice = 0;
};

} // namespace pantry
