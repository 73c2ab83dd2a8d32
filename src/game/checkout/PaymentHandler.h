#pragma once

#include "engine/core/Object.h"
#include "game/state/Money.h"

namespace pantry {

class Text;

/// One note or coin laid out as change.
struct cashHandler {
    Ref<Object> cashObj;
    std::string price; ///< Its denomination, as on its button.
};

/// The bill, the card keypad and the counting of change.
class PaymentHandler : public Component {
public:
    static constexpr std::array<std::string_view, 5> notes{"1", "5", "10", "15", "20"};
    static constexpr std::array<std::string_view, 5> coins{"0.01", "0.05", "0.10", "0.15", "0.20"};

    static inline Ref<PaymentHandler> instance;

    Ref<Text> txt_PayableAmmount;
    Ref<Text> txt_CardAmmount;
    Ref<Text> txt_GiveCardAmmount; ///< A second display of the keypad entry.
    Ref<Text> txt_ReciviedAmmount;
    Ref<Text> txt_ChangeCashAmmount;
    Ref<Text> txt_GiveCashAmmount;
    Ref<Object> Card_Panel;
    Ref<Object> Cash_Panel;
    Ref<Object> CashPayment_Panel;
    Ref<Object> CardExtraText;
    /// The models of `notes` and `coins`.
    std::array<Template, 5> CashObj;
    std::array<Template, 5> CoinObj;
    Ref<Object> CashInitPosition;
    Ref<Object> CashDesPosition;

    Cents price;      ///< The running bill.
    Cents changeCash; ///< Change due.
    Cents giveCash;   ///< Change counted out so far.
    std::vector<cashHandler> CashList;

    void setBill(Cents bill);
    void OnBill();
    void Reset();

    void Card_Buttons(std::string_view number);
    void OnClearButtonClick();
    void OnDeleteButtonClick();
    void RemoveLastChar();

    void ReciviedCash(float Values);
    /// What a shopper who pays in cash hands over: whole dollars, more than the bill.
    static float cashOfferedFor(Cents bill);
    /// The notes that a shopper hands over for a sum of whole dollars, largest first, as indexes into `notes`.
    static std::vector<int> notesMaking(int dollars);
    void Cash_Button(std::string_view cash);
    void UndoCash();

    void onFirstFrame() override;

private:
    void ShowCurrency(const Template& model, std::string_view denomination);
    void showCountedChange();
};

/// Marks the checkout's payment area.
class PaymentActive : public Component {};

} // namespace pantry
