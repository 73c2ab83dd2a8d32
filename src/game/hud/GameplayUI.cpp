/*
 * Runs the display's cash, energy, messages and store tabs. Money coming in passes through credit,
 * which saves and shows the balance, raises the task event and may start the licence hint;
 * spending goes through DeductFromEarnedCash, which touches just the balance and its label.
 * onCreate fills the labels from saved values, onFirstFrame loads the products, and three seconds
 * later finishLoading refreshes the cash and opens the product tab.
 */
#include "game/hud/GameplayUI.h"

#include "engine/core/NumberText.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/state/GameManager.h"
#include "game/state/MarketProducts.h"
#include "game/state/Money.h"
#include "game/state/SaveSystem.h"
#include "game/store/UIManager.h"

namespace pantry {
namespace {

constexpr float startingEnergy = 100;
/// Enough for the second licence and a first box of what it unlocks.
constexpr float cashForLicenceHint = 115;

bool lacksSecondLicence() {
    return GameManager::licenceTier() == 1;
}

} // namespace

std::string highlighted(std::string_view words) {
    return fmt::format("<color=#{}>{}</color>", hud().colorS, words);
}

void GameplayUI::onCreate() {
    if (!instance)
        instance = this;
    prefs().setInt("1st", 1);
    // Writes the default back, so that later reads without a default, here and in the price panel,
    // find 100 and not nothing on a first run.
    prefs().setFloat("Energy", prefs().getFloat("Energy", startingEnergy));
    txt_currentEnergy->text = toText(prefs().getFloat("Energy"));
    txt_currentCash->text = toFixed(SaveSystem::cents());
    after(5, &GameplayUI::TestingMoney);
}

void GameplayUI::onFirstFrame() {
    marketProduct->OnLoadList(); // Before the shelves are restored, or their tags would show the wrong prices.
    start(finishLoading());
}

Routine GameplayUI::finishLoading() {
    co_await seconds(3);
    // Adds no money and leaves OTHER_INCOME alone, but still runs credit, so a saved balance of
    // 115 or more can start the licence hint straight away.
    UpdateCash(0);
    OnShopPanelSelect(productTab);
}

void GameplayUI::TestingMoney() {
    if (IsTest)
        UpdateCash(TestMoney);
}

void GameplayUI::UpdateCash(float ammount) {
    UpdateCash(Cents::of(ammount));
}

void GameplayUI::UpdateCash(Cents amount) {
    // Zero and negative amounts stay out of the day's other income. Sales skip this sum by calling
    // creditSale.
    if (amount > Cents())
        prefs().setFloat("OTHER_INCOME", (Cents::of(prefs().getFloat("OTHER_INCOME")) + amount).dollars());
    credit(amount);
}

void GameplayUI::creditSale(Cents bill) {
    credit(bill);
}

void GameplayUI::credit(Cents amount) {
    const float ammount = amount.dollars();
    start(GameManager::Instance->CashPop(ammount));
    logInfo("{}", toText(SaveSystem::Cash()));
    const Cents cash = SaveSystem::changeCash(amount);
    txt_currentCash->text = toFixed(cash);
    GameManager::_shopLevel.raise("EarnMoney", ammount);

    // The exchange comes last so that the flag is set only when the hint really starts: at 114.99
    // it stays false, and a later gain can still trigger the hint.
    if (lacksSecondLicence() && cash.dollars() >= cashForLicenceHint && !std::exchange(Get_Licience, true))
        start(licenceHint());
}

void GameplayUI::DeductFromEarnedCash(float amount) {
    DeductFromEarnedCash(Cents::of(amount));
}

void GameplayUI::DeductFromEarnedCash(Cents amount) {
    txt_currentCash->text = toFixed(SaveSystem::changeCash(Cents() - amount));
}

void GameplayUI::UpdateEnergy(float ammount) {
    start(EnergyPop(ammount));
    addToPref("Energy", ammount);
    txt_currentEnergy->text = toText(prefs().getFloat("Energy"));
}

Routine GameplayUI::popAmount(Ref<Text> label, float amount) {
    // Returns before touching the label, so a zero change shows nothing.
    if (amount == 0)
        co_return;
    label->text = (amount > 0 ? "+" : "") + toText(Cents::of(amount).dollars());
    label->color = amount > 0 ? colors::green : colors::red;
    label->show();
    co_await seconds(1);
    label->hide();
}

void GameplayUI::OnInformation(const std::string& info) {
    InformationPanel->hide(); // So that it makes its entrance again.
    txt_infoPanel->text = info;
    InformationPanel->show();
}

/// Leads a player who can afford it to the next shop licence.
Routine GameplayUI::licenceHint() {
    co_await seconds(1);
    CashArrow->show();
    // Ends when the arrow is hidden from elsewhere or when the licence tier moves on from 1,
    // whichever happens first.
    co_await until([this] { return !CashArrow->isShown() || !lacksSecondLicence(); });
    CashArrow->hide();

    if (lacksSecondLicence()) { // The player may have found the way to it unaided.
        OnShopPanelSelect(licenceTab);
        Purchasehand->show();
        co_await untilHidden(Purchasehand);
    }

    co_await seconds(0.3f);
    OnShopPanelSelect(productTab);
    BuyApplehand->show();
}

void GameplayUI::OnShopPanelSelect(int Index) {
    // Each change of tab empties the cart, including those made by finishLoading and licenceHint.
    UIManager::instance->ClearCart();
    Discount_Panel->setShown(Index == productTab && UIManager::instance->isWarehouse);
    if (Index == productTab)
        GameManager::Instance->ShopLicense();

    showOnly(Shop_Panels, Index);
    // The checked access throws on an index without a button, so the unchecked one in the loop
    // below is reached only with a valid index.
    btn_Shop_Panel.at(Index)->show();
    for (const Ref<Button>& tab : btn_Shop_Panel)
        tab->interactable = tab != btn_Shop_Panel[Index];
}

} // namespace pantry
