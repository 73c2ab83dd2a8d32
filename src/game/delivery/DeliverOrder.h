#pragma once

#include "engine/core/Object.h"
#include "engine/core/PerRun.h"
#include "game/state/Money.h"

namespace pantry {

class Animator;
class BoxHandler;
class Button;
class Image;
class MarketProducts;
class PathFollower;
class SplinePath;
class Text;

/// Whoever ordered. Its object has an `Animator` and a `PathFollower`.
class DeliveryCustomer : public Component {
public:
    Ref<SplinePath> splineComputer; ///< The way home.

    Routine FinalDestination();
    void DestroyObject() { object().destroy(); }

    void onEnable() override;

private:
    Ref<Animator> anim;
    Ref<PathFollower> splineFollower;
};

/// What they hold: the money first, and then the parcel.
class DeliveryCashHandler : public Component {
public:
    Ref<Object> Cash;
    Ref<Object> Parcel;

    void onEnable() override {
        Cash->show();
        Parcel->hide();
    }
};

/// A house as the destination: riding into its trigger plays the hand-over and pays for the order.
class DeliverOrder : public Component {
public:
    /// The current order has been handed over and paid.
    static inline PerRun<bool> isOrderDeliver{false};
    /// A delivery's pay is being saved: what its listeners save now is saved with it, in the same frame.
    static inline Event<> paid;

    Ref<MarketProducts> marketProducts;
    float deliveryCharges = 0;
    Cents TotalCollect; ///< What the player will be paid.
    /// For the scene: the hand-over has begun, and the player is back in the saddle.
    Event<> arrived, departed;

    // The receipt
    Ref<Object> ReciptPanel;
    std::vector<Ref<Object>> TotalProducts;
    std::vector<Ref<Image>> img_Product;
    std::vector<Ref<Text>> txt_ProductName, txt_ProductQuantity, txt_ProductPrice, txt_ProductTotalPrice;
    Ref<Text> txt_DeliveryCharges;
    Ref<Text> txt_TotalPrice;
    Ref<Button> btn_Collect;

    // The scene at the door
    Ref<Object> Camera;
    Ref<Object> Vehicle;   ///< The bicycle that is ridden.
    Ref<Object> BiCyclist; ///< Its rider.
    Ref<Object> BiCycle;   ///< Where it stands meanwhile.
    Ref<Object> Particles;
    Ref<BoxHandler> boxhandler;
    Ref<Object> ShopPoint;
    std::vector<Template> Customers;
    Ref<Object> Current_CustomerPosition; ///< Where the recipient waits.
    Ref<Object> CustomerPosition;         ///< Where they take the parcel.
    Ref<SplinePath> splineComputer;
    std::vector<Template> mainCharacter; ///< The first stands in for the player.
    Ref<Object> playerPosition;

    Ref<Object> Customer;

    void OnCollect();
    /// Arrives without riding there.
    void testorderReach() { arrive(); }

    void onEnable() override;
    void onDisable() override;
    void onTriggerEnter(Collider& other) override;
    void onTriggerExit(Collider& other) override;

private:
    void arrive();
    Routine OnReached();
    void setRiding(bool riding) const;
    void showReceipt();
    void playExchange() const;

    Ref<Animator> C_Anim;
    Ref<Animator> P_Anim;
    Ref<DeliveryCustomer> deliveryCustomer;
    Ref<DeliveryCashHandler> deliveryCashHandler;
    Ref<Object> standIn;
    bool isCollect = false;
};

} // namespace pantry
