#include "playtest/Trading.h"

#include "engine/core/NumberText.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/checkout/CashCounter.h"
#include "game/checkout/CustomerBuyProduct.h"
#include "game/checkout/PaymentHandler.h"
#include "game/customers/Customer.h"
#include "game/hud/GameplayUI.h"
#include "game/shop/OnScreenView.h"
#include "game/state/GameManager.h"
#include "game/state/GameReferance.h"
#include "game/state/LevelUpgradeHandler.h"
#include "game/state/SaveSystem.h"
#include "game/store/UIManager.h"
#include "playtest/Walking.h"

namespace pantry {
namespace {

OnScreenView& findComputer(bool inWarehouse) {
    for (OnScreenView* station : world().findAll<OnScreenView>())
        if (station->isComputer && station->isWarehouse == inWarehouse)
            return *station;
    throw Stuck("there is no such computer");
}

CustomerBuyProduct& checkout() {
    return *CashCounter::instance->customerDealing;
}

/// Places are in the station's own space.
void enterStation(Player& player, OnScreenView& station, Vec3 standAt, Vec3 lookAt) {
    walkTo(player, station.object().toWorld(standAt));
    aimAt(player, station.object().toWorld(lookAt));
    player.tap(station.btn);
}

void awaitWalking(Player& player) {
    player.waitUntil("the walking view", [] { return !OnScreenView::inUse && !GameplayUI::instance->Computer_UI->isShown(); });
}

int centsOf(float amount) {
    return int(std::lround(amount * 100));
}

void expectRefusal(Player& player) {
    player.wait(0.5f);
    player.expect(!checkout().customer->isCustomerDeal, "a wrong amount is refused");
}

void payByCard(Player& player, float bill, Manners manners) {
    if (manners.slipsUp) {
        chargeCard(player, toFixed(bill + 1));
        expectRefusal(player);
        player.tap("Keypad/Clear");
    }
    chargeCard(player, toFixed(bill));
}

void payInCash(Player& player, Manners manners) {
    const int due = centsOf(*parseNumber(PaymentHandler::instance->txt_ChangeCashAmmount->text));
    if (manners.slipsUp) {
        giveChange(player, 2000);
        expectRefusal(player);
        player.tap("Change/Undo");
    }
    giveChange(player, manners.generous ? due + due / 10 : due);
}

} // namespace

OnScreenView& shopComputer() {
    return findComputer(false);
}

OnScreenView& warehouseComputer() {
    return findComputer(true);
}

void openStore(Player& player, OnScreenView& computer) {
    enterStation(player, computer, {0, 0, -1.6f}, {0, 1.35f, 0.1f});
    player.waitFor(GameplayUI::instance->Computer_UI);
}

void closeStore(Player& player) {
    player.tap(GameplayUI::instance->btn_Leave);
    awaitWalking(player);
}

void addToCart(Player& player, ShopItem kind, int boxes) {
    const std::string card = fmt::format("Card {}", parcelNameOf(kind));
    for (int i = 1; i < boxes; ++i)
        player.tap(card + "/More");
    player.tap(card + "/AddToCart");
}

float buyCart(Player& player) {
    const float before = SaveSystem::Cash();
    player.tap(UIManager::instance->buyButton);
    const float cost = before - SaveSystem::Cash();
    awaitWalking(player);
    return cost;
}

float orderBoxes(Player& player, ShopItem kind, int boxes) {
    openStore(player);
    addToCart(player, kind, boxes);
    return buyCart(player);
}

void awaitDeliveries(Player& player, bool impatient) {
    const UIManager& store = *UIManager::instance;
    const auto canSkip = [&] { return impatient && !store.hasReward && player.canTap("SkipForEnergy"); };
    while (!store.buyItems.empty()) {
        player.waitUntil("the truck", [&] { return store.buyItems.empty() || canSkip(); }, 600);
        if (canSkip()) {
            player.tap("SkipForEnergy");
            player.waitUntil("the skip", [&] { return !store.hasReward; });
        }
    }
}

void takeCounter(Player& player) {
    enterStation(player, *GameReferance::instance->CashCounterView, {0.4f, 0, -1.4f}, {0.7f, 1.2f, 0.1f});
    player.waitFor(GameplayUI::instance->CounterLeave);
}

void leaveCounter(Player& player) {
    player.tap(GameplayUI::instance->CounterLeave);
    awaitWalking(player);
}

void scanGoods(Player& player) {
    const CustomerBuyProduct& till = checkout();
    player.waitUntil("goods on the counter", [&] { return till.isReaced && till.customer->isOnCounter; }, 120);
    for (const Ref<Object>& product : std::vector(till.CounterObject)) {
        if (!product || !product->get<Collider>().isEnabled())
            continue;
        player.tapWorld(product->get<Collider>().bounds().center());
        player.wait(0.2f);
        player.expect(!product->get<Collider>().isEnabled(), "a tapped product is scanned");
    }
}

bool takeTender(Player& player) {
    const Customer& shopper = *checkout().customer;
    player.waitUntil("a card or cash", [&] { return shopper.CreditCard->isShown() || shopper.Cash->isShown(); });
    player.wait(0.6f);
    const bool byCard = shopper.CreditCard->isShown();
    player.tapWorld((byCard ? shopper.CreditCard : shopper.Cash)->position());
    player.waitFor(byCard ? "Keypad" : "Change", 2);
    return byCard;
}

void chargeCard(Player& player, std::string_view amount) {
    for (const char key : amount)
        player.tap(fmt::format("Keypad/{}", key));
    player.tap("Keypad/Charge");
}

void giveChange(Player& player, int cents) {
    for (const auto& drawer : {PaymentHandler::notes, PaymentHandler::coins})
        for (auto piece = drawer.rbegin(); piece != drawer.rend(); ++piece)
            for (const int worth = centsOf(*parseNumber(*piece)); cents >= worth; cents -= worth)
                player.tap(fmt::format("Change/{}", *piece));
    player.tap("Change/Give");
}

Sale serveShopper(Player& player, Manners manners) {
    scanGoods(player);
    const Ref<Customer> shopper = checkout().customer;
    const Sale sale{PaymentHandler::instance->price, takeTender(player)};
    if (sale.byCard)
        payByCard(player, sale.bill, manners);
    else
        payInCash(player, manners);
    player.waitUntil("the shopper to leave", [&] { return !shopper || shopper->isLeaving(); }, 10);
    return sale;
}

float claimLevel(Player& player) {
    const LevelUpgradeHandler& levels = *LevelUpgradeHandler::instance;
    player.waitUntil("the reward", [&] { return player.reads(fmt::format("{}$", levels.leveLRewarding)) && !levels.Level_Reward->text.empty(); });
    const float reward = float(levels.leveLRewarding);
    player.tap("LevelUp/Claim");
    return reward;
}

void claimLevelsAsTheyCome(Player& player, float* total) {
    const auto isDue = [] { return LevelUpgradeHandler::instance && LevelUpgradeHandler::instance->UpgradePanel->isShown(); };
    player.whenever(isDue, [&player, total] {
        const float reward = claimLevel(player);
        if (total)
            *total += reward;
    });
}

void endDay(Player& player) {
    player.tap(GameManager::Instance->EndDaybttn, 20);
    player.waitFor("DayReport");
    player.shot("day-report");
    player.tap("DayReport/Next day");
    player.waitUntilGone("Dawn");
}

} // namespace pantry
