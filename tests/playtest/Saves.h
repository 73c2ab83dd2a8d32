#pragma once

#include "game/state/ShopItem.h"

#include <string_view>
#include <vector>

// What a prepared save is made of: for `Player::prepareSave`.
namespace pantry {

/// A game whose first-play lessons are done.
void saveTutorialDone();
/// A shop that has been played in before, and has reached a level.
void saveLevel(int level);
/// The same, one shopper short of the level.
void saveEveOfLevel(int level);
/// Fills one row of a shelf, such as "Shelf_Pantry", for each kind given.
void saveStockedShelf(std::string_view id, const std::vector<ShopItem>& rows);

} // namespace pantry
