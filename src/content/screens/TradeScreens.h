#pragma once

#include "content/screens/Screen.h"

// The panels of a day's trade. Each has a source file of its own.
namespace pantry {

class LevelUpgradeHandler;
class PaymentHandler;
class UIManager;
struct Gameplay;

/// Below the counter's camera, so that it shows only while that does.
void buildCounterScreen(Gameplay& scene, PaymentHandler& payment, Object& counterCamera);
void buildKeypad(const Panel& screen, PaymentHandler& payment);
void buildChangePanel(const Panel& screen, PaymentHandler& payment);
/// The screens of the till and the card machine.
void buildTillDisplays(PaymentHandler& payment, Object& counter);

void buildStoreScreen(Gameplay& scene, UIManager& store);
/// The store's pages each fill `body`, and the cart takes a column of it.
Panel buildProductsPage(Gameplay& scene, const Panel& body, Ref<Button> clearCart);
Panel buildFurniturePage(Gameplay& scene, const Panel& body);
Panel buildLicencePage(Gameplay& scene, const Panel& body);
Panel buildExtrasPage(Gameplay& scene, UIManager& store, const Panel& body);
/// Returns its button that clears it.
Piece<Button> buildCart(Gameplay& scene, UIManager& store, const Panel& body);
void buildSkipOffer(Gameplay& scene, UIManager& store);

void buildLevelBar(Gameplay& scene, LevelUpgradeHandler& levels);
void buildLevelUpScreen(LevelUpgradeHandler& levels);
void buildWarehouseNews(Gameplay& scene);
void buildDayEndScreens(Gameplay& scene);

} // namespace pantry
