/*
 * Drives the price panel from choosing a product to saving its new price. ListChangePriceProduct
 * fills the choice buttons and opens the first product; OnChangeProduct loads that product into
 * the slider and binds the controls; slider moves then pass through ValueChangeCheck, which
 * recomputes the profit and energy cost. Ok charges the energy and hands over to UpdatePriceTag,
 * which stores the price. These steps share the slider, shopItem, _productProfit and _usedenergy,
 * so a product has to be loaded before Ok is called.
 */
#include "game/hud/GameplayUI.h"

#include "engine/core/NumberText.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/state/GameManager.h"
#include "game/state/MarketProducts.h"
#include "game/state/Money.h"
#include "game/state/SaveSystem.h"

namespace pantry {
namespace {

/// Greed costs energy. A price that lies on the line between two bands takes the cheaper one.
float energyCost(float price, float basePrice) {
    // The margin absorbs float error but is smaller than a cent. With a base price of 2, a price
    // of 6.00 is exactly three times the base and costs nothing, 6.01 costs 1, and 9.50 lies above
    // 4.5 times the base and costs 6.
    const auto above = [&](float multiple) { return price > basePrice * multiple + 0.001f; };
    return above(4.5f) ? 6 : above(4) ? 4 : above(3.5f) ? 2 : above(3) ? 1 : 0;
}

} // namespace

void GameplayUI::ChangePriceProduct(ShopItem product) {
    ListChangePriceProduct({product});
}

void GameplayUI::ListChangePriceProduct(const std::vector<ShopItem>& products) {
    try {
        if (products.size() <= btn_PriceProduct.size()) {
            offerProducts(products);
            // An empty list makes at(0) throw, which ends in the log line below and leaves the
            // product being priced unchanged.
            OnChangeProduct(products.at(0));
        } else {
            setAllShown(btn_PriceProduct, false);
            setAllShown(PriceProduct, false);
        }
    } catch (const std::exception&) {
        logInfo("Values not found");
    }
    GameManager::AdsFunction.raise();
}

void GameplayUI::offerProducts(const std::vector<ShopItem>& products) {
    for (std::size_t i = 0; i < products.size(); ++i) {
        Button& button = *btn_PriceProduct.at(i);
        PriceProduct.at(i)->show();
        button.show();

        const ShopProduct& entry = marketProduct->entry(products[i]);
        button.object().name = entry.Name;
        img_ChangeProduct.at(i)->picture = entry.img_ProductImage;
        txt_productName.at(i)->text = entry.Name;
        // The buttons are reused for other products, so the old listener must go, or one press
        // would also choose the earlier product.
        button.onClick.clear();
        button.onClick.listen(*this, [this, kind = entry.product] { OnChangeProduct(kind); });
    }
}

void GameplayUI::showPricePanel() {
    PriceSet_Panel->show();
    MovementRegion->hide();
    CamMovement->hide();
}

Routine GameplayUI::AutoActivePricePanel(ShopItem product) {
    co_await seconds(1);
    // Checked after the wait, since the tutorial may finish during that second.
    if (tutorialDone())
        co_return;
    showPricePanel();
    ChangePriceProduct(product);
}

void GameplayUI::OnChangeProduct(ShopItem product) {
    // Both listeners go before the slider is set up. Otherwise setting its range or value could
    // run ValueChangeCheck and replace the profit and energy cost with figures from a half-loaded
    // product. If the product isn't found, the controls stay unbound.
    btn_UpdatePrice->onClick.clear();
    slider_priceUpdator->onValueChanged.clear();
    shopItem = product;
    logInfo("Product Name  {}", nameOf(product));
    const ShopProduct* entry = ActualProduct(product);
    if (!entry)
        return;

    _productActullPrice = entry->Actual_Price;
    _productProfit = entry->profits;
    // Keeping the current price is free, even one above three times the base: a cost arises only
    // once the slider is moved.
    _usedenergy = 0;
    // A product that costs 2 can be priced from 2 to 10, and its market price is shown as 4.
    slider_priceUpdator->setRange(_productActullPrice, 5 * _productActullPrice);
    slider_priceUpdator->setValue(entry->Price);
    _productPrice = entry->Price;
    _productPriceUpdator = slider_priceUpdator->value();

    img_changeProduct_panel->picture = entry->img_ProductImage;
    txt_ProductName->text = entry->Name;
    txt_ProductPrice_panel->text = toFixed(_productActullPrice);
    txt_MarketPrice_panel->text = toFixed(2 * _productActullPrice);
    showChosenPrice();

    slider_priceUpdator->onValueChanged.listen(*this, [this](float) { ValueChangeCheck(); });
    btn_UpdatePrice->onClick.listen(*this, &GameplayUI::Ok);
}

void GameplayUI::ValueChangeCheck() {
    _productProfit = slider_priceUpdator->value() - _productActullPrice;
    _usedenergy = energyCost(slider_priceUpdator->value(), _productActullPrice);
    logInfo("_usedenergy {}", toText(_usedenergy));
    showChosenPrice();
}

void GameplayUI::showChosenPrice() {
    txt_PriceUpator_panel->text = toFixed(slider_priceUpdator->value());
    txt_ProfitProduct_panel->text = toFixed(_productProfit);
    EnergyUpdateText->text = toText(_usedenergy);
}

void GameplayUI::ClickToChange(float Value) {
    // Added up in cents, so repeated presses don't gather float error.
    slider_priceUpdator->setValue((Cents::of(slider_priceUpdator->value()) + Cents::of(Value)).dollars());
    ValueChangeCheck();
}

void GameplayUI::Ok() {
    if (_usedenergy > 0) {
        // Too little energy leaves the panel open and the price as it was, so the player can
        // choose a cheaper one.
        if (prefs().getFloat("Energy") < _usedenergy)
            return;
        UpdateEnergy(-_usedenergy);
    }
    UpdatePriceTag(shopItem);
    PriceSet_Panel->hide();
}

void GameplayUI::UpdatePriceTag(ShopItem productItem) {
    ShopProduct& entry = marketProduct->entry(productItem);
    entry.Price = entry.updated_Price = slider_priceUpdator->value();
    entry.profits = _productProfit;
    // Raised after the entry is updated, so that listeners reading it find the new price and
    // profit.
    UpdateProduct_Data.raise();
    marketProduct->OnSaveList();
}

ShopProduct* GameplayUI::ActualProduct(ShopItem productItem) const {
    return marketProduct->find(productItem);
}

} // namespace pantry
