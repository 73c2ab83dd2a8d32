#pragma once

#include "game/state/ShopItem.h"
#include "playtest/Player.h"

namespace pantry {

/// The player's own books, in cents. They are kept from the price tags and the tuning tables, never from the till.
class Ledger {
public:
    Ledger();

    /// To be called after every frame: enters each sale, delivery and level as it happens.
    void watch();
    void spend(float amount);
    void receive(float amount) { spend(-amount); }
    void expectBalanced(const Player& player) const;
    /// Checks the day's report, which is on the screen, and turns the page.
    void closeDay(const Player& player);

    bool hasSold(ShopItem kind) const { return sold.contains(kind); }

    int shoppers = 0;
    int deliveries = 0;

private:
    void enterSale();
    void enterDelivery();
    long sell(ShopItem kind, int units);

    long balance;
    long takings = 0; ///< Today's, at the till.
    std::set<ShopItem> sold;
    int level = 1;
    bool shopperHadPaid = false;
    bool receiptWasShown = false;
};

int shopLevel();
/// What its price tag says.
float priceOf(ShopItem kind);

} // namespace pantry
