#include "game/state/Interruptions.h"

#include "engine/input/Input.h"
#include "engine/ui/Interface.h"
#include "game/checkout/CashCounter.h"
#include "game/checkout/CustomerBuyProduct.h"
#include "game/checkout/PaymentHandler.h"
#include "game/customers/Customer.h"
#include "game/customers/CustomerSpawner.h"
#include "game/hud/GameplayUI.h"
#include "game/shop/OnScreenView.h"

namespace pantry {
namespace {

/// Real seconds without a press, a drag or a key before an ad may cover the screen.
constexpr double stillBeforeAnAd = 1.5;

/// Someone who has not paid yet heads for the counter or waits in line: between one sale and the next, the grocer at
/// the till is about to tap on the next shopper's goods. The one who has just paid is on the way out.
bool isShopperComing() {
    const Ref<CustomerSpawner> spawner = CustomerSpawner::instance;
    return spawner && std::ranges::any_of(spawner->waitingCustomer,
                                          [](const Ref<Customer>& shopper) { return !shopper->isCustomerDeal; });
}

bool isServing() {
    const Ref<CashCounter> till = CashCounter::instance;
    if (!till || !till->customerDealing)
        return false;
    const CustomerBuyProduct& checkout = *till->customerDealing;
    const Ref<PaymentHandler> payment = PaymentHandler::instance;
    return (checkout.isReaced && checkout.customer && !checkout.customer->isCustomerDeal) ||
           (payment && (payment->Card_Panel->isShown() || payment->Cash_Panel->isShown()));
}

} // namespace

bool isMidTask() {
    if (GameplayUI::instance && hud().PriceSet_Panel->isShown())
        return true;
    const Ref<OnScreenView> station = OnScreenView::inUse;
    return station && (station->isComputer || isServing());
}

bool isBetweenSales() {
    const Ref<OnScreenView> station = OnScreenView::inUse;
    return station && !station->isComputer && isShopperComing();
}

bool mayAnnounce() {
    const Ref<OnScreenView> station = OnScreenView::inUse;
    return !(station && station->isComputer) && !(Interface::exists() && interface().isScreenCovered());
}

bool mayInterrupt() {
    if (isMidTask() || OnScreenView::inUse)
        return false;
    if (Interface::exists() && interface().isScreenCovered())
        return false;
    return !Input::exists() || (!input().isHeld() && input().secondsUntouched() >= stillBeforeAnAd);
}

} // namespace pantry
