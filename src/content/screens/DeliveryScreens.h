#pragma once

#include "content/screens/Screen.h"

// The panels of a delivery. `Gameplay::named` finds the controls that a lesson points at:
//
//     "DeliveryCall"     "AcceptBtn", "DeclineBtn", and "CallImage" with its `Shake`
//     "PreOrder"         "StartOrder"
//     "OrderCard"        "OrderPanel" and "Countdown"; beneath it "CancelOrder"
//     "TakeItem0", "TakeItem1"
//     "OrderWarning"     "MoreTime" and "GiveUp"
//     "OrderCancelled", "DeliveryNews"
//     "Receipt"          "DoubleReward" and "Collect"
//     "OrderCompleted"   "BackToShop"
namespace pantry {

class DeliverOrder;
class DliveryController;
struct Gameplay;

using Destinations = std::vector<Ref<DeliverOrder>>;

/// The most lines that an order has.
inline constexpr int orderLines = 2;

void buildDeliveryScreens(Gameplay& scene, const Destinations& houses);

// The parts of `buildDeliveryScreens`.
void addCallPanel(DliveryController& delivery, const Panel& canvas);
void addPreOrderPanel(DliveryController& delivery, const Panel& canvas);
void addOrderCard(Gameplay& scene, const Destinations& houses);
void addTakeButtons(Gameplay& scene);
void addOrderNotices(Gameplay& scene, const Panel& canvas);
void addReceipt(DliveryController& delivery, const Destinations& houses, const Panel& canvas);

} // namespace pantry
