/*
 * Moves one shopper through its visit: in at the entrance, round the shop, into the checkout line
 * and out again. `errand` holds the stage and `destination` the spot it is walking to; `onFrame`
 * compares its position with that spot to tell walking from standing. Standing too long makes a
 * shopper outside the queue give up, and being stuck on the way can make it turn back. Both ways
 * out return the basket's units to stock before the shopper leaves, unless they are saved or paid
 * for.
 */
#include "game/customers/Customer.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/navigation/Agent.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshView.h"
#include "game/customers/CheckCustomer.h"
#include "game/customers/CustomerSpawner.h"
#include "game/delivery/DliveryController.h"
#include "game/shop/ItemSheft.h"
#include "game/shop/ShopOpenClose.h"
#include "game/sound/SoundHandler.h"
#include "game/state/GameEvents.h"
#include "game/state/GameManager.h"
#include "game/state/SaveSystem.h"

namespace pantry {
namespace {

// Metres a second.
constexpr float standingSpeed = 1e-8f;
// This and `standingSpeed` lie far below the 1e-4 that `isStanding` tests for, so either one
// counts as standing.
constexpr float stoppedSpeed = 1e-7f;
constexpr float walkingSpeed = 1.8f;
constexpr float hurryingSpeed = 2;

constexpr float arrivalDistance = 0.1f;

// States missing from this list, such as "card" or "Angry", play without changing the speed,
// except "Walking", which sets its own.
constexpr std::string_view standingStates[] = {
    "idle", "pick", "Happy Idle", "Dwarf Idle", "Dwarf Idle2", "Standing W_Briefcase Idle", "HappyExtra", "HappyExtra1",
};

bool shopTakesNewcomers() {
    const auto delivery = DliveryController::Instance;
    const bool outOnDelivery = delivery && (delivery->OrderDelivering || delivery->DeliveryCallProgress);
    return *ShopOpenClose::isOpen && !ShopController::Instace->reachPosition.empty() &&
           CustomerSpawner::instance->CanShop && !outOnDelivery && !GameManager::Instance->StopCustomer;
}

} // namespace

Customer* Customer::of(const Collider& collider) {
    return collider.object().tag == "Customer" ? collider.object().find<Customer>() : nullptr;
}

bool Customer::canBeServed() const {
    // Each unit needs a place of its own in the basket, so a full basket ends the picking.
    return errand == Errand::Shopping && !servedBy && CarryItems.size() < placePosition.size();
}

bool Customer::isStanding() const {
    return agent->speed < 1e-4f;
}

void Customer::onEnable() {
    anim = object().get<Animator>();
    OnAnimationStates("Walking");
    pickProductCounter = dice().integer(1, 4);
    Basket->hide();
    Bag->hide();
    outline->setEnabled(true);
    outline->width = 0;
}

void Customer::OnAnimationStates(std::string_view stats) {
    if (stats == "Walking")
        agent->speed = walkingSpeed;
    else if (std::ranges::count(standingStates, stats))
        agent->speed = standingSpeed;
    anim->play(stats);
}

void Customer::isStop(bool isTrue) {
    agent->speed = isTrue ? stoppedSpeed : hurryingSpeed;
}

void Customer::SetDestination(Ref<Object> des) {
    destination = des;
    // Lets the next arrival line the shopper up and switch it to idle again.
    isAnimationChange = false;
    agent->setDestination(des->position());
}

void Customer::FinalDestination() {
    errand = Errand::Leaving;
    SetDestination(Finaldestination);
    OnAnimationStates("Walking");
}

void Customer::leaveAfter(float delay) {
    // Set now and not after the delay, so that `canBeServed` refuses the shopper in the meantime.
    errand = Errand::Leaving;
    after(delay, &Customer::FinalDestination);
}

void Customer::GetNextPoint() {
    errand = Errand::Queueing;
    ++pickCounter;
    // Traces of an earlier place would make `takePlaceInLine` believe that the shopper had already
    // come part of the way.
    placeInLine.reset();
    cameUpTo.reset();
    wayUpTheLine.clear();
    CustomerSpawner::instance->waitingCustomer.push_back(*this);
    CustomerLine();
}

void Customer::CustomerLine() {
    const auto& lanes = CustomerSpawner::instance->cashCounterLane;
    if (const Ref<Object> lane = CustomerSpawner::instance->GetAvailableCashCount()) {
        // The lane's index is its place in the line. The lane has to be one of `lanes`, or the
        // lookup by `at` throws.
        takePlaceInLine(std::ranges::find(lanes, lane, &CustomerSpawner::CashCounterLane::position) - lanes.begin());
        return;
    }
    logWarning("Every checkout lane is taken: a shopper gives up.");
    // It joined the queue before asking for a place, so it has to come off again, or the till
    // would wait for someone who has left.
    std::erase(CustomerSpawner::instance->waitingCustomer, this);
    putBackBasket();
    FinalDestination();
}

// Sends the shopper to a place by way of the places behind it, skipping those it has already
// reached or passed. For place 3 in a line of eight, a newcomer goes by 5 and 4. One standing at 3
// and moving up to 2 goes straight there, as 4 and 3 are behind it. Place 0 is approached
// directly.
void Customer::takePlaceInLine(std::size_t place) {
    const auto& lanes = CustomerSpawner::instance->cashCounterLane;
    // Keeps the lowest index reached, which is the furthest up the line.
    const auto cameTo = [&](std::size_t lane) { cameUpTo = std::min(cameUpTo.value_or(lane), lane); };
    // What it has come by of the way that it took before.
    const std::size_t passed = wayUpTheLine.size() - std::min(agent->viaLeft(), wayUpTheLine.size());
    // If the old way was 5, 4 and one point is left, the shopper has passed 5; with none left it
    // has passed 4.
    if (passed > 0)
        cameTo(wayUpTheLine[passed - 1]);
    if (placeInLine && hasArrived())
        cameTo(*placeInLine);
    // Two places back is far enough round the curl of the line to come in clear of those who stand in it.
    constexpr std::size_t placesBack = 2;
    // Cleared only now that the old way has been read. It is refilled in the same order as `via`,
    // so that the agent's count of points left can be matched to it next time.
    wayUpTheLine.clear();
    std::vector<Vec3> via;
    if (place > 0)
        for (std::size_t behind = std::min(place + placesBack, lanes.size() - 1); behind > place; --behind)
            if (behind < cameUpTo.value_or(lanes.size())) {
                wayUpTheLine.push_back(behind);
                via.push_back(lanes[behind].position->position());
            }
    placeInLine = place;
    destination = lanes.at(place).position;
    isAnimationChange = false;
    agent->setDestination(destination->position(), std::move(via));
}

void Customer::onTriggerEnter(Collider& other) {
    const Object& place = other.object();
    // Those already in the queue are let be, even if the shop closes around them.
    if (place.tag == "CanShop" && !isQueued() && !shopTakesNewcomers())
        FinalDestination();
    if (place.tag == "customerFinalPoint") {
        --CustomerSpawner::instance->SpawnCounter;
        object().destroy();
    }
    if (place.name == "Enterance" && !isCustomerDeal)
        passEntrance();
}

void Customer::passEntrance() {
    CustomerSpawner& spawner = *CustomerSpawner::instance;
    if (!EnterAtShop) {
        EnterAtShop = true;
        Basket->show();
        // Shut behind each newcomer; `CheckCustomer` sets it again when a shopper enters or leaves
        // the queue's trigger.
        spawner.CanShop = false;
    } else if (CheckCustomer::instance && CheckCustomer::instance->TotalCustomer == 0) {
        spawner.CanShop = true;
    }

    // The tutorial's three shoppers take one, two and three units: exactly its first box.
    if (!tutorialDone())
        pickProductCounter = std::min(*GameEvents::ItemPick + 1, 3);
    ++*GameEvents::ItemPick;
    playEffect(SoundClips::CustomerEnter);
}

void Customer::onFrame() {
    if (!destination)
        return;
    // Comes first because it may change `destination`, which the distance below is measured to.
    turnBackIfHeldUp();
    if (glm::distance(object().position(), destination->position()) < arrivalDistance) {
        standAtDestination();
    } else {
        isAnimationChange = false;
        idleStateCounter = 0;
    }
}

void Customer::standAtDestination() {
    // Done once per arrival. Without the flag the idle animation would restart every frame.
    if (!isAnimationChange) {
        isAnimationChange = true;
        object().placeAt(*destination);
        OnAnimationStates("idle");
    }

    // Waiting for the player's service is not held against the shop: the count stays at zero while
    // goods are on the counter or someone is serving the shopper.
    idleStateCounter = isOnCounter || servedBy ? 0 : idleStateCounter + frameTime();
    if (idleStateCounter <= idleStateTime)
        return;
    idleStateCounter = 0;
    PlayerRandomIdleAnim(dice().between(0, 10));

    // Where two shelves' triggers meet, leaving one clears `AtShelf`: being indoors has to count as well.
    if (!isQueued() && !isLeaving() && (AtShelf || EnterAtShop))
        giveUp();
}

void Customer::giveUp() {
    logInfo("AtShelf");
    putBackBasket();
    FinalDestination();
    if (Basket->isShown()) {
        logInfo("Basket disable");
        Basket->hide();
    }
}

void Customer::turnBackIfHeldUp() {
    constexpr float headway = 0.5f;
    const Vec3 here = level(object().position());
    // Once turned back, it keeps to that way: those who came up behind it turn back in their turn, and clear it.
    const bool mayTurnBack = !turnedBack && !isQueued() && !servedBy && !isAtTill && !isOnCounter && Finaldestination;
    // `headwayFrom` moves along only after more than half a metre of progress, so shuffling 0.3
    // metres to and fro still counts as held up. Within a metre of the goal the count is dropped,
    // so a shopper that has nearly arrived does not turn back.
    if (!mayTurnBack || agent->remainingDistance() < 1 || glm::distance(here, headwayFrom) > headway) {
        headwayFrom = here;
        heldUpFor = 0;
        return;
    }
    heldUpFor += frameTime();
    if (heldUpFor < longestHoldUp)
        return;
    heldUpFor = 0;
    turnedBack = true;
    logInfo("A shopper held up on its way turns back.");
    putBackBasket();
    if (!isCustomerDeal)
        Basket->hide();
    // Replaced before `FinalDestination` reads it, so that the shopper leaves by the new exit.
    Finaldestination = CustomerSpawner::instance->exitBehind(object());
    FinalDestination();
}

void Customer::putBackBasket() {
    // Saved units still belong to the stored queue and paid ones to the shopper, so neither goes
    // back to stock.
    if (basketSaved || isCustomerDeal)
        return;
    std::vector<ShopItem> units;
    // The basket is emptied as it is read, so a second call cannot return the same units twice.
    for (const ShopProduct& unit : std::exchange(CarryItems, {})) {
        units.push_back(unit.product);
        if (unit.model)
            unit.model->destroy();
    }
    GameManager::Instance->putBack(units);
    GameManager::Instance->unitsAwayChanged();
}

void Customer::PlayerRandomIdleAnim(float values) {
    // `standAtDestination` passes a draw from 0 to 10: 0.7 falls in the second band and gives
    // "Happy Idle", while 5 gives "Dwarf Idle".
    const bool happy = (values > 0 && values < 0.35f) || (values >= 0.65f && values < 0.85f);
    OnAnimationStates(happy ? "Happy Idle" : "Dwarf Idle");
}

void Customer::RandomAngry(int index) {
    logInfo("Angry {}", index);
    // Every index other than 0 and 1 plays "Angry2".
    OnAnimationStates(index == 0 ? "Angry" : index == 1 ? "Angry1" : "Angry2");
}

void Customer::PlayAngrySound() {
    // Anger changes the animation as well; the happy calls below only play a sound.
    RandomAngry(dice().integer(0, 3));
    say(dice().pick(AngeryClips));
}

void Customer::PlayHappySound() {
    say(dice().pick(HappyClips));
}

void Customer::PlayHappyExtraSound() {
    say(HappyExtraCash);
}

void Customer::say(const SoundPtr& clip) {
    object().get<AudioSource>().playOnce(clip);
}

} // namespace pantry
