#pragma once

#include "playtest/runs/career/Ledger.h"

namespace pantry {

/// Runs the shop as a sensible person would: serves whoever waits, keeps a little of everything on the shelves, takes
/// most calls that come at the counter, and sits through each lesson.
class Grocer {
public:
    /// It sells everything at `markup` times the base price.
    Grocer(Player& player, Ledger& ledger, float markup);

    /// Does the most pressing thing.
    void doNextChore();
    /// Goes on with the chores until an order taken has been delivered.
    void seeToOrder();
    bool canEndDay() const;

    static constexpr int daysWorth = 27; ///< Units.

    /// Orders the scarcest kinds until it owns this many units, as far as the cash and the room on the shelves go.
    void orderStock(int wanted = daysWorth);
    /// Skips each wait for the truck: with energy while that lasts, and then with videos.
    void hurryEveryBox();
    /// Unpacks the boxes that have come, and prices what is new.
    void fillShelves();
    /// Pays for the cart, and checks the charge.
    void payForCart(float price);

    int warehouseOrders = 0;

private:
    void answerPhone();
    void takeLesson();
    void findSomethingToDeliver();
    void serve();
    void deliver();
    void setPrices();
    void hurryTheTruck();
    void setBoxDown();
    std::vector<ShopItem> shoppingList(int wanted) const;

    Player& player;
    Ledger& ledger;
    float markup;
    int calls = 0;
    bool isInLesson = false;
};

int shoppersWaiting();

} // namespace pantry
