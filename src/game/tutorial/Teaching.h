#pragma once

#include "game/hud/GameplayUI.h"
#include "game/shop/BoxHandler.h"
#include "game/shop/ItemBox.h"
#include "game/shop/OnScreenView.h"
#include "game/state/GameEvents.h"
#include "game/state/GameManager.h"
#include "game/state/GameReferance.h"

// The words in which lessons are told.
namespace pantry::teaching {

inline void say(const std::string& line) {
    hud().OnInformation(line);
}

/// Whether the look ray can find a station or the door sign. Either way it stays solid.
inline void setUsable(const Component& target, bool usable) {
    target.object().layer = usable ? defaultLayer : layerNamed("Ignore");
}

/// The shelves fill from the save a moment after the scene has started.
inline Wait untilShelvesAreRestored() {
    return realSeconds(1.2f);
}

inline Wait untilCarrying() {
    return until([] { return bool(GameEvents::isHoldingItem); });
}

inline Wait untilEntered(Ref<OnScreenView> station) {
    return until([station] { return station->isView; });
}

/// These two also pass for a box that a quick player has binned already.
inline Wait untilOpened(Ref<Object> box) {
    return until([box] { return !box || box->get<BoxHandler>()._isBoxOpen; });
}

inline Wait untilEmptied(Ref<Object> box) {
    return until([box] { return !box || box->get<ItemBox>().isEmpty; });
}

inline Wait untilDestroyed(Ref<Object> object) {
    return until([object] { return !object; });
}

/// Until it is hidden, or the panel that holds it is.
inline Wait untilOutOfSight(Ref<Object> object) {
    return until([object] { return !object->isActive(); });
}

/// The price that both tutorials ask the player to pass: a fifth above what flour costs.
inline constexpr float raisedFlourPrice = 2.15f;

} // namespace pantry::teaching
