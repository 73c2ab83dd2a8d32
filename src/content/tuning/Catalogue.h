#pragma once

#include "game/state/ShopItem.h"

namespace pantry::tuning {

/// A box fills one row of a shelf.
inline constexpr int unitsPerBox = 6;

struct CatalogueLine {
    ShopItem kind;
    const char* name; ///< Also the key under which bought boxes are counted.
    float basePrice;  ///< At most 6.60, so that the dearest basket still fits the card machine's keypad.
    float boxPrice;   ///< Six units for the price of five.
};

/// In the order in which licences unlock them: three, then six, then six.
inline constexpr CatalogueLine products[] = {
    {ShopItem::Flour, "Flour", 1.8f, 9},        {ShopItem::Cookies, "Cookies", 2.2f, 11},
    {ShopItem::Drink, "Drink", 1.6f, 8},

    {ShopItem::Apple, "Apple", 2.4f, 12},       {ShopItem::Chips, "Chips", 2.8f, 14},
    {ShopItem::PopCandy, "PopCandy", 2.6f, 13}, {ShopItem::JuiceBrick, "Juice", 3.2f, 16},
    {ShopItem::Lemon, "Lemon", 3, 15},          {ShopItem::Honey, "Honey", 4.4f, 22},

    {ShopItem::Melon, "Melon", 5.2f, 26},       {ShopItem::Shampoo, "Shampoo", 5.6f, 28},
    {ShopItem::Tomato, "Tomato", 4, 20},        {ShopItem::Pumpkin, "Pumpkin", 6, 30},
    {ShopItem::Bleach, "Bleach", 4.8f, 24},     {ShopItem::WheatBag, "WheatBag", 6.6f, 33},
};

inline constexpr CatalogueLine furniture[] = {
    {ShopItem::Shelf, "Shelf", 60, 60},
    {ShopItem::ShelfRack, "Shelf Rack", 80, 80},
};

} // namespace pantry::tuning
