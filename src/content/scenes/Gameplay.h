#pragma once

#include "engine/core/World.h"

namespace pantry {

class DliveryController;
class GameManager;
class GameReferance;
class GameplayUI;
class MarketProducts;
class ShowMsgHandler;

/// The managers of the gameplay scene while it is being built. Each builder fills in its share of their fields, and
/// finds what an earlier one made through those fields, or by name.
struct Gameplay {
    MarketProducts& catalogue;
    GameReferance& registry;
    GameManager& manager;
    GameplayUI& hud;
    ShowMsgHandler& objectives;
    DliveryController& delivery;
    /// Never hidden: the place for further managers.
    Object& managers;

    /// Throws if no builder has made it yet.
    Object& named(std::string_view name) const;
};

/// "GamePlayFinal".
void buildGameplayScene();

} // namespace pantry
