/*
 * Runs a sale at the till, from tapped goods to credited income. Taps are cast into the scene and
 * sorted by tag: a product adds its price to the bill, while a card or cash opens the matching
 * payment panels. `CardPaymentz` and `CashPayment` then check the amounts and, if they accept
 * them, call `settle`, which closes the sale and counts the shopper served. The running bill and
 * change live in `PaymentHandler`, so the steps share them through its instance.
 */
#include "game/checkout/CashCounter.h"

#include "engine/core/NumberText.h"
#include "engine/core/Random.h"
#include "engine/core/Tween.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/checkout/CustomerBuyProduct.h"
#include "game/checkout/PaymentHandler.h"
#include "game/customers/CheckCustomer.h"
#include "game/customers/Customer.h"
#include "game/hud/GameplayUI.h"
#include "game/shop/PriceTagController.h"
#include "game/sound/SoundHandler.h"
#include "game/sound/VibrationManager.h"
#include "game/state/GameManager.h"
#include "game/state/LevelUpgradeHandler.h"
#include "game/state/MarketProducts.h"
#include "game/state/SaveSystem.h"
#include "game/tutorial/TutorailMadeBykelm.h"

namespace pantry {
namespace {

/// The HUD's offer of more cash is withdrawn during a payment.
void offerCash(bool offered) {
    hud().btn_Cash->interactable = offered;
    hud().PlusPng->setShown(offered);
}

} // namespace

void CashCounter::onFirstFrame() {
    // The first counter to start becomes the shared instance, and later ones leave it in place.
    if (!instance)
        instance = this;
}

void CashCounter::onFrame() {
    for (const Vec2& tap : input().taps())
        RaycastToPosition(tap);
}

Customer& CashCounter::shopper() const {
    return *customerDealing->customer;
}

void CashCounter::RaycastToPosition(Vec2 screenPosition) {
    if (!MainCamera->object().isActive())
        return;
    const auto hit = physics().raycast(MainCamera->rayThrough(screenPosition), unlimited, {.hitTriggers = true});
    if (!hit) {
        logInfo("No object hit.");
        return;
    }
    if (!tutorialDone() || !hasOpenBill())
        return;

    Object& tapped = hit->object();
    if (tapped.tag == "Card")
        AutoScanCard();
    else if (tapped.tag == "Cash")
        AutoScanCash();
    // The units on the shelves are products too, and some are in view.
    else if (tapped.tag == "product" && std::ranges::count(customerDealing->CounterObject, &tapped))
        AutoScanProduct(tapped);
}

void CashCounter::AutoScanProduct(Object& product) {
    // Turned off before the half-second flight to the bag, so that a second tap cannot bill the
    // same unit again.
    product.get<Collider>().setEnabled(false);
    tween::jump(product, customerDealing->BagTarget->position(), 0.5f, 1, 0.7f);
    tween::scale(product, 0.5f, 1).then(product, &Object::destroy);

    const ProductItem& unit = product.get<ProductItem>();
    const float price = unit.marketItems->entry(unit.shopProduct.product).Price;
    logInfo("price {}", toText(price));
    AddProduct(price);
    VibrationManager::SpecialVibrate(SpecialVibrationTypes::Pop);
}

void CashCounter::AddProduct(float productPrice) {
    logInfo("Product Click Times");
    ++ProductCounter;
    // The price becomes `Cents` before it is added, so the running total is not summed in floats.
    PaymentHandler::instance->setBill(PaymentHandler::instance->price + Cents::of(productPrice));
    playEffect(SoundClips::ProductScan);
}

// The common start of both ways to pay. `takingPayment` and the withdrawn cash offer last until
// `clearBill` undoes them.
void CashCounter::beginPayment(Medium medium) {
    a = medium;
    takingPayment = true;
    offerCash(false);
    hud().CounterLeave->hide();
    shopper().OnAnimationStates("pick 0");
    playEffect(SoundClips::ShopOpenClose);
    VibrationManager::SpecialVibrate(SpecialVibrationTypes::Pop);
    if (const auto tutorial = TutorailMadeBykelm::instace; tutorial && tutorial->TapPointerPanel && !tutorialDone())
        tutorial->TapPointerPanel->hide();
}

void CashCounter::AutoScanCard() {
    beginPayment(ByCard);
    PaymentHandler::instance->Card_Panel->show();

    Object& card = *shopper().CreditCard;
    // Detached first, so that a moving parent does not carry the card along during its jump.
    card.setParent(nullptr);
    tween::jump(card, MachinePos->position(), 0.5f, 1, 0.5f).then(card, [&card, slot = MachinePos] {
        card.placeAt(*slot);
    });
}

void CashCounter::AutoScanCash() {
    beginPayment(InCash);
    PaymentHandler& payment = *PaymentHandler::instance;
    payment.Cash_Panel->show();
    payment.CashPayment_Panel->show();
    payment.CardExtraText->hide();
    const float offered = shopper().cashHeldOut;
    // Cash held out counts only if it exceeds the bill: for a bill of 12, 20 is taken as it is,
    // but exactly 12 is replaced by `cashOfferedFor`.
    payment.ReciviedCash(offered > payment.price.dollars() ? offered : PaymentHandler::cashOfferedFor(payment.price));
    shopper().Cash->hide();
    logInfo("Cash UI Active");
}

bool CashCounter::hasOpenBill() const {
    // `isReaced` is tested first, so the shopper is not looked up before it is true. `settle` sets
    // `isCustomerDeal`, so confirming the same sale twice credits it once.
    return customerDealing->isReaced && !shopper().isCustomerDeal;
}

void CashCounter::CardPaymentz() {
    if (!hasOpenBill())
        return;
    const PaymentHandler& payment = *PaymentHandler::instance;
    const std::optional<float> entry = parseNumber(payment.txt_CardAmmount->text);

    // During the tutorial whatever was typed is accepted, even text that is no number. Afterwards
    // a wrong entry leaves the bill open for another try.
    if (!tutorialDone()) {
        logInfo("card''''''''");
    } else if (!entry) {
        logInfo("Invalid card amount entered.");
        shopper().PlayAngrySound();
        return;
    } else if (!nearlyEqual(*entry, payment.price.dollars())) {
        shopper().PlayAngrySound();
        logInfo("Payment failed: amounts do not match.");
        return;
    }
    settle(payment.price);
    logInfo("Payment Clear");
    shopper().PlayHappySound();
}

void CashCounter::CashPayment() {
    if (!hasOpenBill())
        return;
    PaymentHandler& payment = *PaymentHandler::instance;
    if (!tutorialDone()) {
        logInfo("cash''''''''");
        // Makes the two amounts equal, so the tutorial takes the exact-change branch below
        // whatever was handed over.
        payment.changeCash = payment.giveCash;
    }

    const Cents due = payment.changeCash;
    const Cents given = payment.giveCash;
    if (given == due) {
        settle(payment.price);
        logInfo("Payment Clear");
        shopper().PlayHappySound();
    } else if (given > due && given.whole() * 10 <= due.whole() * 11) {
        settle(payment.price);
        logInfo("1");
        shopper().OnAnimationStates(HappyCount == 0 ? "HappyExtra" : "HappyExtra1");
        // Flips between 0 and 1, so generous change plays the two animations in turn.
        HappyCount = 1 - HappyCount;
        shopper().PlayHappyExtraSound();
        logInfo("Happy Customer");
    } else {
        shopper().PlayAngrySound();
    }
}

// The bill is taken by value because `clearBill` zeroes the price in `PaymentHandler` before the
// income is credited from it.
void CashCounter::settle(Cents bill) {
    shopper().isCustomerDeal = true;
    CheckCustomer::instance->SaveCarryItems();
    clearBill();

    prefs().setFloat("INCOME", (Cents::of(prefs().getFloat("INCOME")) + bill).dollars());
    CheckDayandNight();
    hud().creditSale(bill);
    GameManager::_shopLevel.raise("CustomerDeal", 1);
    if (LevelUpgradeHandler::instance)
        LevelUpgradeHandler::instance->Update_Lvl(1);
    if (TutorailMadeBykelm::instace)
        ++TutorailMadeBykelm::instace->costumerdeelcounter;
}

void CashCounter::clearBill() {
    PaymentHandler& payment = *PaymentHandler::instance;
    payment.setBill({});
    payment.changeCash = {};
    payment.Reset();
    ProductCounter = 0;
    takingPayment = false;
    offerCash(true);
}

void CashCounter::CheckDayandNight() {
    const int served = prefs().getInt("SATISFIED_CUSTOMER") + 1;
    // Saved before the `GameManager` check, so the sale counts even without one.
    prefs().setInt("SATISFIED_CUSTOMER", served);
    if (!GameManager::Instance)
        return;
    // Both tests are for equality, so each acts on the sale that reaches its number and not on
    // those after it.
    if (served == shoppersBeforeNight)
        GameManager::Instance->TurnNight();
    if (served == shoppersPerDay)
        GameManager::Instance->StopCustomer = true;
}

} // namespace pantry
