/*
 * Holds the bill and both ways of paying it: a typed card amount, and change counted out piece by
 * piece. For cash, `ReciviedCash` works out the change due from `price`, so the bill has to be set
 * first. After that `Cash_Button` and `UndoCash` change `giveCash` and the pile in `CashList`
 * together, and the display is refreshed each time. `OnBill` passes the settling on to the till,
 * according to the medium in use.
 */
#include "game/checkout/PaymentHandler.h"

#include "engine/core/NumberText.h"
#include "engine/core/Random.h"
#include "engine/core/Tween.h"
#include "engine/ui/Text.h"
#include "game/checkout/CashCounter.h"
#include "game/sound/SoundHandler.h"
#include "game/state/GameManager.h"

namespace pantry {
namespace {

constexpr std::string_view nothingTyped = "0.00";
// Counted in characters, the decimal point included, so 12.50 just fits.
constexpr std::size_t longestEntry = 5;

// Text that is not a number is worth nothing.
Cents valueOf(std::string_view denomination) {
    return Cents::of(parseNumber(denomination).value_or(0));
}

/// Near a spot, so that notes and coins make a loose pile.
Vec3 scatteredAbout(const Object& spot) {
    return spot.position() + Vec3{dice().between(0, 0.05f), dice().between(0, 0.05f), dice().between(0, 0.05f)};
}

void dropLastCharacter(std::string& text) {
    if (!text.empty())
        text.pop_back();
}

} // namespace

void PaymentHandler::onFirstFrame() {
    if (!instance)
        instance = this;
    txt_CardAmmount->text = nothingTyped;
    txt_GiveCashAmmount->text.clear();
}

void PaymentHandler::setBill(Cents bill) {
    price = bill;
    txt_PayableAmmount->text = toFixed(price.dollars()) + "$";
}

void PaymentHandler::OnBill() {
    if (*CashCounter::a == CashCounter::InCash)
        CashCounter::instance->CashPayment();
    else
        CashCounter::instance->CardPaymentz();
    GameManager::AdsFunction.raise();
}

// Clears what was typed and counted out, but leaves `price` and `changeCash` as they are.
void PaymentHandler::Reset() {
    giveCash = {};
    txt_GiveCashAmmount->text = "0.00$";
    txt_CardAmmount->text = nothingTyped;
    txt_GiveCardAmmount->text.clear();
    for (const cashHandler& piece : std::exchange(CashList, {}))
        piece.cashObj->destroy();
}

void PaymentHandler::Card_Buttons(std::string_view number) {
    // The first key replaces the placeholder; otherwise typing 7 would give 0.007.
    if (txt_CardAmmount->text == nothingTyped)
        OnClearButtonClick();
    if (txt_CardAmmount->text.size() >= longestEntry)
        return;
    playEffect(SoundClips::CardButton);
    txt_CardAmmount->text += number;
    txt_GiveCardAmmount->text += number;
}

void PaymentHandler::OnClearButtonClick() {
    txt_CardAmmount->text.clear();
    txt_GiveCardAmmount->text.clear();
}

void PaymentHandler::OnDeleteButtonClick() {
    if (txt_CardAmmount->text.empty())
        return;
    dropLastCharacter(txt_CardAmmount->text);
    dropLastCharacter(txt_GiveCardAmmount->text);
}

// Unlike `OnDeleteButtonClick`, this copies the entry to the second display and brings the
// placeholder back once nothing is left: 12 becomes 1, then 0.00.
void PaymentHandler::RemoveLastChar() {
    std::string& entry = txt_CardAmmount->text;
    if (entry == nothingTyped)
        return;
    dropLastCharacter(entry);
    txt_GiveCardAmmount->text = entry;
    if (entry.empty())
        entry = nothingTyped;
}

float PaymentHandler::cashOfferedFor(Cents bill) {
    // Rounding down takes off less than a dollar and the draw starts a full dollar above the bill,
    // so the sum always exceeds it. A bill of 7.30 draws from 8.30 to 21.50, which gives 8 to 21
    // dollars.
    return std::floor(dice().between(bill.dollars() + 1, bill.dollars() + 14.2f));
}

std::vector<int> PaymentHandler::notesMaking(int dollars) {
    std::vector<int> handed;
    // Takes the largest note as often as it fits, then the next. 38 dollars become 20, 15, 1, 1
    // and 1, returned as 4, 3, 0, 0, 0. The 1 at index 0 lets every whole sum come out exactly;
    // zero or less gives an empty list.
    for (int note = int(notes.size()) - 1; note >= 0; --note)
        for (const int value = int(valueOf(notes[note]).dollars()); dollars >= value; dollars -= value)
            handed.push_back(note);
    return handed;
}

void PaymentHandler::ReciviedCash(float Values) {
    const float received = std::floor(Values);
    // 20 dollars received for a bill of 7.30 leave 12.70 due.
    changeCash = Cents::of(received) - price;
    txt_ReciviedAmmount->text = toFixed(received);
    txt_ChangeCashAmmount->text = toFixed(changeCash.dollars());
    showCountedChange();
}

void PaymentHandler::Cash_Button(std::string_view cash) {
    giveCash += valueOf(cash);
    showCountedChange();

    // Denominations are matched as text, so a button must pass exactly the spelling in the tables,
    // such as 0.10 and not 0.1, for a piece to appear.
    for (std::size_t i = 0; i < notes.size(); ++i) {
        if (cash == notes[i]) {
            playEffect(SoundClips::Cash);
            ShowCurrency(CashObj[i], cash);
        } else if (cash == coins[i]) {
            playEffect(SoundClips::Coin);
            ShowCurrency(CoinObj[i], cash);
        }
    }
}

void PaymentHandler::ShowCurrency(const Template& model, std::string_view denomination) {
    Object& piece = model.spawn(CashInitPosition->pose(), &object());
    tween::move(piece, scatteredAbout(*CashDesPosition), 0.5f);
    tween::rotate(piece, euler(0, dice().between(-10, 10), 0), 1);
    CashList.push_back({piece, std::string(denomination)});
}

void PaymentHandler::UndoCash() {
    logInfo("{}  cash List Counter", CashList.size());
    if (CashList.empty())
        return;
    Object& piece = *CashList.back().cashObj;
    // Off the list before it slides back, so that `Reset` does not destroy it too; the tween does
    // that when it ends.
    CashList.pop_back();
    // The piece may still be on its way to the pile, and that move would compete with the one
    // back.
    tween::stopAll(piece);
    tween::move(piece, scatteredAbout(*CashInitPosition), 0.5f).then(piece, [&piece] {
        tween::delay(piece, 0.01f).then(piece, &Object::destroy);
    });

    // Added up afresh from the pieces that remain, which keeps the sum and the pile in step: 5, 1
    // and 0.10 without the last make 6.00.
    giveCash = {};
    for (const cashHandler& kept : CashList)
        giveCash += valueOf(kept.price);
    showCountedChange();
    if (CashList.empty())
        Reset();
}

void PaymentHandler::showCountedChange() {
    txt_GiveCashAmmount->text = toFixed(giveCash.dollars()) + "$";
    // Green needs the exact change; too much shows red just as too little does.
    txt_GiveCashAmmount->color = giveCash == changeCash ? colors::green : colors::red;
}

} // namespace pantry
