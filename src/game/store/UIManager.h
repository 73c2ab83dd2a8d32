#pragma once

#include "engine/core/Object.h"
#include "game/state/Money.h"
#include "game/store/CartItem.h"

namespace pantry {

class Button;
class ProductCardController;
class Text;

/// The store on the computer: the cart, the purchase, and the truck that brings one box at a time.
class UIManager : public Component {
public:
    static inline Ref<UIManager> instance;

    Template CartItem;       ///< A row of the cart, with its `ProductCardController` disabled.
    Ref<Object> CartItemPos; ///< The rows' parent.
    Ref<Text> dayText;
    Ref<Text> timeText;
    Ref<Text> totalAmount;
    Ref<Text> totalDiscount;
    Ref<Text> totalQuantity;
    Ref<Button> buyButton;
    Ref<Object> StorePanel;
    Ref<Object> InsufficientcashPanel;
    Ref<Object> SkipTimePln;
    /// Raised by a purchase that went through.
    Event<> purchased;

    bool isWarehouse = false; ///< The cart is 10 % off.
    std::vector<pantry::CartItem> cartItems;
    /// The rows of `cartItems`.
    std::vector<Ref<ProductCardController>> productCardControllers;
    /// Bought, and with the truck.
    std::vector<pantry::CartItem> buyItems;
    Cents totalCartAmount; ///< Before the discount.
    int totalCartQuantity = 0;
    Cents totalafterdiscount;
    /// The boxes of the last change to the cart, and what they cost.
    int Ammount = 0;
    float price = 0;
    bool hasReward = false; ///< The wait for the current box is to be skipped.

    void UpdateCart(ShopItem sItem, const std::string& productName, float unitPrice, int quantity, bool isIncrease,
                    Ref<Button> CartBtn);
    void ClearCart();
    /// Clears the rows and the total, but keeps the lines.
    void ClearProduct();
    void UpdateCartSummary();
    void UpdateBuyButtonState();
    void UpdatePrice(float ammount, bool isAdd);
    void UpdatePrice(Cents change, bool isAdd);
    bool IsCartEmpty() const { return cartItems.empty(); }
    void BuyProduct();
    static void MoveItems(std::vector<pantry::CartItem>& source, std::vector<pantry::CartItem>& destination);

    void StartCountdownRoutine(float totalTime);
    /// Whether a box is on its way and there is the energy to skip its wait.
    bool canSkipForEnergy() const;
    void UseEnergyToskiptime();
    void ShowVideoToskiptime();
    void RewadCallBack();
    void ActionAfterReward(const std::string& Productname);

    void OpenStore();
    void PrivacyPolicy();

    void onCreate() override;
    void onFirstFrame() override;

private:
    void addLine(pantry::CartItem line);
    void changeLine(int index, int boxes);
    void UpdateDateTime();

    Routine deliverPurchases();
    Routine deliverBox(std::string productName);
    Routine waitUnlessSkipped(int wholeSeconds);
    Routine StartCountdown(float totalTime);

    int temp = 0;            ///< 1 while `OpenStore` has the panel shown.
    bool CanProgress = true; ///< A new countdown may start.
    bool Parceling = true;   ///< The current box has yet to appear.
    int Executetime = 30;    ///< Seconds before the truck sets out with a box.
    Job delivery;
    Job countdownRoutine;
};

} // namespace pantry
