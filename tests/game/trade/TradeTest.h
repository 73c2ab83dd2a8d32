/*
 * Base fixture for tests that trade in the running gameplay scene. A test calls begin() first,
 * which writes the save and launches; the accessors then reach the scene's single instances. For a
 * sale, queueShopper() sends a customer to the till, scanNext() takes the goods through to the
 * offer of payment, and chargeNext() goes on to charge a card. Each of these steps relies on the
 * one before it having been reached.
 */
#pragma once

#include "content/scenes/Gameplay.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/checkout/CashCounter.h"
#include "game/checkout/CustomerBuyProduct.h"
#include "game/checkout/PaymentHandler.h"
#include "game/customers/CheckCustomer.h"
#include "game/customers/Customer.h"
#include "game/customers/CustomerSpawner.h"
#include "game/hud/GameplayUI.h"
#include "game/shop/OnScreenView.h"
#include "game/state/GameManager.h"
#include "game/state/GameReferance.h"
#include "game/state/MarketProducts.h"
#include "game/state/SaveSystem.h"
#include "playtest/Player.h"

#include <gtest/gtest.h>

namespace pantry {

/// The shipped gameplay scene with the tutorial done, the shop shut and its shelves bare.
class TradeTest : public testing::Test {
protected:
    // The caller's prepare runs after the tutorial is marked done and before launch, so it can add
    // to the save or override that mark.
    void begin(const std::function<void()>& prepare = [] {}) {
        player.frameSeconds = 1.0f / 30;
        player.launchOptions.scene = buildGameplayScene;
        player.prepareSave([&] {
            prefs().setInt("Tutorial", 1);
            prepare();
        });
        player.launch();
        player.frame();
    }

    // These accessors dereference the instance unchecked, so they are valid only once begin() has
    // launched the scene.
    static GameManager& manager() { return *GameManager::Instance; }
    static CustomerSpawner& spawner() { return *CustomerSpawner::instance; }
    static CashCounter& till() { return *CashCounter::instance; }
    static CustomerBuyProduct& checkout() { return *till().customerDealing; }
    static PaymentHandler& payment() { return *PaymentHandler::instance; }
    static void standAtCounter() { GameReferance::instance->CashCounterView->OnBuyerScreen(); }

    /// One who has finished shopping, and heads for the queue.
    static Ref<Customer> queueShopper(std::vector<ShopItem> basket = {ShopItem::Flour}) {
        auto& shopper = spawner().Customers[0].spawn(spawner().CounterSpawnPos->pose()).get<Customer>();
        // Only the kinds are filled in, as nothing is taken from a shelf for this basket.
        for (const ShopItem kind : basket)
            shopper.CarryItems.emplace_back(kind, nullptr, 0);
        // Both are set before GetNextPoint(), so that the next point is chosen for someone already
        // done shopping.
        shopper.EnterAtShop = true;
        shopper.Finaldestination = spawner().FinalDestination;
        shopper.GetNextPoint();
        return shopper;
    }

    void awaitGoods() {
        // isReaced is tested first, so the customer is not touched until one has reached the till.
        player.waitUntil("goods", [] { return checkout().isReaced && checkout().customer->isOnCounter; }, 30);
    }

    /// Scans the next shopper's goods, and waits until they offer to pay.
    void scanNext() {
        awaitGoods();
        for (const Ref<Object>& product : checkout().CounterObject)
            till().AutoScanProduct(*product);
        // Bound once, so the wait follows this shopper even if checkout() moves on to another.
        const Customer& shopper = *checkout().customer;
        player.waitUntil("an offer", [&] { return shopper.CreditCard->isShown() || shopper.Cash->isShown(); });
        player.wait(2);
    }

    static void enterOnKeypad(std::string_view keys) {
        // Clears what an earlier entry left, or the new keys would be added to it.
        payment().OnClearButtonClick();
        for (const char key : keys)
            payment().Card_Buttons({&key, 1});
    }

    /// By card, up to the frame in which they pay.
    void chargeNext() {
        scanNext();
        till().AutoScanCard();
        // The price is keyed with two decimals and its point: 12.5 goes in as the five keys of
        // 12.50.
        enterOnKeypad(fmt::format("{:.2f}", payment().price.dollars()));
        payment().OnBill();
    }

    Player player;
};

} // namespace pantry
