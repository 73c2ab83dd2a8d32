/*
 * Keeps the cart as two parallel lists, the lines and their rows on screen, and turns it into a
 * purchase. UpdateCart adds or changes a line, and UpdatePrice then moves the running total and
 * refreshes the summary, whose discounted sum is what BuyProduct charges. A purchase records its
 * parcels and moves the lines to buyItems, which the delivery routine works through.
 */
#include "game/store/UIManager.h"

#include "engine/core/NumberText.h"
#include "engine/device/Device.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/hud/GameplayUI.h"
#include "game/shop/OnScreenView.h"
#include "game/sound/SoundHandler.h"
#include "game/state/GameManager.h"
#include "game/state/Links.h"
#include "game/state/SaveSystem.h"
#include "game/store/ProductCardController.h"

#include <chrono>

namespace pantry {
namespace {

constexpr int warehouseDiscountPercent = 10;

std::string_view weekdayName(const LocalTime& time) {
    constexpr std::string_view names[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
    const std::chrono::sys_days date = std::chrono::year(time.year) / time.month / time.day;
    // The encoding counts from Sunday as 0, so the table must start there: 1 January 2024 gives 1,
    // "Monday".
    return names[std::chrono::weekday(date).c_encoding()];
}

/// A piece of furniture can be in the cart only once: its card waits for the line to go.
void releaseCard(const CartItem& line) {
    if (line.btn_ProductBuy)
        line.btn_ProductBuy->interactable = true;
}

} // namespace

void UIManager::onCreate() {
    if (!instance)
        instance = this;
}

void UIManager::onFirstFrame() {
    // The buy button is connected only when both clock labels exist.
    if (dayText && timeText) {
        buyButton->onClick.listen(*this, &UIManager::BuyProduct);
        every(1, &UIManager::UpdateDateTime);
    }
    prefs().setInt("First_Open", 1);
}

void UIManager::UpdateDateTime() {
    const LocalTime now = device().localTime();
    dayText->text = weekdayName(now);
    timeText->text = fmt::format("{:02}:{:02}:{:02}", now.hour, now.minute, now.second);
}

void UIManager::UpdateCart(ShopItem sItem, const std::string& productName, float unitPrice, int quantity,
                           bool isIncrease, Ref<Button> CartBtn) {
    // Lines are matched by name, not by kind, so the text a card shows is its key in the cart.
    const auto line = std::ranges::find(cartItems, productName, &pantry::CartItem::ProductName);
    if (line == cartItems.end())
        addLine({sItem, productName, unitPrice, quantity, CartBtn});
    else
        changeLine(int(line - cartItems.begin()), isIncrease ? quantity : -quantity);
    Ammount = quantity;
    price = float(quantity) * unitPrice;
    UpdateBuyButtonState();
}

void UIManager::addLine(pantry::CartItem line) {
    if (line.ProductName == "Shelf" || line.ProductName == "Shelf Rack")
        line.btn_ProductBuy->interactable = false;

    auto& row = CartItem.spawnOn(*CartItemPos).get<ProductCardController>();
    // The kind must be set before enabling, because onEnable looks up the catalogue with it. The
    // labels come afterwards, since onEnable writes its own text into them.
    row.Product = line.shopItem;
    row.setEnabled(true);
    row.productNameText->text = line.ProductName;
    row.amountText->text = std::to_string(line.Quantity);
    row.priceText->text = toText(line.TotalPrice.dollars());

    // Both lists grow here, before the total changes, because the summary counts boxes from
    // cartItems.
    productCardControllers.push_back(row);
    cartItems.push_back(line);
    UpdatePrice(line.TotalPrice, true);
}

void UIManager::changeLine(int index, int boxes) {
    logInfo("Already Item Available  Index  {}", index);
    pantry::CartItem& line = cartItems[index];
    line.Quantity += boxes;
    line.TotalPrice = line.UnitPrice * line.Quantity;
    // Only the difference moves the total: two more boxes at $12.50 add $25.00, and one fewer
    // takes off $12.50.
    UpdatePrice(line.UnitPrice * std::abs(boxes), boxes > 0);

    const ProductCardController& row = *productCardControllers.at(index);
    row.amountText->text = std::to_string(line.Quantity);
    row.priceText->text = toFixed(line.TotalPrice.dollars());
    logInfo("productCardControllers[index].priceText.text   {}", line.Quantity);

    // The card is released while the line still exists. Both lists then drop the same index, which
    // keeps rows and lines paired.
    if (line.Quantity < 1) {
        releaseCard(line);
        row.object().destroy();
        productCardControllers.erase(productCardControllers.begin() + index);
        cartItems.erase(cartItems.begin() + index);
    }
}

void UIManager::UpdatePrice(float ammount, bool isAdd) {
    UpdatePrice(Cents::of(ammount), isAdd);
}

void UIManager::UpdatePrice(Cents change, bool isAdd) {
    // The total stops at zero: taking $5.00 from $3.00 leaves nothing, not a debt.
    totalCartAmount = std::max(Cents(), isAdd ? totalCartAmount + change : totalCartAmount - change);
    UpdateCartSummary();
}

void UIManager::ClearCart() {
    // The list is emptied as the loop begins, so ClearProduct then counts no boxes and disables
    // the buy button.
    for (const pantry::CartItem& line : std::exchange(cartItems, {}))
        releaseCard(line);
    ClearProduct();
}

void UIManager::ClearProduct() {
    productCardControllers.clear();
    // Every child of the parent is destroyed, so only rows may be kept under it.
    for (Object* row : CartItemPos->children())
        row->destroy();
    totalCartAmount = {};
    UpdateCartSummary();
    UpdateBuyButtonState();
}

void UIManager::UpdateCartSummary() {
    const Cents discount = isWarehouse ? totalCartAmount.share(warehouseDiscountPercent) : Cents();
    totalafterdiscount = totalCartAmount - discount;
    // Recounted from the lines each time, so ClearProduct called alone still shows the boxes of
    // the lines it keeps.
    totalCartQuantity = 0;
    for (const pantry::CartItem& line : cartItems)
        totalCartQuantity += line.Quantity;

    totalDiscount->setShown(isWarehouse);
    totalDiscount->text = "$" + toFixed(discount.dollars());
    totalAmount->text = "$" + toFixed(totalafterdiscount.dollars());
    totalQuantity->text = std::to_string(totalCartQuantity);
}

void UIManager::UpdateBuyButtonState() {
    // Only emptiness counts here; whether the player can afford the cart is decided when the
    // button is pressed.
    buyButton->interactable = !IsCartEmpty();
}

void UIManager::BuyProduct() {
    const Cents cash = SaveSystem::cents(); // The float rounds away the cents of a large sum.
    if (cash < totalafterdiscount) {
        InsufficientcashPanel->show();
        logInfo("You don't have enough money to buy these products.");
        return;
    }
    hud().DeductFromEarnedCash(totalafterdiscount);
    playEffect(SoundClips::Select);
    // Each box is recorded separately, so a line of 3 makes three calls. This must come before
    // MoveItems, which empties the cart.
    for (const pantry::CartItem& line : cartItems)
        for (int box = 0; box < line.Quantity; ++box)
            GameManager::Instance->SaveParcel(line.ProductName);

    MoveItems(cartItems, buyItems);
    Ammount = 1;
    ClearCart();
    // A running delivery reaches the new lines by itself; a second one would bring the same boxes
    // again.
    if (!delivery.running())
        delivery = start(deliverPurchases());

    GameManager::AdsFunction.raise();
    if (OnScreenView::inUse)
        OnScreenView::inUse->OnLeave();
    prefs().setInt("FirstOrder", 1);
    purchased.raise();
}

void UIManager::MoveItems(std::vector<pantry::CartItem>& source, std::vector<pantry::CartItem>& destination) {
    // Appending leaves earlier lines at their indexes, which a running delivery counts by.
    destination.insert(destination.end(), source.begin(), source.end());
    source.clear();
}

void UIManager::OpenStore() {
    temp = temp == 0 ? 1 : 0;
    StorePanel->setShown(temp != 0);
}

void UIManager::PrivacyPolicy() {
    device().openLink(links->privacy);
}

} // namespace pantry
