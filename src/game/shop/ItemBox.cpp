/*
 * Moves units one by one from a carried, open box to the shelf the player looks at. The shelf
 * reserves a slot first, then the unit flies there, and on landing the shelf puts a unit of its
 * own in its place. Itemcounter is the index of the next unit to leave.
 */
#include "game/shop/ItemBox.h"

#include "engine/animation/Animator.h"
#include "game/hud/GameplayUI.h"
#include "game/hud/ShowMsgHandler.h"
#include "game/shop/BoxHandler.h"
#include "game/shop/ItemSheft.h"
#include "game/shop/RaycastController.h"
#include "game/sound/SoundHandler.h"
#include "game/state/GameManager.h"
#include "game/state/MarketProducts.h"
#include "game/state/SaveSystem.h"

namespace pantry {
namespace {

/// The unit leaves its box, so it lands whatever becomes of that.
void hopOnto(ItemSheft& shelf, Ref<Object> anchor, Object& unit) {
    constexpr float duration = 0.4f;
    unit.setParent(nullptr);
    tween::rotate(unit, anchor->rotation(), duration);
    tween::scale(unit, anchor->scale().y, duration);
    // Bound to the shelf, which has to outlive the flight for the landing to count. The flying
    // unit is only for show: it is destroyed, and receiveUnit spawns the one that stays.
    tween::jump(unit, anchor->position(), 0.4f, 1, duration).then(shelf, [&shelf, anchor, &unit] {
        unit.destroy();
        shelf.receiveUnit(*anchor);
    });
}

} // namespace

std::string binAdvice() {
    return "Let's " + highlighted("throw the empty box to bin.") + " Don't want a messy shop do we?";
}

std::string shelfAdvice() {
    return "Time to sell these items." + highlighted(" Place them on shelf.");
}

void ItemBox::relink() {
    product = marketItems->entry(product.product);
}

void ItemBox::OnItemPlace() {
    if (const BoxHandler& box = object().get<BoxHandler>(); !box.isPickup || !box._isBoxOpen)
        return;
    if (isEmpty) {
        logInfo("Throw Empty Box to Dustbin");
        return showObjective(binAdvice());
    }

    // The shelf copies the price into the slot, so the entry is read afresh first.
    relink();
    ItemSheft& shelf = *RaycastController::current().itemSheft;
    const Ref<Object> anchor = shelf.isSpaceAvailable(product);
    if (!anchor)
        return;
    playEffect(SoundClips::Product_Place);
    hopOnto(shelf, anchor, *items.at(Itemcounter));
    // With 6 units, the sixth placing raises the counter from 5 to 6 and empties the box. From
    // then on isEmpty stops a press before it can index the cleared list.
    if (++Itemcounter == int(items.size()))
        onEmptied();
    // The shelf has counted the unit already.
    GameManager::Instance->boxesChanged();
}

void ItemBox::onEmptied() {
    items.clear();
    isEmpty = true;
    showObjective(binAdvice());
    if (!tutorialDone() && prefs().getInt("FirstOrder") == 1) {
        logInfo("Now Set Price");
        start(hud().AutoActivePricePanel(product.product));
    }
}

void Dustbin::Open() {
    animator->play("Open");
}

void Dustbin::Close() {
    animator->play("Close");
}

} // namespace pantry
