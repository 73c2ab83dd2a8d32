#pragma once

#include "engine/audio/SoundClip.h"
#include "engine/core/Object.h"
#include "game/state/ShopProduct.h"

#include <optional>

namespace pantry {

class Agent;
class Animator;
class ItemSheft;
class Outline;

/// A shopper: walks in from the street, is served by the shelves, queues, pays and walks out again.
class Customer : public Component {
public:
    /// The units in the basket, in the order they were taken.
    std::vector<ShopProduct> CarryItems;
    /// One anchor in the basket for each unit.
    std::vector<Ref<Object>> placePosition;
    Ref<Object> CreditCard;
    Ref<Object> Cash;
    float cashHeldOut = 0; ///< Whole dollars, drawn as notes, once it has chosen to pay in cash.
    Ref<Object> Basket;
    Ref<Object> Bag;
    Ref<Animator> anim;
    Ref<Agent> agent;
    Ref<Outline> outline;
    std::vector<SoundPtr> AngeryClips;
    std::vector<SoundPtr> HappyClips;
    SoundPtr HappyExtraCash;

    Ref<Object> destination;
    Ref<Object> Finaldestination; ///< The street exit.
    Ref<ItemSheft> servedBy;      ///< Set by a shelf for as long as it is serving this shopper.
    int pickProductCounter = 0;   ///< Units still to take.
    int pickCounter = 0;          ///< Times it has joined the queue.
    float idleStateTime = 10;     ///< Seconds of standing about between two fidgets.
    bool isCustomerDeal = false;  ///< Has paid.
    bool isAtTill = false;        ///< The checkout has begun.
    bool isOnCounter = false;     ///< Its goods lie on the counter.
    bool AtShelf = false;
    bool EnterAtShop = false;
    bool basketSaved = false; ///< What it carries is saved with the queue.
    /// Seconds that a shopper on its way, but not yet queueing or at the till, stands held up, by somebody who stays in
    /// its way, such as a bicycle left across the pavement, or in a crowd that does not clear, before it turns back
    /// the way it came and leaves.
    static constexpr float longestHoldUp = 20;

    /// Whether a shelf may start on this shopper: not queued, leaving, fully laden or busy at a shelf.
    bool canBeServed() const;
    bool isQueued() const { return errand == Errand::Queueing; }
    bool isLeaving() const { return errand == Errand::Leaving; }
    bool isStanding() const;
    bool hasArrived() const { return isAnimationChange; }
    /// Units off the shelves that nothing but the basket holds: neither sold nor saved with the queue.
    bool holdsUnsavedUnits() const { return !CarryItems.empty() && !basketSaved && !isCustomerDeal && !isLeaving(); }
    /// Whether a collider belongs to a shopper, and to which.
    static Customer* of(const Collider& collider);

    void OnAnimationStates(std::string_view stats);
    void isStop(bool isTrue);
    void SetDestination(Ref<Object> des);
    /// Heads for the street exit.
    void FinalDestination();
    /// Stops being a shopper now, and walks off a little later.
    void leaveAfter(float delay);
    /// Joins the queue.
    void GetNextPoint();
    void CustomerLine();
    /// Heads for that place in the queue, 0 at the till. Walking in behind others, it comes up the line from its
    /// tail, through the places behind its own that it has not yet come by, so that it never walks past the line
    /// beside it: those who stand there would have its basket against theirs. Once in the line, it moves straight up.
    void takePlaceInLine(std::size_t place);

    void PlayerRandomIdleAnim(float values);
    void RandomAngry(int index);
    void PlayAngrySound();
    void PlayHappySound();
    void PlayHappyExtraSound();

    void onEnable() override;
    void onFrame() override;
    void onTriggerEnter(Collider& other) override;

private:
    enum class Errand { Shopping, Queueing, Leaving };

    void passEntrance();
    void standAtDestination();
    void giveUp();
    void turnBackIfHeldUp();
    /// Leaves what it has not paid for on the shelves.
    void putBackBasket();
    void say(const SoundPtr& clip);

    Errand errand = Errand::Shopping;
    bool isAnimationChange = false; ///< The arrival pose has been taken.
    float idleStateCounter = 0;
    Vec3 headwayFrom{}; ///< Where it stood when it last got on by half a metre.
    float heldUpFor = 0;
    bool turnedBack = false;
    std::optional<std::size_t> placeInLine; ///< The place in the queue that it heads for, or stands in.
    /// The place nearest the till that it has come to, or through, in the line: none until it comes to one.
    std::optional<std::size_t> cameUpTo;
    std::vector<std::size_t> wayUpTheLine; ///< The places that it walks in through, the nearest to the tail first.
};

} // namespace pantry
