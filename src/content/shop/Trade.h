#pragma once

namespace pantry {

struct Gameplay;

/// A day's trade: all of the below, with the tasks and the screens that go with them. It needs the HUD.
void buildTrade(Gameplay& scene);

/// The counter with its station, till and panels.
void buildCheckout(Gameplay& scene);
/// The spawner, the lanes, and the triggers that shoppers pass.
void buildShopperFlow();
/// The truck's round, and the warehouse's computer.
void buildSupplies(Gameplay& scene);

} // namespace pantry
