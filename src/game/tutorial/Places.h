#pragma once

#include "engine/core/Math.h"

#include <optional>

// Where the things are that a lesson talks about, for those that move or depend on what the player has done.
namespace pantry {
class ItemSheft;
struct TutorialProps;
} // namespace pantry

namespace pantry::places {

/// The full box nearest to the player, of those that lie about.
std::optional<Vec3> nearestParcel();
/// The same, of those that the truck has left and nobody has picked up yet.
std::optional<Vec3> nearestDelivery();
/// The box or crate that the player was carrying and has let fall.
std::optional<Vec3> droppedLoad(const TutorialProps& lesson);

/// The shelf to put the carried box's goods on, or to take the order's from. Null with empty hands.
const ItemSheft* shelfForLoad();
/// The first price tag of a shelf that shows a product.
std::optional<Vec3> priceTagOn(const ItemSheft& shelf);

// At the counter

std::optional<Vec3> unscannedGoods();
/// The card or the cash that the shopper holds out.
std::optional<Vec3> offeredTender();

} // namespace pantry::places
