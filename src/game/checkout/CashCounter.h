#pragma once

#include "engine/core/Object.h"
#include "engine/core/PerRun.h"
#include "game/state/Money.h"

namespace pantry {

class Camera;
class Customer;
class CustomerBuyProduct;

/// The till: it turns taps into scans, and accepts or refuses a payment.
class CashCounter : public Component {
public:
    enum Medium { ByCard = 0, InCash = 1 };

    static constexpr int shoppersBeforeNight = 8;
    static constexpr int shoppersPerDay = 12;

    static inline Ref<CashCounter> instance;
    /// How the current bill is being paid.
    static inline PerRun<Medium> a{ByCard};

    Ref<CustomerBuyProduct> customerDealing;
    Ref<Camera> MainCamera; ///< Taps count only while it is active.
    Ref<Object> MachinePos; ///< Where a card comes to rest in the card machine.
    int ProductCounter = 0; ///< Products scanned for the shopper at the counter.

    void RaycastToPosition(Vec2 screenPosition);
    void AutoScanProduct(Object& product);
    void AddProduct(float productPrice);
    void AutoScanCard();
    void AutoScanCash();
    /// The card or the cash has been taken, and the bill is not settled yet.
    bool isTakingPayment() const { return takingPayment; }

    void CardPaymentz();
    void CashPayment();
    void CheckDayandNight();
    /// Back to an idle till, with no bill.
    void clearBill();

    void onFirstFrame() override;
    void onFrame() override;

private:
    Customer& shopper() const;
    bool hasOpenBill() const;
    void beginPayment(Medium medium);
    void settle(Cents bill);

    bool takingPayment = false;
    int HappyCount = 0;
};

} // namespace pantry
