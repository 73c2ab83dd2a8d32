/*
 * Works out what state the game is in from its live objects, and takes the next sensible step from
 * there. The tests keep no memory, so they hold after any amount of mischief. `getOnWithIt` is the
 * way in: it answers a panel, or hands over to the lesson, the order, the station or the box in
 * hand, and then returns. Callers repeat it through `Monkey::attempt`, so a step may be cut short
 * and must be able to resume from a half-done state.
 */
#include "playtest/monkey/Sense.h"

#include "content/scenes/TownPlan.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/checkout/CashCounter.h"
#include "game/checkout/CustomerBuyProduct.h"
#include "game/checkout/PaymentHandler.h"
#include "game/customers/Customer.h"
#include "game/customers/CustomerSpawner.h"
#include "game/delivery/DliveryController.h"
#include "game/delivery/VehicleEnterExit.h"
#include "game/hud/GameplayUI.h"
#include "game/shop/BoxHandler.h"
#include "game/shop/ItemBox.h"
#include "game/shop/OnScreenView.h"
#include "game/state/GameManager.h"
#include "game/state/SaveSystem.h"
#include "playtest/Delivering.h"
#include "playtest/Learning.h"
#include "playtest/Trading.h"

#include <fmt/ranges.h>

namespace pantry {
namespace {

/// The buttons that close a panel, or go on from it.
constexpr std::string_view usualAnswers[] = {
    "Resume", "Claim",      "Great!",      "OK",   "Next day", "AcceptBtn", "StartOrder",        "Collect",
    "Play",   "BackToShop", "Get back on", "Done", "Next",     "Close",     "DismissSaveNotice", "GiveUp",
};

Control* usualAnswer() {
    // The order of `usualAnswers` decides, not the order on screen: with both `OK` and `Close` in
    // reach, `OK` wins. In the shop the HUD's own close button is passed over, so it does not
    // count as a panel waiting for an answer.
    const std::vector<Control*> controls = controlsInReach();
    for (const std::string_view answer : usualAnswers)
        for (Control* control : controls)
            if (control->object().name == answer && !(isInShop() && control == hud().btn_Close.get()))
                return control;
    return nullptr;
}

bool isUncovered(Widget& widget) {
    const Rect visible = widget.visibleRect();
    // Judged by the centre of the visible part alone: a widget with another on top at that point
    // is out of reach, even if its edges show.
    return !visible.isEmpty() && interface().widgetAsLaidOut(visible.centre()) == &widget;
}

/// An order can be cancelled only once the queue has been served.
void backOutOfOrder(Player& player) {
    if (OnScreenView::inUse && CustomerSpawner::instance->waitingCustomer.empty()) {
        stepAway(player);
    } else if (player.canTap(deliveries().Cancelbtton)) {
        player.tap(deliveries().Cancelbtton);
    } else if (boxInHand()) {
        player.tap(hud().btn_Throw);
    } else {
        // Hands are free by now. Any station other than the counter is left before walking over to
        // serve a shopper, which shortens the queue that blocks the cancelling.
        if (!counterStation().isView)
            leaveStation(player);
        enterStation(player, counterStation());
        finishCheckout(player);
    }
}

void carryOnWithOrder(Player& player) {
    const BoxHandler* held = boxInHand();
    const DliveryController& order = deliveries();
    // Looks at the first line of the order only. If no shelf holds that item, the order is backed
    // out of.
    const bool isSoldOut = !order.DliveryOrder.empty() && !shelfHolding(order.DliveryOrder[0].shopItem);
    // Taken while the shelves were bare, an order has nothing to fetch, and no crate will help with it.
    const bool isEmpty = order.DliveryOrder.empty() && !order.isPickedOrder;
    // Riding is dealt with before anything else, as the other steps are done on foot. The ride
    // also ends when steering is taken away, for instance by a panel.
    if (bicycleSpot().onBike)
        rideAlong(player, {.until = [&] { return !bicycleSpot().onBike || !player.canSteer(); }, .sprint = true});
    else if (isSoldOut || isEmpty)
        backOutOfOrder(player);
    else if (OnScreenView::inUse)
        stepAway(player);
    else if (held && !held->isEmptyCrate)
        player.tap(hud().btn_Throw);
    else if (bicycleSpot().isSit)
        mountBicycle(player);
    else if (!held)
        fetchCrate(player);
    else if (order.isPickedOrder)
        loadCrate(player);
    else
        takeLine(player);
}

/// Where the pointers lead nowhere for a while, it does what anyone would: backs out, or frees its hands.
void followLesson(Player& player) {
    // A copy of the text serves as the mark of progress: the lesson has moved on when the words
    // differ or no lesson is left.
    const std::string words = lessonWords();
    const double patienceEnds = player.secondsPlayed() + 25;
    const auto hasMovedOn = [&] { return !isInLesson() || lessonWords() != words; };
    // Running out of patience counts as being done, so 25 seconds without progress lead to the
    // steps below instead of a failure.
    followPointers(player, "the next lesson", [&] { return hasMovedOn() || player.secondsPlayed() > patienceEnds; });
    if (hasMovedOn())
        return;
    if (computerStation().isView || computerStation(true).isView)
        leaveStation(player);
    else if (boxInHand() && !boxInHand()->isEmptyCrate)
        emptyHands(player);
}

} // namespace

bool isInShop() {
    // The null checks also protect callers: the tests below ask this first, before they touch
    // objects of the shop.
    return GameManager::Instance && GameManager::Instance->MainCharacter;
}

bool isOnFoot() {
    return isInShop() && !OnScreenView::inUse && !bicycleSpot().onBike;
}

bool isInLesson() {
    return isInShop() && !tutorialDone();
}

bool isOrderUnderWay() {
    // Riding counts as an order even if none is placed, so that `carryOnWithOrder` gets to finish
    // the ride.
    return isInShop() && (deliveries().isOrderPlaced || bicycleSpot().onBike);
}

bool isCovered() {
    return usualAnswer() != nullptr;
}

bool isAtLeisure(const Player& player) {
    // The state that `getOnWithIt` works towards. `isCovered` comes last, as it lays out the
    // interface and walks through every canvas.
    return isOnFoot() && !isInLesson() && !isOrderUnderWay() && !boxInHand() && player.canSteer() && !isCovered();
}

std::vector<Control*> controlsInReach() {
    // Inactive objects, controls that are not interactable and covered ones are left out. The
    // pointers belong to the scene, so ask again after a frame rather than keep them.
    std::vector<Control*> found;
    for (const Canvas* canvas : interface().layOut())
        for (const Object* object : canvas->object().subtree())
            if (auto* control = object->isActive() ? object->find<Control>() : nullptr)
                if (control->interactable && isUncovered(control->widget()))
                    found.push_back(control);
    return found;
}

std::string describeSituation() {
    std::vector<std::string> names;
    for (const Control* control : controlsInReach())
        names.push_back(control->object().name);
    std::string text = fmt::format("[{}; in reach: {}", world().sceneName(), fmt::join(names, ", "));
    if (isInShop()) {
        // While riding, the bicycle's position is the one that tells where the player is.
        const Vec3 place = (bicycleSpot().onBike ? bicycle() : walker()).position();
        text += fmt::format("; character {} at ({:.1f}, {:.1f}, {:.1f}){}{}{}{}; queue {}; stock {}; cash {}",
                            selectedCharacter(), place.x, place.y, place.z, bicycleSpot().onBike ? ", riding" : "",
                            OnScreenView::inUse ? ", at a station" : "",
                            boxInHand() ? ", holding " + boxInHand()->object().name : "",
                            isOrderUnderWay() ? ", with an order" : "",
                            CustomerSpawner::instance->waitingCustomer.size(), unitsInStock(), SaveSystem::Cash());
    }
    if (isInLesson())
        text += fmt::format("; lesson {}: {}", saveFile("tutorial_data").loadInt("TutorialStep"),
                            hud().txt_infoPanel->plainText());
    return text + "]";
}

bool answerPanel(Player& player) {
    Control* answer = usualAnswer();
    if (answer)
        player.tap(*answer, 1);
    return answer;
}

void finishCheckout(Player& player) {
    const CustomerBuyProduct& till = *CashCounter::instance->customerDealing;
    // Skipped when payment has already begun, because the goods are scanned by then. Otherwise a
    // shopper has up to 15 seconds to reach the till.
    if (!CashCounter::instance->isTakingPayment()) {
        player.waitUntil("a shopper", [&] { return till.isReaced; }, 15);
        scanGoods(player);
        takeTender(player);
    }
    // An earlier attempt may have been cut off halfway through, so typed digits and counted change
    // are cleared and `takePayment` starts from nothing.
    if (player.sees("Keypad"))
        player.tap("Keypad/Clear");
    while (!PaymentHandler::instance->CashList.empty())
        player.tap("Change/Undo");
    takePayment(player);
}

void stepAway(Player& player) {
    // A checkout that is still at the scanning stage is simply left; one that has reached payment
    // is completed first.
    if (counterStation().isView && CashCounter::instance->isTakingPayment())
        finishCheckout(player);
    leaveStation(player);
}

void emptyHands(Player& player) {
    player.wait(0.3f); // It may be on its way up.
    player.expect(boxInHand(), "a box is in hand");
    const ItemBox* contents = boxInHand()->object().find<ItemBox>();
    // An empty box is binned and one that fits a shelf is unpacked. Anything else, including a box
    // without an `ItemBox`, is thrown down.
    if (contents && contents->isEmpty) {
        binBox(player);
    } else if (contents && shelfWithRoomFor(contents->product.product)) {
        // Opened only if shut, as the same button on an open box might not leave it open.
        if (!boxInHand()->_isBoxOpen)
            player.tap(hud().btn_Open);
        unpackBox(player);
    } else {
        player.tap(hud().btn_Throw);
    }
}

void clearTheWay(Player& player) {
    // Needs free hands, since the box in the way is going to be picked up.
    if (!isOnFoot() || boxInHand() || !player.canSteer())
        return;
    for (BoxHandler* box : world().findAll<BoxHandler>()) {
        const Vec3 offset = box->object().position() - walker().position();
        // Closer than 1 unit, going by the levelled offset, so a box right under the feet counts.
        if (box->CanPickup && box->object().isActive() && glm::length(level(offset)) < 1) {
            // Steps away from the box first, to get it in front and at a distance where it can be
            // faced and picked up.
            steer(player, -offset);
            player.wait(0.6f);
            player.releaseStick();
            faceBox(player, *box);
            player.tap(hud().btn_Pick);
            // Carried off to the starting place before it is dropped, so that it does not end up
            // underfoot again. One box per call.
            walkTo(player, townPlan::playerStart.position, {.within = 1.5f});
            return player.tap(hud().btn_Throw);
        }
    }
}

void getOnWithIt(Player& player) {
    // While that arrow shows, the open panel is part of the lesson, and closing it would undo the
    // step being taught.
    if (!player.sees("ChangeItemSliderArrow") && answerPanel(player))
        return;
    // The order matters: a lesson goes before an order, and an order before leaving a station,
    // because `carryOnWithOrder` decides about the station itself. When no branch applies, nothing
    // is done and `attempt` still runs a frame.
    if (isInShop() && !OnScreenView::inUse && player.canTap(hud().btn_Leave))
        player.tap(hud().btn_Leave);
    else if (isInLesson())
        followLesson(player);
    else if (!isInShop() || !(player.canSteer() || OnScreenView::inUse))
        player.wait(0.5f);
    else if (isOrderUnderWay())
        carryOnWithOrder(player);
    else if (OnScreenView::inUse)
        stepAway(player);
    else if (boxInHand())
        emptyHands(player);
}

} // namespace pantry
