/*
 * Plays the tutorial one move at a time, going by which arrows and indicators the game is showing.
 * Each call of `followLesson` reads that state afresh and takes one branch, so a caller has to
 * repeat it until the lesson is over. Order in the chain matters: an open station comes first,
 * then the hands are emptied, and after that the errands follow.
 */
#include "playtest/monkey/Sense.h"

#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "game/hud/GameplayUI.h"
#include "game/shop/BoxHandler.h"
#include "game/shop/OnScreenView.h"
#include "game/state/GameReferance.h"
#include "game/state/SaveSystem.h"
#include "game/store/UIManager.h"
#include "game/tutorial/TutorailMadeBykelm.h"
#include "playtest/Trading.h"

namespace pantry {
namespace {

const TutorailMadeBykelm& tutor() {
    return *GameReferance::instance->tutorailMadeBykelm;
}

bool pointsAt(TutorialProps::Target target) {
    return tutor().indicator.at(target)->isEnabled();
}

void shopAsTold(Player& player) {
    // With the buy arrow up but the cart empty, flour goes in first, so `buyCart` is reached with
    // something to buy.
    if (tutor().AddCartArrow->isShown())
        addToCart(player, ShopItem::Flour);
    else if (tutor().BuyProductArrowArrow->isShown() && UIManager::instance->IsCartEmpty())
        addToCart(player, ShopItem::Flour);
    else if (tutor().BuyProductArrowArrow->isShown())
        buyCart(player);
    else
        leaveStation(player);
}

void tidyUp(Player& player) {
    for (BoxHandler* box : world().findAll<BoxHandler>()) {
        // Rubbish is picked up whatever the shelves hold, any other box only while a shelf has
        // room for flour. One box per call.
        if (box->object().isActive() && !box->isEmptyCrate && box->CanPickup && (box->isRubbish() || shelfWithRoomFor(ShopItem::Flour))) {
            faceBox(player, *box);
            return player.tap(GameplayUI::instance->btn_Pick);
        }
    }
    player.wait(1);
}

} // namespace

void followLesson(Player& player) {
    const TutorailMadeBykelm& lesson = tutor();
    const bool hasErrand = pointsAt(TutorialProps::DoorSign) || lesson.ShopCounterArrow->isShown() || lesson.ArrowChangeItem->isShown();

    if (computerStation().isView) {
        shopAsTold(player);
    } else if (OnScreenView::inUse) {
        // These errands are done away from the station, so it is left before the wait.
        if (hasErrand || lesson.CloseCashCounterArrow->isShown() || saveFile("tutorial_data").loadInt("TutorialStep") > 8)
            leaveStation(player);
        player.wait(1);
    } else if (lesson.LookArrow_Obj->isShown()) {
        player.dragView({120, -40});
    } else if (lesson.MoveArrow_Obj->isShown()) {
        player.pushStick({1, 0});
        player.wait(0.5f);
    } else if (boxInHand()) {
        // Comes before pricing, the door sign and the computer, so those start with free hands.
        emptyHands(player);
    } else if (lesson.ChangeItemSliderArrow->isShown() || lesson.changePriceOKArrow->isShown() || (lesson.ArrowChangeItem->isShown() && pointsAt(TutorialProps::Shelf))) {
        setPrice(player, ShopItem::Flour, 2.5f);
    } else if (pointsAt(TutorialProps::DoorSign)) {
        setShopOpen(player, true);
    } else if (lesson.ShopCounterArrow->isShown() || lesson.AddCartArrow->isShown() || lesson.BuyProductArrowArrow->isShown()) {
        openStore(player);
    } else if (const int step = saveFile("tutorial_data").loadInt("TutorialStep"); (step == 7 || step == 8) && counterStation().object().get<Collider>().isEnabled() && prefs().getInt("FirstOrder") == 0) {
        // Both calls belong to steps 7 and 8, and stop once `FirstOrder` is no longer 0.
        setShopOpen(player, true);
        enterStation(player, counterStation());
    } else {
        tidyUp(player);
    }
}

} // namespace pantry
