#pragma once

#include "content/tuning/Catalogue.h"
#include "playtest/runs/career/Grocer.h"

namespace pantry {

/// Puts the profit back into the shop: the licences, the furniture, full shelves, and at last a new face.
class Investor {
public:
    static constexpr int bruno = 2; ///< The character who is sold for cash.

    /// `bought` is told of each purchase.
    Investor(Player& player, Ledger& ledger, Grocer& grocer, std::function<void(std::string_view)> bought)
        : player(player), ledger(ledger), grocer(grocer), bought(std::move(bought)) {}

    /// Makes the next purchase, if the cash allows it.
    void invest();

private:
    void followLicenceHint();
    void buyLastLicence();
    void buyFurniture(const tuning::CatalogueLine& piece);
    void fillTheShop();
    void hireBruno();

    Player& player;
    Ledger& ledger;
    Grocer& grocer;
    std::function<void(std::string_view)> bought;
    bool hasFilledTheShop = false;
};

} // namespace pantry
