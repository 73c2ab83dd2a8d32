/*
 * Fills a store card or cart row from the catalogue whenever it is enabled, and turns its buttons
 * into changes to the cart that UIManager holds. A card gathers a count first and sends it whole;
 * a cart row sends one box for each press. Both paths end in changeCart.
 */
#include "game/store/ProductCardController.h"

#include "engine/core/NumberText.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/state/SaveSystem.h"
#include "game/store/UIManager.h"

namespace pantry {
namespace {

/// A row's plus button stops working at this count of its own.
constexpr int mostPerRow = 10;

} // namespace

void ProductCardController::onEnable() {
    const ShopProduct& entry = marketItems->entry(Product);
    amount = 1;
    ProductPrice = unitPrice = entry.CratePrice;
    iSFurniture = Product == ShopItem::Shelf || Product == ShopItem::ShelfRack;
    productNameText->text = entry.Name;
    // The label shows the cost of one unit, while the cart is charged by the box. For a cart row,
    // UIManager replaces this text right after enabling it.
    priceText->text = toFixed(entry.Actual_Price);
    img_ProductImage->picture = entry.img_ProductImage;

    if (addButton)
        addButton->onClick.listen(*this, &ProductCardController::IncreaseAmount);
    if (subtractButton)
        subtractButton->onClick.listen(*this, &ProductCardController::DecreaseAmount);
    if (addToCartButton)
        addToCartButton->onClick.listen(*this, &ProductCardController::AddToCart);
    if (clearButton)
        clearButton->onClick.listen(*this, &ProductCardController::ClearCartBtn);

    UIManager::instance->UpdateBuyButtonState();
    HideButton();
    UpdateAmount();
}

void ProductCardController::onDisable() {
    // Enabling attaches the handlers again, so they are dropped here.
    for (const Ref<Button>& button : {addButton, subtractButton, addToCartButton, clearButton})
        if (button)
            button->onClick.clear();
}

void ProductCardController::HideButton() {
    setAllShown(std::array{addButton, subtractButton}, tutorialDone());
}

void ProductCardController::UpdateAmount() {
    amountText->text = std::to_string(amount);
    adamount = float(amount);
    if (totalText)
        totalText->text = toText(adamount * ProductPrice);
}

void ProductCardController::IncreaseAmount() {
    logInfo("Update Ammount");
    // With the default limit of 1 the count never moves; with 5 it runs from 1 to 5.
    if (amount < stockQuantity)
        ++amount;
    UpdateAmount();
}

void ProductCardController::DecreaseAmount() {
    logInfo("Decrease Ammount");
    if (amount > 1)
        --amount;
    UpdateAmount();
}

void ProductCardController::AddToCart() {
    logInfo("AddToCart ");
    // During the tutorial one press uses up the handler, and ClearCartBtn puts it back.
    if (!tutorialDone())
        addToCartButton->onClick.clear();
    changeCart(amount, true);
}

void ProductCardController::ClearCartBtn() {
    UIManager::instance->ClearCart();
    if (!tutorialDone() && addToCartButton) {
        // Forgetting first keeps the handler attached once, even if nothing was added before
        // clearing.
        addToCartButton->onClick.forget(*this);
        addToCartButton->onClick.listen(*this, &ProductCardController::AddToCart);
    }
}

void ProductCardController::InCreaseListAmmoun() {
    logInfo("InCreaseListAmmoun ");
    if (amount >= mostPerRow || iSFurniture)
        return;
    ++amount;
    // This writes the row's own count, so it must precede changeCart, which puts the line's
    // quantity there.
    UpdateAmount();
    changeCart(1, true);
}

void ProductCardController::InDicreaseListAmmoun() {
    // At a count of 1 a box still leaves the cart, which is how a line can reach zero.
    if (amount > 1 && !iSFurniture) {
        --amount;
        UpdateAmount();
    }
    changeCart(1, false);
}

void ProductCardController::changeCart(int boxes, bool isIncrease) {
    if (object().isDoomed()) // A second finger, on a row that has just left the cart.
        return;
    UIManager::instance->UpdateCart(Product, productNameText->text, unitPrice, boxes, isIncrease, addToCartButton);
}

} // namespace pantry
