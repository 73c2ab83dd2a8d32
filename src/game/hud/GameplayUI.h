#pragma once

#include "engine/core/Object.h"
#include "game/state/Money.h"
#include "game/state/ShopItem.h"

namespace pantry {

class Button;
class Image;
class MarketProducts;
class Slider;
class Text;
struct ShopProduct;

/// The heads-up display, the price panel, and the only way that play changes cash and energy.
class GameplayUI : public Component {
public:
    static inline Ref<GameplayUI> instance;
    /// The player has set a price.
    static inline Event<> UpdateProduct_Data;

    Ref<MarketProducts> marketProduct;

    // Cash and energy. Callers check that there is enough.

    Ref<Text> txt_currentCash;
    Ref<Text> txt_currentEnergy;
    Ref<Text> EnergyPoop;
    Ref<Button> btn_Cash;
    Ref<Object> PlusPng;
    bool IsTest = false; ///< Developer switch: `TestMoney` arrives after five seconds.
    float TestMoney = 100;

    /// A gain other than a sale at the till: the day's report lists these apart from its income.
    void UpdateCash(float ammount);
    void UpdateCash(Cents amount);
    /// The takings of a checkout.
    void creditSale(Cents bill);
    void DeductFromEarnedCash(float amount);
    void DeductFromEarnedCash(Cents amount);
    void UpdateEnergy(float ammount);
    void TestingMoney();
    /// Shows a gain in green or a loss in red for a second.
    static Routine popAmount(Ref<Text> label, float amount);

    // Messages

    Ref<Object> InformationPanel;
    Ref<Text> txt_infoPanel;
    std::string colorS = "1E8E3E"; ///< Of highlighted words, in hexadecimal.
    std::string AlertColor = "D9003D";

    void OnInformation(const std::string& info);

    // Context buttons: the look ray and the boxes show, hide and bind them.

    Ref<Button> btn_Pick;
    Ref<Button> btn_Open;
    Ref<Button> btn_Close;
    Ref<Button> btn_Place;
    Ref<Button> btn_Throw;         ///< With a child "Arrow".
    Ref<Button> btn_DoorOpenClose; ///< With the children "Open" and "Close".
    Ref<Button> btn_PriceChange;
    Ref<Button> btn_Checkin;   ///< With at least three children.
    Ref<Button> btn_PlacedBox; ///< With a child "Arrow".
    Ref<Button> btn_Enter;
    Ref<Button> btn_Leave; ///< Part of `Computer_UI`.
    Ref<Button> CounterLeave;

    Ref<Object> MovementRegion;
    Ref<Object> CamMovement;
    Ref<Object> OrderCompleted_Panel;
    Ref<Object> CycleControl;
    Ref<Image> ParkingImage;

    // The store's tabs, and the hint that leads to the next licence

    Ref<Object> Computer_UI;
    std::vector<Ref<Object>> Shop_Panels;
    std::vector<Ref<Button>> btn_Shop_Panel;
    Ref<Object> Discount_Panel;
    Ref<Object> CashArrow;
    Ref<Object> Purchasehand;
    Ref<Object> BuyApplehand;

    static constexpr int productTab = 0;
    static constexpr int licenceTab = 1;
    void OnShopPanelSelect(int Index);
    void OnShopPanel() { OnShopPanelSelect(2); }

    // The price panel

    Ref<Object> PriceSet_Panel;
    /// The buttons that choose a product: holder, button, picture and name.
    std::vector<Ref<Object>> PriceProduct;
    std::vector<Ref<Button>> btn_PriceProduct;
    std::vector<Ref<Image>> img_ChangeProduct;
    std::vector<Ref<Text>> txt_productName;
    Ref<Image> img_changeProduct_panel;
    Ref<Text> txt_ProductName;
    Ref<Text> txt_ProductPrice_panel;
    Ref<Text> txt_MarketPrice_panel;
    Ref<Text> txt_PriceUpator_panel;
    Ref<Text> txt_ProfitProduct_panel;
    Ref<Text> EnergyUpdateText;
    Ref<Slider> slider_priceUpdator;
    Ref<Button> btn_UpdatePrice;
    ShopItem shopItem = ShopItem::None; ///< The kind being priced.

    /// Both get the panel ready; showing it is up to the caller.
    void ChangePriceProduct(ShopItem product);
    void ListChangePriceProduct(const std::vector<ShopItem>& products);
    /// Shows it, and takes the walking and looking controls away.
    void showPricePanel();
    Routine AutoActivePricePanel(ShopItem product);
    void OnChangeProduct(ShopItem product);
    void ValueChangeCheck();
    void ClickToChange(float Value);
    void Ok();
    void UpdatePriceTag(ShopItem productItem);
    ShopProduct* ActualProduct(ShopItem productItem) const;

    void onCreate() override;
    void onFirstFrame() override;

private:
    /// Saves and shows the cash, and moves the task on.
    void credit(Cents amount);
    Routine finishLoading();
    Routine licenceHint();
    Routine EnergyPop(float amount) const { return popAmount(EnergyPoop, amount); }
    void offerProducts(const std::vector<ShopItem>& products);
    void showChosenPrice();

    bool Get_Licience = false; ///< The hint has been given.
    float _productActullPrice = 0;
    float _productProfit = 0;
    float _usedenergy = 0;
    // The price, and the slider, as the panel opened.
    float _productPrice = 0;
    float _productPriceUpdator = 0;
};

inline GameplayUI& hud() {
    return *GameplayUI::instance;
}

/// The words in the display's highlight colour.
std::string highlighted(std::string_view words);

} // namespace pantry
