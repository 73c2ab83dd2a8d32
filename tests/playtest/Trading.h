#pragma once

#include "playtest/Shopkeeping.h"

// Ordering stock, serving at the till, and closing the day.
namespace pantry {

/// Walks to a computer, and waits for its store to open.
void openStore(Player& player, bool inWarehouse = false);
/// On the page that is open.
void addToCart(Player& player, ShopItem kind, int boxes = 1);
/// Buys the cart, which closes the store. Returns what it cost.
float buyCart(Player& player);
/// All three, for one kind.
float orderBoxes(Player& player, ShopItem kind, int boxes = 1);
/// Until all that was bought has come. Impatient, it pays energy to skip each wait.
void awaitDeliveries(Player& player, bool impatient = false);

/// Somebody is in the shop who has yet to pay.
bool anyoneShopping();

struct Manners {
    bool generous = false; ///< Gives a little too much change.
    bool slipsUp = false;  ///< Gets the amount wrong once, and is refused.
};

/// At the counter: waits for the next shopper, scans their goods, takes the payment and sees them off.
/// Returns the bill.
float serveShopper(Player& player, Manners manners = {});
/// The parts of that. The last three begin with the keypad or the change panel open.
void scanGoods(Player& player);
bool takeTender(Player& player); ///< True for a card.
float takePayment(Player& player, Manners manners = {});
void chargeCard(Player& player, std::string_view amount);
void giveChange(Player& player, int cents);

/// Waits for the reward to be counted up, claims it and returns it.
float claimLevel(Player& player);
/// From now on claims each level as it comes, and adds its reward to `total` if there is one.
void claimLevelsAsTheyCome(Player& player, float* total = nullptr);
/// Opens the report, and starts the next day.
void endDay(Player& player);

bool isAnyoneQueueing();

} // namespace pantry
