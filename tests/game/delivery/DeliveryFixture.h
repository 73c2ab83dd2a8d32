/*
 * Puts the delivery tests into a running shop whose save was prepared beforehand, and answers
 * short questions about the order, the crate and the rack. A test calls launch first, because the
 * other helpers reach into the live scene through deliveries() and bicycleSpot(), and then
 * takeOrder when it needs an order. Stock is given through the save, so the shelves load it as
 * they would on an ordinary start.
 */
#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/delivery/DliveryController.h"
#include "game/delivery/VehicleEnterExit.h"
#include "game/hud/GameplayUI.h"
#include "game/shop/BoxHandler.h"
#include "game/state/SaveSystem.h"
#include "playtest/Delivering.h"
#include "playtest/Saves.h"

#include <gtest/gtest.h>

namespace pantry {

/// The shipped scene, with the shop shut so that no shopper interferes.
class Delivery : public testing::Test {
protected:
    /// Flour on one shelf and drinks on another, unless `stock` says otherwise.
    void launch(const std::function<void()>& stock = stockTwoShelves) {
        // The tutorial is marked done before the stock callback runs, so a callback has the last
        // word on what is saved.
        player.prepareSave([&] {
            saveTutorialDone();
            stock();
        });
        launchIntoShop(player);
    }

    static void stockTwoShelves() {
        saveStockedShelf("Shelf_Pantry", {ShopItem::Flour});
        saveStockedShelf("Shelf_Fridge", {ShopItem::Drink});
    }

    void takeOrder() {
        deliveries().showOrderPanel();
        acceptCall(player);
    }

    static BoxHandler& crate() { return *deliveries().BoxForDelivery; }
    static const std::string& countdown() { return deliveries().WarningText->text; }

    // A slot counts as filled when its space has a child, so this follows the objects in the scene
    // and not the order's own figures.
    static int unitsInCrate() {
        return int(std::ranges::count_if(crate().boxSpace,
                                         [](const boxSpace& slot) { return !slot.space->children().empty(); }));
    }

    static int unitsOrdered() {
        int units = 0;
        for (const ActiveOrders& line : deliveries().activeOrders)
            units += line.OrderQuantity;
        return units;
    }

    static bool crateIsOnTheRack() {
        return glm::distance(crate().object().position(), bicycleSpot().PlacedPoint->position()) < 0.01f;
    }

    /// How often an event has been reported.
    int reported(const std::string& event) const { return log.count("Design event: " + event); }

    LogRecorder log;
    Player player;
};

} // namespace pantry
