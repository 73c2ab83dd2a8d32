/*
 * Plays the money side of the shop: ordering stock at the computer, selling at the till, claiming
 * level rewards and ending the day. A sale goes in a fixed order, since scanning puts the goods
 * through, taking the tender brings up the keypad or the change drawer, and payment then works on
 * whichever of the two is showing. The steps pass little to one another and read the shared till,
 * payment and store objects again instead, so those must exist before a call.
 */
#include "playtest/Trading.h"

#include "engine/core/NumberText.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/checkout/CashCounter.h"
#include "game/checkout/CustomerBuyProduct.h"
#include "game/checkout/PaymentHandler.h"
#include "game/customers/Customer.h"
#include "game/customers/CustomerSpawner.h"
#include "game/hud/GameplayUI.h"
#include "game/shop/OnScreenView.h"
#include "game/state/GameManager.h"
#include "game/state/LevelUpgradeHandler.h"
#include "game/state/SaveSystem.h"
#include "game/store/UIManager.h"
#include "playtest/Delivering.h"

namespace pantry {
namespace {

CustomerBuyProduct& checkout() {
    return *CashCounter::instance->customerDealing;
}

// Rounds, since a float a hair under a whole cent would lose that cent if it were cut off.
int centsOf(float amount) {
    return int(std::lround(amount * 100));
}

// The pause gives the till time to react; a deal marked as done by then means that the amount was
// accepted.
void expectRefusal(Player& player) {
    player.wait(0.5f);
    player.expect(!checkout().customer->isCustomerDeal, "a wrong amount is refused");
}

// A slip keys in one dollar over the bill, and Clear empties the entry before the right amount is
// typed.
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
    // With 1250 cents due, a generous player gives 1250 + 125 = 1375; under 10 cents due, the
    // division adds nothing.
    giveChange(player, manners.generous ? due + due / 10 : due);
}

} // namespace

void openStore(Player& player, bool inWarehouse) {
    enterStation(player, computerStation(inWarehouse));
    player.waitFor(hud().Computer_UI);
}

// The first box needs no tap on More, so three boxes take two taps before the card is added.
void addToCart(Player& player, ShopItem kind, int boxes) {
    const std::string card = fmt::format("Card {}", parcelNameOf(kind));
    for (int i = 1; i < boxes; ++i)
        player.tap(card + "/More");
    player.tap(card + "/AddToCart");
}

// The cost is the drop in cash across the tap, read before the wait so that later changes to the
// cash do not count.
float buyCart(Player& player) {
    const float before = SaveSystem::Cash();
    player.tap(UIManager::instance->buyButton);
    const float cost = before - SaveSystem::Cash();
    player.waitUntil("the walking view", [] { return !OnScreenView::inUse; });
    return cost;
}

float orderBoxes(Player& player, ShopItem kind, int boxes) {
    openStore(player);
    addToCart(player, kind, boxes);
    return buyCart(player);
}

// Without impatience `canSkip` stays false and the wait is for the list to empty by itself. Each
// round allows 600 seconds, and a skip leads to another round until nothing bought is outstanding.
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

bool anyoneShopping() {
    return std::ranges::any_of(world().findAll<Customer>(),
                               [](const Customer* each) { return each->EnterAtShop && !each->isLeaving(); });
}

void scanGoods(Player& player) {
    const CustomerBuyProduct& till = checkout();
    player.waitUntil("goods on the counter", [&] { return till.isReaced && till.customer->isOnCounter; }, 120);
    // Walks a copy, so that changes to the till's own list during the taps cannot upset the loop.
    // A disabled collider marks a product as scanned already, and such a product is passed over.
    for (const Ref<Object>& product : std::vector(till.CounterObject)) {
        if (!product || !product->get<Collider>().isEnabled())
            continue;
        // A call that rings now lies over the counter: it is turned down, to get on with the sale. So does the card of
        // an order whose time ran out as the shopper came up: the order is given its extra time.
        if (callIsInTheWay(player) && player.sees("DeclineBtn"))
            declineCall(player);
        answerTimeUp(player);
        tapThing(player, *product);
        player.wait(0.2f);
        player.expect(!product || !product->get<Collider>().isEnabled(),
                      "a tapped product is scanned"); // Or gone already.
    }
}

// Returns true for a card and false for cash, including cash that was taken before the call.
bool takeTender(Player& player) {
    const Customer& shopper = *checkout().customer;
    // A lesson that ends halfway through a sale it ran by itself leaves the cash taken and the change to count.
    const auto isCashTaken = [&] { return player.sees("Change") && !shopper.Cash->isShown(); };
    player.waitUntil("a card or cash",
                     [&] { return shopper.CreditCard->isShown() || shopper.Cash->isShown() || isCashTaken(); });
    player.wait(0.6f);
    // Asked again after the pause, because the cash may have been taken meanwhile and there would
    // be nothing left to tap.
    if (isCashTaken())
        return false;
    const bool byCard = shopper.CreditCard->isShown();
    tapThing(player, *(byCard ? shopper.CreditCard : shopper.Cash));
    player.waitFor(byCard ? "Keypad" : "Change", 2);
    return byCard;
}

void chargeCard(Player& player, std::string_view amount) {
    for (const char key : amount)
        player.tap(fmt::format("Keypad/{}", key));
    player.tap("Keypad/Charge");
}

// Goes through the notes and then the coins, each list from its back, and taps a piece for as long
// as it still fits. A piece worth 500 is tapped twice for 1250 cents and leaves 250 to the pieces
// after it. Each piece must be worth more than zero for the inner loop to end.
void giveChange(Player& player, int cents) {
    for (const auto& drawer : {PaymentHandler::notes, PaymentHandler::coins})
        for (auto piece = drawer.rbegin(); piece != drawer.rend(); ++piece)
            for (const int worth = centsOf(*parseNumber(*piece)); cents >= worth; cents -= worth)
                player.tap(fmt::format("Change/{}", *piece));
    player.tap("Change/Give");
}

float takePayment(Player& player, Manners manners) {
    // Keeps its own handle, since the till's customer may change once the sale is over; a shopper
    // who is already gone counts as having left.
    const Ref<Customer> shopper = checkout().customer;
    const float bill = PaymentHandler::instance->price.dollars();
    if (player.sees("Keypad"))
        payByCard(player, bill, manners);
    else
        payInCash(player, manners);
    player.waitUntil("the shopper to leave", [&] { return !shopper || shopper->isLeaving(); }, 10);
    return bill;
}

float serveShopper(Player& player, Manners manners) {
    scanGoods(player);
    // The result can be dropped because `takePayment` looks at the screen to tell card from cash.
    takeTender(player);
    return takePayment(player, manners);
}

float claimLevel(Player& player) {
    const LevelUpgradeHandler& levels = *LevelUpgradeHandler::instance;
    player.waitUntil("the reward", [&] {
        return player.reads(fmt::format("{}$", levels.leveLRewarding)) && !levels.Level_Reward->text.empty();
    });
    // Read before the tap, so that the amount returned is the one that was on show.
    const float reward = float(levels.leveLRewarding);
    player.tap("LevelUp/Claim");
    return reward;
}

// The watch keeps the pointer, so a total that is given must outlive it; null claims without
// adding up.
void claimLevelsAsTheyCome(Player& player, float* total) {
    const auto isDue = [] {
        return LevelUpgradeHandler::instance && LevelUpgradeHandler::instance->UpgradePanel->isShown();
    };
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
    // Returns only once "Dawn" has gone, so that the caller's next step does not run into it.
    player.waitUntilGone("Dawn");
}

bool isAnyoneQueueing() {
    return !CustomerSpawner::instance->waitingCustomer.empty();
}

} // namespace pantry
