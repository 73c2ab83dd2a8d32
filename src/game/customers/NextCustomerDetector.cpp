/*
 * Halts a shopper when another enters the trigger ahead, until one leaves it or patience runs out.
 * Both end in walkOn, where clearing the flag makes the later one do nothing.
 */
#include "game/customers/NextCustomerDetector.h"

#include "game/customers/Customer.h"

namespace pantry {

void NextCustomerDetector::onTriggerEnter(Collider& other) {
    if (!Customer::of(other) || customer->isStanding())
        return;
    holding = true;
    customer->OnAnimationStates("idle");
    customer->isStop(true);
    patienceRunsOut.stop();
    patienceRunsOut = after(patience, &NextCustomerDetector::walkOn);
}

void NextCustomerDetector::onTriggerExit(Collider& other) {
    if (Customer::of(other))
        walkOn();
}

void NextCustomerDetector::walkOn() {
    const bool wasHolding = std::exchange(holding, false);
    // A shopper with their own reason to stand is released from the hold but not set walking.
    const bool hasReasonToStand = customer->servedBy || customer->isAtTill || customer->hasArrived();
    if (!wasHolding || hasReasonToStand)
        return;
    customer->OnAnimationStates("Walking");
    customer->isStop(false);
}

} // namespace pantry
