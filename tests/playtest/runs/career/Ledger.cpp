/*
 * Keeps the shop's books apart from the game, in whole cents, to be compared with its cash and its
 * day report. watch() has to run each frame: it notices a sale or a delivery as it begins to show,
 * and pays in the reward for each level gained. Spending is not noticed that way, so whoever buys
 * calls spend() before the next check of the balance.
 */
#include "playtest/runs/career/Ledger.h"

#include "content/tuning/Progress.h"
#include "engine/core/NumberText.h"
#include "engine/ui/Text.h"
#include "game/checkout/CashCounter.h"
#include "game/checkout/CustomerBuyProduct.h"
#include "game/customers/Customer.h"
#include "game/delivery/DeliverOrder.h"
#include "game/delivery/DliveryController.h"
#include "game/hud/DayEndHandler.h"
#include "game/state/GameManager.h"
#include "game/state/GameReferance.h"
#include "game/state/MarketProducts.h"
#include "game/state/SaveSystem.h"

namespace pantry {
namespace {

// Rounds as the printed text does, and then to a whole number, so that long sums gather no float
// error.
long centsOf(float amount) {
    return std::lround(*parseNumber(toFixed(amount)) * 100.0);
}

std::string dollars(long cents) {
    return fmt::format("${}.{:02}", cents / 100, cents % 100);
}

const Customer* shopperAtTheTill() {
    return CashCounter::instance->customerDealing->customer.get();
}

// True only on the change from false to true: false, true, true, false, true gives it at the
// second and the fifth.
bool begins(bool& held, bool holds) {
    return !std::exchange(held, holds) && holds;
}

} // namespace

int shopLevel() {
    return prefs().getInt("shopLevel");
}

float priceOf(ShopItem kind) {
    return GameManager::Instance->marketItems->entry(kind).Price;
}

Ledger::Ledger() : balance(centsOf(SaveSystem::startingCash)) {}

void Ledger::watch() {
    if (!CashCounter::instance)
        return;
    if (begins(shopperHadPaid, shopperAtTheTill() && shopperAtTheTill()->isCustomerDeal))
        enterSale();
    const Ref<DeliverOrder> house = GameReferance::instance->deliverOrder;
    if (begins(receiptWasShown, house && house->ReciptPanel->isShown()))
        enterDelivery();
    // From level 3 to 5 this pays rewards[2] and rewards[3]; past the end of the table the last
    // reward repeats.
    for (; level < shopLevel(); ++level) {
        const std::vector<int> rewards = tuning::levelRewards();
        balance += 100L * rewards[std::min<std::size_t>(level, rewards.size()) - 1];
    }
}

long Ledger::sell(ShopItem kind, int units) {
    const long worth = centsOf(priceOf(kind)) * units;
    sold.insert(kind);
    balance += worth;
    return worth;
}

void Ledger::enterSale() {
    ++shoppers;
    for (const ShopProduct& unit : shopperAtTheTill()->CarryItems)
        takings += sell(unit.product, 1);
}

void Ledger::enterDelivery() {
    ++deliveries;
    // The worth is not added to takings, so the day's income covers sales at the till alone.
    for (const ActiveOrders& line : DliveryController::Instance->activeOrders)
        sell(line.item, line.OrderQuantity);
    balance += centsOf(GameReferance::instance->deliverOrder->deliveryCharges);
}

void Ledger::spend(float amount) {
    balance -= centsOf(amount);
}

void Ledger::expectBalanced(const Player& player) const {
    player.expect(centsOf(SaveSystem::Cash()) == balance,
                  fmt::format("the cash is {}, not ${}", dollars(balance), toFixed(SaveSystem::Cash())));
}

void Ledger::closeDay(const Player& player) {
    expectBalanced(player);
    const DayEndHandler& report = *world().findFirst<DayEndHandler>();
    // Takings go back to zero here, so one call closes one day.
    const std::string income = "+" + dollars(std::exchange(takings, 0));
    player.expect(report.Income->text == income && report.Balance->text == dollars(balance),
                  fmt::format("the report says {} and {}, not {} and {}", income, dollars(balance), report.Income->text,
                              report.Balance->text));
}

} // namespace pantry
