/*
 * Turns product kinds into names and back-checks saved numbers, with the order of the enum as the
 * index into the name table.
 */
#include "game/state/ShopItem.h"

#include <stdexcept>

namespace pantry {

std::string_view nameOf(ShopItem kind) {
    // A new kind needs its name at its own position: the separator is 15, so "Shelf" must be 16.
    static constexpr std::array<std::string_view, int(ShopItem::None) + 1> names{
        "Drink",    "Flour",   "Cookies",    "Apple",     "WheatBag", "Bleach",  "Chips",
        "PopCandy", "Honey",   "JuiceBrick", "Lemon",     "Melon",    "Shampoo", "Tomato",
        "Pumpkin",  "_______", "Shelf",      "ShelfRack", "Fridge",   "Racks",   "None"};
    return names.at(std::size_t(kind));
}

std::string_view parcelNameOf(ShopItem kind) {
    return kind == ShopItem::JuiceBrick ? "Juice" : kind == ShopItem::ShelfRack ? "Shelf Rack" : nameOf(kind);
}

ShopItem shopItemFrom(int number) {
    // None, 20, is accepted; 21 throws.
    if (number < 0 || number > int(ShopItem::None))
        throw std::out_of_range(fmt::format("{} is no kind of product", number));
    return ShopItem(number);
}

} // namespace pantry
