#pragma once

#include "game/state/ShopProduct.h"

namespace pantry {

class Image;
class MarketProducts;
class Text;

/// The tag on a shelf's row: picture, name and price.
class PriceTagController : public Component {
public:
    ShopItem Product = ShopItem::None;
    Ref<MarketProducts> marketItems;
    Ref<Image> img_Product;
    Ref<Text> txt_Product;
    Ref<Text> txt_Name;

    void UpdateValues();

    void onEnable() override;
    void onDisable() override;
};

/// Ties the model of a unit to its catalogue entry, so that the till can read its price.
class ProductItem : public Component {
public:
    /// The template gives only the kind; the catalogue gives the rest.
    ShopProduct shopProduct;
    Ref<MarketProducts> marketItems;

    void UpdateValues();

    void onEnable() override;
    void onDisable() override;
    void onFirstFrame() override { UpdateValues(); }
};

} // namespace pantry
