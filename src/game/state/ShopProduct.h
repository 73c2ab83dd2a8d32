#pragma once

#include "engine/core/Object.h"
#include "engine/render/Picture.h"
#include "engine/storage/SaveFile.h"
#include "game/state/ShopItem.h"

namespace pantry {

/// An entry of the catalogue, or one unit in a shopper's basket.
struct ShopProduct {
    ShopProduct() = default;
    /// A unit that has been taken off a shelf.
    ShopProduct(ShopItem product, Ref<Object> model, float Price) : product(product), model(model), Price(Price) {}

    ShopItem product = ShopItem::None;
    Template item;          ///< What a unit looks like.
    Ref<Object> model;      ///< The very unit, when this is a carried one.
    float Price = 0;        ///< What a shopper pays for a unit.
    float Actual_Price = 0; ///< What a unit costs the shop.
    int Quantity = 0;       ///< Units in a box.
    float CratePrice = 0;   ///< What a box costs the shop.
    PicturePtr img_ProductImage;
    std::string Name;
    float updated_Price = 0; ///< The price last confirmed by the player.
    float profits = 0;       ///< The margin at that price.
};

/// The model and the picture are saved as their names. Reading leaves them empty: only the catalogue knows them.
void to_json(Json& saved, const ShopProduct& product);
void from_json(const Json& saved, ShopProduct& product);

/// A sum of money out of a save. Throws if it is negative or absurd.
float savedAmount(const Json& saved);

} // namespace pantry
