#pragma once

#include "playtest/Riding.h"
#include "playtest/Shopkeeping.h"

// A phoned-in order, from the call to the ride home, in either camera mode.
namespace pantry {

class DliveryController;
class VehicleEnterExit;

DliveryController& deliveries();
VehicleEnterExit& bicycleSpot();
bool phoneIsRinging();
/// It rings, and the player is in no dialog that has to be finished first.
bool callIsInTheWay(const Player& player);
/// The first shelf that holds the kind, or null.
ItemSheft* shelfHolding(ShopItem kind);

// The call

/// Waits for the phone, accepts, and reads the order.
void acceptCall(Player& player);
void declineCall(Player& player);
/// Shoppers are what makes the phone ring: serves them at the counter until an order has been taken.
void workUntilAnOrderIsTaken(Player& player);
/// The call covers the screen, so a run that reaches the delivery level and has other plans needs this.
void declineCallsAsTheyCome(Player& player);

// The crate

/// From the rack, or from wherever it lies.
void fetchCrate(Player& player);
/// Takes the first line that is still missing.
void takeLine(Player& player);
void fillCrate(Player& player);
void faceBicycle(Player& player);
/// Carries it to the bicycle and puts it on the rack.
void loadCrate(Player& player);

// The ride

void mountBicycle(Player& player);
/// Everything from an accepted call to sitting in the saddle.
void setOut(Player& player);
/// Ends as the hand-over begins.
void rideToHouse(Player& player, bool sprint = false);
/// Waits for the receipt, collects it and gets back in the saddle. Returns what it paid.
float collectReceipt(Player& player, bool doubled = false);
void rideHome(Player& player, bool sprint = false);
/// Everything from an accepted call to standing at the shop again. Returns what it paid.
float deliverOrder(Player& player);

} // namespace pantry
