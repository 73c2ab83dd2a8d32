/*
 * Spends the profit in a fixed order, at most one purchase a call. Each step waits for the cash it
 * needs and holds up those after it, so a cheaper one cannot jump the queue. What is already owned
 * is read from the game's own state, except that the full shop is remembered here. Every purchase
 * is charged to the ledger, directly or through the grocer, and then reported through the
 * callback.
 */
#include "playtest/runs/career/Investor.h"

#include "content/tuning/Staff.h"
#include "engine/ui/Button.h"
#include "game/hud/GameplayUI.h"
#include "game/menus/Garage.h"
#include "game/shop/ItemSheft.h"
#include "game/state/GameManager.h"
#include "game/state/SaveSystem.h"
#include "playtest/Trading.h"

namespace pantry {
namespace {

/// Kept back for the next boxes.
constexpr float reserve = 30;
constexpr float costOfFullShelves = 380;
// The first licence covers 6 * 1 - 3 = 3 products, so index 3 is the first that the second licence
// opens.
constexpr const tuning::CatalogueLine& apples = tuning::products[3];

} // namespace

void Investor::invest() {
    const auto affords = [](float price) { return SaveSystem::Cash() >= price + reserve; };
    const int tier = GameManager::licenceTier();
    if (tier == 1) {
        // No reserve here: the cash has to cover the licence and one box, which are bought
        // together.
        if (hud().CashArrow->isShown() && SaveSystem::Cash() >= 100 + apples.boxPrice)
            followLicenceHint();
    } else if (!prefs().has("Shelf")) {
        if (affords(tuning::furniture[0].boxPrice))
            buyFurniture(tuning::furniture[0]);
    } else if (tier == 2) {
        if (affords(200))
            buyLastLicence();
    } else if (!prefs().has("Shelf Rack")) {
        if (affords(tuning::furniture[1].boxPrice))
            buyFurniture(tuning::furniture[1]);
    } else if (!hasFilledTheShop) {
        // Asks for 380 + 30 = 410 in cash.
        if (affords(costOfFullShelves))
            fillTheShop();
    } else if (!Garage::owns(bruno) && affords(tuning::staff[bruno].price)) {
        hireBruno();
    }
}

void Investor::followLicenceHint() {
    player.step("follow the hint to the second licence");
    player.tap(hud().btn_Cash);
    player.tap("Licence 2");
    ledger.spend(100);
    player.waitFor(hud().BuyApplehand);
    addToCart(player, apples.kind);
    grocer.payForCart(apples.boxPrice);
    bought("licence2");
}

void Investor::buyLastLicence() {
    player.step("buy the third licence");
    openStore(player);
    player.tap("Tabs/Licences");
    player.tap("Licence 3");
    ledger.spend(200);
    player.tap("Tabs/Products");
    bought("licence3");
}

void Investor::buyFurniture(const tuning::CatalogueLine& piece) {
    player.step(fmt::format("buy the {}", piece.name));
    openStore(player);
    player.tap("Tabs/Furniture");
    addToCart(player, piece.kind);
    grocer.payForCart(piece.boxPrice);
    bought(nameOf(piece.kind));
}

/// As many boxes as every shelf has room for, the new furniture with them.
void Investor::fillTheShop() {
    // A ceiling on the units owned: the order stops sooner when cash or shelf room runs out.
    grocer.orderStock(23 * tuning::unitsPerBox);
    // Only boxes that have come can be unpacked, so the truck is hurried first.
    grocer.hurryEveryBox();
    grocer.fillShelves();
    const auto isInUse = [](const Ref<Object>& piece) { return piece->get<ItemSheft>().ItemPlacers[0].hasStock(); };
    player.expect(std::ranges::any_of(GameManager::Instance->Furniture, isInUse), "the furniture takes stock");
    player.shot("full-shop");
    hasFilledTheShop = true;
    bought("full_shop");
}

void Investor::hireBruno() {
    player.step("hire a second character");
    for (const char* button : {"GarageButton", "Candidates/Chef Bruno", "Buy", "Great!", "Hire"})
        player.tap(button);
    ledger.spend(tuning::staff[bruno].price);
    player.waitUntil("the garage closes", [] { return !Garage::instance->isShown(); });
    bought("character");
}

} // namespace pantry
