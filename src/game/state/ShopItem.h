#pragma once

#include <string_view>

namespace pantry {

/// The kinds of product and furniture. Saves hold these numbers.
enum class ShopItem {
    Drink,
    Flour,
    Cookies,
    Apple,
    WheatBag,
    Bleach,
    Chips,
    PopCandy,
    Honey,
    JuiceBrick,
    Lemon,
    Melon,
    Shampoo,
    Tomato,
    Pumpkin,
    _______, // NOLINT(bugprone-reserved-identifier): parts the products from the furniture.
    Shelf,
    ShelfRack,
    Fridge,
    Racks,
    None, ///< A free row or slot.
};

constexpr bool isProduct(ShopItem kind) {
    return kind < ShopItem::_______;
}

/// The name of the value: "JuiceBrick".
std::string_view nameOf(ShopItem kind);
/// What the store sells it as, and what its parcels are counted under: "Juice".
std::string_view parcelNameOf(ShopItem kind);
/// For a number out of a save. Throws if it is no kind.
ShopItem shopItemFrom(int number);

} // namespace pantry
