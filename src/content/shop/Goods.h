#pragma once

#include "engine/core/Object.h"
#include "game/state/ShopItem.h"

namespace pantry {

class MarketProducts;

/// Writes the products and the furniture into the catalogue, each at its base price.
void fillCatalogue(MarketProducts& catalogue);

/// A full cardboard box of one product. Its origin is its middle.
Template parcelTemplate(MarketProducts& catalogue, ShopItem kind);

/// Lets something that is carried notice when it leaves a shelf, though its own collider is off in the hands.
void addCarrySensor(Object& carried);

} // namespace pantry
