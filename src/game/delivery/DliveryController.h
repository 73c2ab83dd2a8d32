#pragma once

#include "game/shop/ShopController.h"
#include "game/state/ShopProduct.h"

namespace pantry {

class BoxHandler;
class Button;
class Image;
class MarketProducts;
class Text;

/// One line of an order, as it is shown and billed.
struct ActiveOrders {
    ShopItem item = ShopItem::None;
    PicturePtr img_Order;
    std::string OrderName;
    int OrderQuantity = 0;
    bool isPicked = false;
};

/// A phoned-in order, from the call to the filled crate and the choice of a house. Of it only the units taken into
/// the crate are saved: if the game closes before the hand-over, they go back on the shelves.
class DliveryController : public Component {
public:
    static inline Ref<DliveryController> Instance;
    static constexpr int secondsToSetOut = 30;

    /// Whether the player is on the bicycle; false in a scene without deliveries.
    static bool isRiding() { return Instance && Instance->OrderDelivering; }

    Ref<MarketProducts> marketProducts;
    Ref<BoxHandler> BoxForDelivery;
    Ref<Object> DeliveryActivePanel; ///< Announces that deliveries are unlocked.
    /// For the scene, which shows and hides its `DeliveryCallProgress` by them.
    Event<> orderAccepted, orderEnded;

    bool isOrderPlaced = false;
    bool isPickedOrder = false;               ///< Every line is in the crate.
    bool OrderDelivering = false;             ///< The player is riding.
    bool DeliveryCallProgress = false;        ///< An order is under way, and shoppers keep out.
    std::vector<AvailableItems> DliveryOrder; ///< The lines still to be taken.
    std::vector<ActiveOrders> activeOrders;
    /// The units that have left the shelves for the crate, until the hand-over is paid or the order cancelled.
    std::vector<ShopItem> unitsInCrate;
    /// What was in the crate has been handed over, or thrown away with a cancelled order.
    void crateEmptied();

    // The call and the order lists

    Ref<Object> DliveryCall_Panel;
    Ref<Object> PreOrderPanel;
    std::vector<Ref<Object>> PreOrders;
    std::vector<Ref<Image>> img_PreOrder;
    std::vector<Ref<Text>> txt_PreOrderName, txt_PreOrderQuantity;
    Ref<Object> OrderPanel;
    std::vector<Ref<Object>> Orders; ///< Each has an `Image`, and its taken mark as its fifth child.
    std::vector<Ref<Image>> img_Order;
    std::vector<Ref<Text>> txt_OrderName, txt_OrderQuantity;

    void showOrderPanel();
    void OnCallAccept();
    void NoDelivery();
    void NodeliveyAd();
    void OnOrder();
    void CheckDeliverData();
    void OrderUIUpdate();
    /// Cancels the order.
    void DeleteAllOrders();
    /// The order's button: it cancels the order, or once the goods are handed over, asks whether to end the trip.
    void OnOrderButton();
    /// Puts the rider back at the shop and the bicycle in its bay, once the goods are handed over.
    void endTrip();
    void ResetOrder();
    void UpdateOrderUIAfterDeletion();
    void delay();

    // The countdown

    Ref<Text> WarningText;
    Ref<Object> Cancelbtton;
    Ref<Object> WarningPanel; ///< Offers the one extension.
    Ref<Object> CanceledPanel;
    Ref<Object> EndTripPanel; ///< Asks before a ride home is cut short.
    bool Timer = true;        ///< It is counting rather than paused.
    int WarnTime = secondsToSetOut;

    void DeliveryTimer();
    void WarningTextRepeat();
    void Cancelinvoke();
    void DeliverConfirm();
    /// The last shopper has been served: an order that has not set out gets its full time, from now.
    void onQueueEmptied();

    // Filling the crate

    std::vector<Ref<Object>> btn_getItem;
    std::vector<Ref<Image>> Image_getItem;
    std::vector<Ref<Text>> txt_getItem;

    /// Offers a button for each line that the shelf can fill.
    void CheckShefItem(ItemSheft& shelf);
    void GetItems(int index);
    /// Takes those buttons away.
    void Reset();

    // The way there and back

    Ref<Object> Arrow;
    Ref<Object> Direction; ///< What the arrow and the route lead to.
    Ref<Object> Cycle;     ///< Carries the `RouteLine`.
    Ref<Object> DeliveryCreateArrow;
    Ref<Object> VehicleDirection;
    /// For each house: something shown while it is the destination, and the object of its `DeliverOrder`.
    std::vector<Ref<Object>> OrderCustomers, OrderDirections;
    Ref<Button> DoubleRewardBttn;

    void ActiveOrderedCustomer();
    static void Hide(const std::vector<Ref<Object>>& objects) { setAllShown(objects, false); }
    void DisableOrderedCustomers();
    void DoubleDeliveryReward();
    void reward();
    void OnOrderCompleted(bool isActive);
    void GobacktoShop();
    void testReach();

    void onCreate() override;
    void onFrame() override;

private:
    static constexpr int takenMark = 4; ///< Its place among the children of an order row.

    static bool couldFillAnOrder();
    static bool isBusyAtStation();
    static bool isTimeUpHeldBack();
    void onTimeUp();
    bool pack(Object& unit);
    Routine RemoveItem(ShopItem item);

    bool LastWarning = false;     ///< The extension has been used.
    bool callIsWaiting = false;   ///< It comes up once the player is done at the station.
    bool timeUpIsWaiting = false; ///< It ran out while the player was busy: what that brings waits.
    Job countdown;

    bool isActive = false; ///< The take buttons are set up for `itemSheft`.
    Ref<ItemSheft> itemSheft;
    std::vector<ShopItem> DeliverAble; ///< The kind on each button.
};

/// An order is under way for as long as this is enabled.
class DeliveryCallProgress : public Component {
public:
    void onEnable() override { mark(true); }
    void onDisable() override { mark(false); }

private:
    static void mark(bool underWay) {
        if (DliveryController::Instance)
            DliveryController::Instance->DeliveryCallProgress = underWay;
    }
};

/// A packing list of its own, which the delivery does not use.
class DliveryCrate : public Component {
public:
    std::vector<ShopItem> DeliverAble;
    std::vector<ShopProduct> DeliverableProduct;

    void GetItems(int /*index*/) {}
    void Reset() {
        DeliverAble.clear();
        DeliverableProduct.clear();
    }
};

/// "Pick up the Crate from bicycle...", which the objective and the tutorial both say.
std::string crateAdvice();

} // namespace pantry
