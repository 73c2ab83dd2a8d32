/*
 * Keeps a shelf's tags and the unit models in step with the market's products. While enabled, both
 * components have UpdateValues called on price updates and whenever the product list reports that
 * it has loaded.
 */
#include "game/shop/PriceTagController.h"

#include "engine/core/NumberText.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/hud/GameplayUI.h"
#include "game/state/MarketProducts.h"

namespace pantry {
namespace {

// Needs marketItems to be set before the component is enabled, as it is used here without a check.
template <class Follower>
void followPrices(Follower& follower) {
    GameplayUI::UpdateProduct_Data.listen(follower, &Follower::UpdateValues);
    follower.marketItems->loaded.listen(follower, &Follower::UpdateValues);
}

template <class Follower>
void ignorePrices(Follower& follower) {
    GameplayUI::UpdateProduct_Data.forget(follower);
    follower.marketItems->loaded.forget(follower);
}

} // namespace

void PriceTagController::UpdateValues() {
    if (Product == ShopItem::None) {
        img_Product->hide();
        txt_Product->text = "0.00$";
        txt_Name->text = "Empty";
    } else if (const ShopProduct* entry = marketItems->find(Product)) {
        img_Product->show();
        img_Product->picture = entry->img_ProductImage;
        txt_Product->text = toFixed(entry->Price) + "$";
        txt_Name->text = entry->Name;
    }
}

void PriceTagController::onEnable() {
    followPrices(*this);
}

void PriceTagController::onDisable() {
    ignorePrices(*this);
}

void ProductItem::UpdateValues() {
    shopProduct = marketItems->entry(shopProduct.product);
}

void ProductItem::onEnable() {
    followPrices(*this);
}

void ProductItem::onDisable() {
    ignorePrices(*this);
}

} // namespace pantry
