/*
 * Runs one checkout at a time as a chain of routines: wait for the player, lay the goods down,
 * scan them, take payment, close the payment panels and send the shopper off. The trigger
 * callbacks only keep `inReach` up to date; a checkout starts when the head of the spawner's queue
 * is among them. The routines share `customer` and `CounterObject`, and the payment step ends when
 * the shopper's `isCustomerDeal` is set. `abandon` cuts the chain at any step and does the
 * cleaning up that the later steps would have done.
 */
#include "game/checkout/CustomerBuyProduct.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/core/Tween.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshView.h"
#include "engine/ui/Button.h"
#include "game/checkout/CashCounter.h"
#include "game/checkout/PaymentHandler.h"
#include "game/customers/Customer.h"
#include "game/customers/CustomerSpawner.h"
#include "game/hud/GameplayUI.h"
#include "game/shop/OnScreenView.h"
#include "game/state/GameManager.h"
#include "game/state/GameReferance.h"
#include "game/state/MarketProducts.h"
#include "game/state/SaveSystem.h"
#include "game/tutorial/TutorailMadeBykelm.h"

namespace pantry {
namespace {

bool playerIsAtCounter() {
    return GameReferance::instance->CashCounterView->isView;
}

// The collider doubles as the mark of a unit still to be scanned: `layGoodsDown` switches it on,
// and `scanGoods` waits for it to go off. A product that no longer exists counts as scanned, so it
// cannot hold up the checkout.
bool isUnscanned(const Ref<Object>& product) {
    return product && product->get<Collider>().isEnabled();
}

} // namespace

void CustomerBuyProduct::onFirstFrame() {
    ItemBag->hide();
}

void CustomerBuyProduct::onTriggerEnter(Collider& other) {
    if (Customer* shopper = Customer::of(other)) {
        inReach.push_back(shopper);
        beginIfShopperIsDue();
    }
}

void CustomerBuyProduct::onTriggerExit(Collider& other) {
    std::erase(inReach, Customer::of(other));
}

void CustomerBuyProduct::onFrame() {
    // Asked each frame as well as on entry, because a shopper already in reach can become head of
    // the queue later, and no new trigger event comes then.
    beginIfShopperIsDue();
    if (!isReaced || !customer->isStanding()) {
        timer = 0;
        return;
    }
    customer->object().setRotation(object().rotation());
    timer += frameTime();
    if (timer > waitingTime) {
        timer = 0;
        object().get<AudioSource>().playOnce(waitingSound);
    }
}

/// Only the head of the queue is served: anyone else in reach is passing by, or has come up early.
void CustomerBuyProduct::beginIfShopperIsDue() {
    // `customer` must stay the same until the routine ends, so nothing new starts while one is
    // running.
    if (inReach.empty() || checkout.running())
        return;
    const auto& queue = CustomerSpawner::instance->waitingCustomer;
    if (queue.empty() || !std::ranges::count(inReach, queue.front()))
        return;

    isReaced = true;
    customer = queue.front();
    // Keeps `Customer::turnBackIfHeldUp` from sending the shopper away while it is being served.
    customer->isAtTill = true;
    customer->isStop(true);
    if (!tutorialDone()) {
        start(FirstCustomer());
        customer->outline->setEnabled(false);
    }
    checkout = start(PickItem());
    ItemBag->show();
    tween::scale(*ItemBag, 1, 0.5f);
}

Routine CustomerBuyProduct::FirstCustomer() {
    co_await until([this] { return cashCounter->MainCamera->object().isActive(); });
    if (const auto tutorial = TutorailMadeBykelm::instace)
        tutorial->taptoScancetxt = true;
}

Routine CustomerBuyProduct::PickItem() {
    customer->OnAnimationStates("idle");
    co_await until(playerIsAtCounter);
    co_await seconds(1);
    BasketHide();

    co_await layGoodsDown();
    co_await seconds(1);
    co_await scanGoods();
    co_await seconds(1);
    co_await takePayment();

    closePayment();
    co_await seconds(1);
    seeShopperOff();
}

Routine CustomerBuyProduct::layGoodsDown() {
    // The number of units already down picks the spot: the first goes to spot 0, the second to
    // spot 1. This relies on `CounterObject` being empty at the start, and `at` throws if there
    // are more units than spots.
    for (const ShopProduct& unit : customer->CarryItems) {
        const Template& model = GameManager::Instance->marketItems->entry(unit.product).item;
        Object& product = model.spawnOn(*placePosition.at(CounterObject.size()));
        product.get<Collider>().setEnabled(true);
        CounterObject.push_back(product);
        productPrice = unit.Price;
        co_await seconds(0.5f);
    }
    customer->isOnCounter = true;
}

// A lesson may begin or end at any moment of a checkout, so this and `takePayment` keep asking whose turn it is.
Routine CustomerBuyProduct::scanGoods() {
    // The loop is suspended between units, so `CounterObject` must not change until it ends. Each
    // reference is copied because the waiting condition holds on to it.
    for (const Ref<Object> product : CounterObject) {
        co_await until([product] { return !tutorialDone() || !isUnscanned(product); });
        // Asked again because the wait ends either when the player has scanned the unit or when a
        // tutorial is on, and only the second case needs an automatic scan.
        if (isUnscanned(product)) {
            cashCounter->AutoScanProduct(*product);
            co_await seconds(0.5f);
        }
    }
    CounterObject.clear();
}

Routine CustomerBuyProduct::takePayment() {
    customer->OnAnimationStates("card");
    // With an even draw from 0.1 to 1, a card comes up in 0.5 of 0.9, or about 56 times in 100.
    const bool byCard = dice().between(0.1f, 1) > 0.5f;
    const Ref<Object> medium = byCard ? customer->CreditCard : customer->Cash;
    if (!byCard) // Its notes show what it hands over.
        customer->cashHeldOut = PaymentHandler::cashOfferedFor(PaymentHandler::instance->price);
    logInfo("{}", byCard ? "Card Active" : "Cash Active");
    medium->show();
    co_await seconds(2);

    if (tutorialDone())
        medium->get<Outline>().setEnabled(false);
    while (!customer->isCustomerDeal) {
        if (!tutorialDone())
            co_await payUnaided(byCard);
        else
            co_await nextFrame();
    }
}

Routine CustomerBuyProduct::payUnaided(bool byCard) {
    // `takePayment` calls this again until the bill is settled, so a card or cash already taken is
    // not taken twice.
    if (!cashCounter->isTakingPayment())
        byCard ? cashCounter->AutoScanCard() : cashCounter->AutoScanCash();
    if (const auto tutorial = TutorailMadeBykelm::instace) {
        tutorial->receviecashtxt = true;
        tutorial->CheckForCashOrCard |= !byCard;
    }
    (byCard ? customer->CreditCard : customer->Cash)->get<Outline>().width = 5;

    co_await seconds(1);
    // The player may have settled the bill, or the tutorial may have ended, during the second's
    // wait; both are checked so that the bill is not settled again.
    if (!tutorialDone() && !customer->isCustomerDeal)
        PaymentHandler::instance->OnBill();
}

void CustomerBuyProduct::closePayment() {
    // Silences the waiting sound at once, while `checkout` is still running and so keeps the next
    // shopper from starting.
    isReaced = false;
    PaymentHandler& payment = *PaymentHandler::instance;
    payment.Reset(); // A second finger may have counted out more change as the bill was settled.
    payment.Card_Panel->hide();
    payment.Cash_Panel->hide();
    payment.CashPayment_Panel->hide();
    payment.CardExtraText->show();
    if (playerIsAtCounter())
        hud().CounterLeave->show();
    if (customer->CreditCard)
        customer->CreditCard->destroy();
    customer->Cash->hide();
}

void CustomerBuyProduct::clearCounter() {
    cashCounter->ProductCounter = 0;
    customer->isOnCounter = false;
    customer->isAtTill = false;
    ItemBag->hide();
    // Small again, so that the next checkout's tween has something to grow from.
    ItemBag->setLocalScale(0.1f);
}

void CustomerBuyProduct::seeShopperOff() {
    clearCounter();
    customer->Bag->show();
    customer->FinalDestination();
    // Comes after `FinalDestination`, which sets walking speed; the other way round the shopper
    // would leave at 1.8 instead of 2 metres a second.
    customer->isStop(false);
    CustomerSpawner::instance->UpdateCashLane();
}

void CustomerBuyProduct::abandon() {
    if (!checkout.running())
        return;
    // Stopped before the list is emptied, since `scanGoods` may be suspended in the middle of it.
    checkout.stop();
    for (const Ref<Object>& product : std::exchange(CounterObject, {}))
        if (product)
            product->destroy();
    cashCounter->clearBill();
    closePayment();
    clearCounter();
}

void CustomerBuyProduct::BasketHide() {
    customer->Basket->hide();
}

void CustomerBuyProduct::SaveParcel(const std::string& Id) {
    addToPref(Id, 1);
}

} // namespace pantry
