#pragma once

#include "game/state/ShopItem.h"
#include "playtest/Walking.h"

// The chores of the shop floor, in either camera mode. Each move walks to where it is done.
namespace pantry {

class BoxHandler;
class ItemSheft;
class OnScreenView;
class PriceTagController;

/// Launches, gets past the menu, and waits until the shelves and the prices have been restored.
void launchIntoShop(Player& player);

// Looking round

/// The boxes of a kind that lie about with something in them, the nearest first. `None` stands for any kind.
std::vector<BoxHandler*> parcelsOf(ShopItem kind = ShopItem::None);
/// Null while the hands are empty.
BoxHandler* boxInHand();
ItemSheft& shelfNamed(std::string_view id);
/// The first shelf that takes the kind and has room for it, or null.
ItemSheft* shelfWithRoomFor(ShopItem kind);
/// The first tag that shows the kind, or null.
PriceTagController* priceTagOf(ShopItem kind);
/// On all shelves. `None` stands for any kind.
int unitsInStock(ShopItem kind = ShopItem::None);
/// Every unit a player could still sell: in boxes wherever they lie, on the shelves, in baskets and in the crate.
int unitsWithin();
OnScreenView& counterStation();
OnScreenView& computerStation(bool inWarehouse = false);

// Aiming

/// The crosshair is on it: it is outlined, as it is only while a box or the crate is in hand.
bool isLookingAt(const ItemSheft& shelf);

/// Ends with the Pick button on offer.
void faceBox(Player& player, BoxHandler& box);
void faceShelf(Player& player, const ItemSheft& shelf);
void facePriceTag(Player& player, const PriceTagController& tag);
void faceBin(Player& player);
void faceDoorSign(Player& player);
/// Where its user stands: its marked spot, or else within arm's reach in front of it.
Vec3 placeToUse(const OnScreenView& station);
/// Stands where the station is used and looks at it. Returns the drags that took.
int faceStation(Player& player, const OnScreenView& station);

// Doing

void pickUpBox(Player& player, BoxHandler& box);
/// Waits for a box of the kind if there is none yet, and picks it up.
BoxHandler& fetchBox(Player& player, ShopItem kind = ShopItem::None);
/// Empties the box in hand on to shelves that take it.
void unpackBox(Player& player);
/// Puts units from the box in hand on to shelves that take it, for as long as one has room. Returns whether the box
/// has been emptied.
bool shelveFromBox(Player& player);
void binBox(Player& player);
/// Fetches, unpacks and bins.
void restock(Player& player, ShopItem kind = ShopItem::None);
/// On the open price panel: slides as near to the price as a finger can, and confirms.
void confirmPrice(Player& player, float price);
void setPrice(Player& player, ShopItem kind, float price);
void setShopOpen(Player& player, bool open);
/// Both wait for the camera's flight to end. This one returns the drags that it took to aim at the station.
int enterStation(Player& player, const OnScreenView& station);
void leaveStation(Player& player);
/// An order's time can run out between two sales, and its card then lies over the counter and the way out: this
/// takes the extra time that it offers.
void answerTimeUp(Player& player);

} // namespace pantry
