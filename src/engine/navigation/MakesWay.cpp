#include "engine/navigation/MakesWay.h"

#include "engine/navigation/Agent.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/Physics.h"

#include <optional>

namespace pantry {
namespace {

constexpr float shoulders = 0.3f;
constexpr float widestStep = 1.1f;
/// A walker begins to step aside this far before something, and is back in line as far behind it.
constexpr float notice = 2;

/// It is slowed over this much of the way before something that it cannot pass, and stops this far short of it.
constexpr float slowing = 0.8f, stopShort = 0.12f;
constexpr float brush = 0.1f;
/// Seconds that one who has waited long enough walks on regardless.
constexpr float edgingTime = 1.5f;
/// Seconds of being held up, waiting and edging, after which two who bar each other's way in a tight place squeeze
/// past each other, sleeves touching. Nobody walks through anybody: in a crowd, those who came later give way.
constexpr float jamTime = 10;
constexpr float squeeze = 0.02f;
/// A step that a wall cuts shorter than this by does not pass.
constexpr float cutShort = 0.05f;
/// A figure that already brushes somebody may step across in front of them as long as it comes no nearer than this.
constexpr float brushedCloser = 0.01f;

/// Passing, shoulders may brush; the player's only lightly, as the figure's body would shove theirs aside.
float passingRoom(const InTheWay& other) {
    return shoulders + other.radius - (other.isWaitedOut ? brush / 2 : brush);
}

/// Walkers are told apart by the order in which they were made.
std::uint64_t walkersMade = 0;
/// Giving way, a walker keeps this much more than passing room off the line of whom it gives way to, and does so
/// for anyone held up within this of it.
constexpr float giveWayMargin = 0.1f, giveWayReach = 1.6f;
/// How far aside of its own path a walker may stand to give way.
constexpr float widestGiveWay = 1.8f;
/// One giving way that has found no room aside for this many seconds backs off the way it came, at this pace.
constexpr float backOffAfter = 1, backingPace = 0.7f;
/// How far back along that way it looks for whoever it would back into.
constexpr float backingReach = 1.2f;

bool isOnTheWay(const Agent& agent) {
    return agent.speed > 0.1f && agent.remainingDistance() > 0;
}

/// Someone, rather than something: the player, or another walker.
bool isSomebody(const InTheWay& other) {
    const Object* above = other.object().parent();
    return other.isWaitedOut || (above && above->find<MakesWay>());
}

/// Another walker who is on the way somewhere, and so will soon be out of the way.
bool isWalkingOn(const InTheWay& other) {
    const Object* above = other.object().parent();
    const Agent* walker = above && above->find<MakesWay>() ? above->find<Agent>() : nullptr;
    return walker && walker->speed > 0.1f && walker->remainingDistance() > 0;
}

/// Another walker on its way towards the back of one that faces `facing`: coming the other way.
bool isComingTowards(const InTheWay& other, Vec3 facing) {
    const Object* above = other.object().parent();
    const Agent* walker = above && above->find<MakesWay>() ? above->find<Agent>() : nullptr;
    return walker && isOnTheWay(*walker) && glm::dot(level(above->forward()), facing) < -0.5f;
}

/// How far to the right a walker goes, given the steps that would pass all that is ahead on either hand. It takes
/// the shorter, but keeps to the hand that it has begun on for as long as that leads past: the one that it steps
/// towards, which its figure, stepping at a walk, may not have come over to yet, or coming back in line, the one that
/// its figure is still on.
float stepToPass(float left, float right, float steppingTo) {
    bool onTheRight = right < -left;
    if (steppingTo > 0.03f)
        onTheRight = right <= widestStep || right <= -left;
    else if (steppingTo < -0.03f)
        onTheRight = -left > widestStep && right < -left;
    return glm::clamp(onTheRight ? right : left, -widestStep, widestStep);
}

/// The share of a shift that a figure `from` somebody, in the agent's space, may make before it comes within `room`
/// of them: never into them, but always away from them once it brushes them.
float shareBefore(Vec3 from, Vec3 shift, float room) {
    const float length = glm::length(shift);
    const float along = glm::dot(from, shift / length);
    if (along >= 0)
        return 1; // It steps away, or past.
    // Brushing them already, it may still step across, if that takes it no nearer: not at its end, nor on the way
    // there, as a long step in a slow frame might go right through them to their far side.
    const Vec3 to = from + level(shift);
    const float square = glm::dot(from, from) - along * along;
    if (glm::dot(from, from) < room * room && glm::dot(to, to) >= glm::dot(from, from) &&
        std::sqrt(square) > glm::length(from) - brushedCloser)
        return 1;
    if (square >= room * room)
        return 1; // It passes clear.
    return std::max(-along - std::sqrt(room * room - square), 0.0f) / length;
}

} // namespace

MakesWay::MakesWay(Agent& agent, Object& figure)
    : agent(agent), figure(figure), order(++walkersMade), lastYaw(yawOf(agent.object().forward())) {}

std::pair<Vec3, float> MakesWay::wayOnward() const {
    if (givingWay)
        return {normalizedOrZero(level(asideAt - figure->position())),
                glm::distance(level(asideAt), level(figure->position()))};
    return {normalizedOrZero(level(object().forward())), std::min(giveWayReach, agent->remainingDistance() - offset.z)};
}

bool MakesWay::isHeldUp() const {
    if (givingWay)
        return glm::distance(level(asideAt), level(figure->position())) > 0.05f;
    return isOnTheWay(*agent) && agent->allowedShare <= 0.5f;
}

const MakesWay* MakesWay::headOfChain() const {
    const MakesWay* head = givingWay ? leader.get() : this;
    if (!head || head == this)
        return head;
    return !head->givingWay && head->isRunning() && head->isHeldUp() ? head : nullptr;
}

std::pair<std::uint64_t, std::uint64_t> MakesWay::rank() const {
    const MakesWay* head = headOfChain();
    return {head ? head->precedence() : precedence(), precedence()};
}

const MakesWay* MakesWay::whomToGiveWayTo(const MakesWay*& leader) const {
    leader = nullptr;
    // Standing on its spot, it is waited for, or passed, as anyone else is.
    if (!isOnTheWay(*agent))
        return nullptr;
    const InTheWay* own = figure->find<InTheWay>();
    const float room = (own ? passingRoom(*own) : 2 * shoulders) + giveWayMargin;
    const Vec3 facing = level(object().forward());
    // Standing, it is in the way even of one going its own way behind it.
    const bool stands = givingWay || isHeldUp();
    const MakesWay* first = nullptr;
    const auto ownRank = rank();
    auto before = ownRank;
    bool firstBacksOff = false;
    for (const MakesWay* other : allRunning()) {
        // One stepping aside goes as early as the walker whose line it steps off, for as long as that one is still
        // held up there. Those who stand aside for one another with nobody left to wait for would never move again.
        const MakesWay* ahead = other == this ? nullptr : other->headOfChain();
        if (!ahead || ahead == this || !other->figure || !other->isHeldUp())
            continue;
        const std::pair theirs{ahead->precedence(), other->precedence()};
        if (theirs >= ownRank)
            continue;
        const auto [way, reach] = other->wayOnward();
        const Vec3 from = level(figure->position() - other->figure->position());
        const float along = glm::dot(from, way), across = glm::length(from - way * along);
        // One that follows it the same way only has to keep behind; one ahead of it that walks on leaves its way.
        if (!other->givingWay && glm::dot(level(other->object().forward()), facing) > 0.5f && (along < 0 || !stands))
            continue;
        if (along <= -room / 2 || along >= reach + room || across >= room)
            continue;
        // Of those whose way it stands in, the first; but one backing off the way it came, for want of room, goes
        // before them all, or it could never get out.
        const bool backsOff = other->isBackingOff();
        if ((backsOff && !firstBacksOff) || (backsOff == firstBacksOff && theirs < before)) {
            first = other;
            leader = ahead;
            before = theirs;
            firstBacksOff = backsOff;
        }
    }
    return first;
}

Vec3 MakesWay::stepOffTheLineOf(const MakesWay& other) const {
    const InTheWay* own = figure->find<InTheWay>();
    const float room = (own ? passingRoom(*own) : 2 * shoulders) + giveWayMargin + 0.05f;
    const Vec3 way = other.wayOnward().first;
    const Vec3 square{-way.z, 0, way.x};
    const float across = glm::dot(level(figure->position() - other.figure->position()), square);
    const Quat toOwn = glm::inverse(object().rotation());
    Vec3 best = offset;
    float bestClear = -1;
    // On the hand of their line that it is on already, or else on the other.
    for (const float hand : {across >= 0 ? 1.0f : -1.0f, across >= 0 ? -1.0f : 1.0f}) {
        Vec3 wanted = offset + toOwn * (square * (hand * room - across));
        if (glm::length(level(wanted)) > widestGiveWay)
            wanted = level(wanted) * (widestGiveWay / glm::length(level(wanted)));
        const Vec3 step = shortOfWalls(wanted);
        const float clear = hand * (across + glm::dot(object().rotation() * (step - offset), square));
        if (clear >= room - cutShort)
            return step;
        if (clear > bestClear) {
            bestClear = clear;
            best = step;
        }
    }
    return best;
}

Vec3 MakesWay::chooseStep() const {
    const Vec3 here = object().position();
    const Quat toOwnSpace = glm::inverse(object().rotation());
    const float wayLeft = agent->remainingDistance();
    const bool isOnItsWay = agent->speed > 0.1f && wayLeft > 0;
    float left = 0, right = 0;  // The steps that would pass everything ahead, to the left and to the right.
    bool meetsSomebody = false; // Somebody coming the other way is in its way.
    bool inLineIsClear = true;  // Whether its own line passes everything ahead, each on one hand or the other.
    const Vec3 facing = level(object().forward());
    Vec3 nudge{};
    for (const InTheWay* other : InTheWay::allRunning()) {
        const Vec3 away = other->object().position() - here;
        if (&other->object() == figure.get() || away.y > other->highest || glm::length(away) > notice)
            continue;
        const Vec3 place = toOwnSpace * level(away);
        const float room = shoulders + widthToPass(*other);
        if (!isOnItsWay) {
            // It stands aside on whichever side its figure already is, rather than back through what has come.
            const Vec3 away = normalizedOrZero(level(offset) - place);
            nudge += (away == Vec3{} ? -normalizedOrZero(place) : away) * std::max(room - glm::length(place), 0.0f);
        } else if (place.z < wayLeft + room / 2 && shortOfTheEnd(*other, passingRoom(*other)) == 0) {
            // Something long across the way, such as a bicycle, is passed round one end, not between its ends.
            const float urgency = 1 - glm::smoothstep(room, notice, std::abs(place.z));
            right = std::max(right, urgency * std::max(place.x + room, 0.0f));
            left = std::min(left, urgency * std::min(place.x - room, 0.0f));
            meetsSomebody = meetsSomebody || (std::abs(place.x) < room && isComingTowards(*other, facing));
            inLineIsClear = inLineIsClear && std::abs(place.x) >= room;
        }
    }
    // Between two, one on either hand, it goes on in line rather than round both on one side, as into a gap in a
    // queue.
    if ((left == 0 && right == 0) || (left != 0 && right != 0 && inLineIsClear))
        return shortOfWalls(nudge);
    // Two who meet both keep to their right, as people do. Each taking the shorter step, they may step to the same
    // side, one to its left and the other to its right, and bar each other's way again, hemmed in by what is about.
    const float wanted = meetsSomebody && right <= widestStep
                             ? right
                             : stepToPass(left, right, std::abs(handTaken) > 0.03f ? handTaken : offset.x);
    const Vec3 step = shortOfWalls(nudge + worldRight * wanted);
    if (std::abs(step.x) > std::abs(wanted) - cutShort)
        return step;
    // A wall leaves too little room on this hand, perhaps because someone coming the other way stepped to it too.
    const float otherWanted = glm::clamp(wanted > 0 ? left : right, -widestStep, widestStep);
    const Vec3 otherStep = shortOfWalls(nudge + worldRight * otherWanted);
    // Nor is the other hand a way past one who stands beside the end of its way, round whose far side that would
    // bring it there.
    return otherWanted != 0 && std::abs(otherStep.x) > std::abs(otherWanted) - cutShort &&
                   !endsBesideSomebody(otherStep)
               ? otherStep
               : step;
}

Vec3 MakesWay::shortOfWalls(Vec3 wanted) const {
    const float length = glm::length(wanted);
    if (length < 0.02f)
        return wanted;
    const Ray aside{object().position() + worldUp * 0.5f, object().rotation() * wanted / length};
    // The path keeps the agent clear of walls. A wider sphere would set out in touch with them and miss them, so the
    // step stops short of where this one meets a wall, by enough for shoulders and what is carried, measured square
    // to the wall.
    constexpr float probe = 0.2f, margin = 0.2f, longestCast = 4;
    float allowed = length;
    if (const auto wall = physics().sphereCast(aside, probe, longestCast, {.hitBodies = false})) {
        const float squareness = std::max(glm::dot(aside.direction, -wall->normal), 0.05f);
        allowed = wall->distance - margin / squareness;
    }
    // That one may graze past the corner of a counter, closer than the shoulders can. One as wide as they are stops
    // where they would touch it; it misses only what they touch already, which the narrower one finds.
    if (const auto corner = physics().sphereCast(aside, shoulders, length, {.hitBodies = false}))
        allowed = std::min(allowed, corner->distance);
    return wanted * std::clamp(allowed / length, 0.0f, 1.0f);
}

float MakesWay::wallAhead(Vec3 step) const {
    if (std::abs(step.x) < 0.05f)
        return notice; // In line, on the path.
    const Ray ahead{object().position() + object().rotation() * level(step) + worldUp * 0.5f,
                    normalizedOrZero(level(object().forward()))};
    // As `shortOfWalls` measures: a narrow ball for walls, less the room for the shoulders, and one as wide as those
    // for the corners that the narrow one grazes past.
    constexpr float probe = 0.2f;
    float reach = notice;
    if (const auto wall = physics().sphereCast(ahead, probe, notice, {.hitBodies = false}))
        reach = wall->distance - (shoulders - probe);
    if (const auto corner = physics().sphereCast(ahead, shoulders, notice, {.hitBodies = false}))
        reach = std::min(reach, corner->distance);
    return std::max(reach, 0.0f);
}

Vec3 MakesWay::shortOfWallsAhead(Vec3 step) const {
    // Far enough ahead to come back in line before it gets there.
    const float needed = 0.3f + 0.4f * glm::length(agent->velocity());
    for (const float share : {1.0f, 0.75f, 0.5f, 0.25f})
        if (wallAhead(step * share) >= needed)
            return step * share;
    return {0, 0, step.z};
}

float MakesWay::shareClearOfSomebody() const {
    const Vec3 moving = level(agent->velocity());
    const Vec3 way = glm::length(moving) > 0.05f ? glm::normalize(moving) : normalizedOrZero(level(object().forward()));
    const Vec3 at = level(figure->position());
    float share = 1;
    for (const InTheWay* other : InTheWay::allRunning()) {
        if (&other->object() == figure.get() || !isSomebody(*other))
            continue;
        const Vec3 from = at - level(other->object().position());
        const float room = roomToPass(*other) - (edging > 0 && isJammed() && !other->isWaitedOut ? squeeze : 0);
        const float along = glm::dot(from, way);
        const float square = glm::dot(from, from) - along * along;
        if (along >= 0 || square >= room * room || glm::length(from) > room + slowing)
            continue; // It goes away from them, or by them.
        const float reach = -along - std::sqrt(room * room - square);
        share = std::min(share, clamp01(reach / (slowing / 2)));
    }
    return share;
}

Vec3 MakesWay::roundWhatBars(Vec3 shift) const {
    Vec3 best = shift * clearShift(shift);
    float gain = glm::dot(best, shift);
    const float wanted = glm::dot(shift, shift);
    if (gain >= 0.999f * wanted)
        return best;
    // Turned further and further off the straight way, on either hand; square to it, a step only goes round.
    for (const float angle : {15.f, 30.f, 45.f, 60.f, 75.f, 90.f})
        for (const float hand : {1.f, -1.f}) {
            const Vec3 turned = euler(0, hand * angle, 0) * shift;
            const float clear = clearShift(turned);
            if (clear < 0.999f || !isClearOfWalls(turned))
                continue;
            if (const float made = glm::dot(turned, shift); made > gain || (gain <= 0 && angle == 90)) {
                best = turned;
                gain = made;
            }
        }
    return best;
}

void MakesWay::giveGround() {
    for (const InTheWay* other : InTheWay::allRunning()) {
        if (!other->isCarried || other->object().position().y - object().position().y > other->highest)
            continue;
        const Vec3 from = level(offset) - toOwnSpace(other->object().position());
        const float room = passingRoom(*other), gap = glm::length(from);
        if (gap >= room)
            continue;
        // Straight away from it; from right under it, to the hand that the figure stands on.
        const Vec3 away = gap > 1e-4f ? from / gap : Vec3{offset.x < 0 ? -1.0f : 1.0f, 0, 0};
        // At a walk, like any other step, out of what is left of this frame's.
        for (const float share : {1.0f, 0.5f, 0.25f})
            if (const Vec3 shift = atAWalk(away * (room - gap) * share);
                glm::length(shift) > 1e-6f && clearShift(shift) > 0.999f && isClearOfWalls(shift)) {
                offset += shift;
                stepLeft -= glm::length(shift);
                figure->setLocalPose(poseAt(offset, veer));
                break;
            }
    }
}

bool MakesWay::isClearOfWalls(Vec3 shift) const {
    const float length = glm::length(shift);
    const Vec3 from = figure->position() + worldUp * 0.5f;
    constexpr float probe = 0.2f, margin = 0.1f;
    return length < 1e-5f || !physics().sphereCast({from, object().rotation() * shift / length}, probe, length + margin,
                                                   {.hitBodies = false});
}

float MakesWay::shortOfTheEnd(const InTheWay& other, float room) const {
    const auto goal = agent->destination();
    if (!goal || agent->remainingDistance() <= 0)
        return 0;
    // One who is leaving the spot is passed as on any other part of the way. So is one whose figure stands aside
    // towards the end from a spot of its own, clear of it, as from a parcel at its feet: it will not leave for the
    // walker, who comes to the end round it.
    if (isWalkingOn(other))
        return 0;
    if (const Object* above = other.object().parent();
        above && above->find<MakesWay>() && glm::distance(level(*goal), level(above->position())) >= room)
        return 0;
    const Vec3 way = normalizedOrZero(level(*goal - object().position()));
    float most = 0;
    // The figure may come to the end in line, or still stepped aside as it is now.
    for (const Vec3& shift : {Vec3{}, level(figure->position() - object().position())}) {
        const Vec3 fromOther = level(*goal) + shift - level(other.object().position());
        if (glm::length(fromOther) >= room)
            continue;
        // Coming straight in to the end, the first point of the way that is as far from it as there is room for.
        const float along = glm::dot(way, fromOther);
        most = std::max(most, along + std::sqrt(along * along - glm::dot(fromOther, fromOther) + room * room));
    }
    return most;
}

bool MakesWay::endsBesideSomebody(Vec3 step) const {
    const auto goal = agent->destination();
    if (!goal || agent->remainingDistance() <= 0 || agent->remainingDistance() > notice)
        return false;
    const Vec3 end = level(*goal) + object().rotation() * level(step);
    for (const InTheWay* other : InTheWay::allRunning())
        if (&other->object() != figure.get() && isSomebody(*other) && !isWalkingOn(*other) &&
            glm::distance(end, level(other->object().position())) < passingRoom(*other))
            return true;
    return false;
}

Vec3 MakesWay::toOwnSpace(Vec3 point) const {
    return glm::inverse(object().rotation()) * level(point - object().position());
}

float MakesWay::widthToPass(const InTheWay& other) const {
    const InTheWay* own = figure->find<InTheWay>();
    // Jammed in a place too tight to pass otherwise, it squeezes by with only its shoulders' room, what it carries
    // held in.
    const bool keepsItsWidth = own && isSomebody(other) && !isWalkingOn(other) && !isJammed();
    return keepsItsWidth ? std::max(own->radius, other.radius) : other.radius;
}

float MakesWay::roomToPass(const InTheWay& other) const {
    return passingRoom(other) + widthToPass(other) - other.radius;
}

std::pair<float, const InTheWay*> MakesWay::clearWayAhead(Vec3 step, bool edgingPast) const {
    const float wayLeft = agent->remainingDistance();
    std::pair<float, const InTheWay*> nearest{notice, nullptr};
    for (const InTheWay* other : InTheWay::allRunning()) {
        const Vec3 away = other->object().position() - object().position();
        if (&other->object() == figure.get() || away.y > other->highest || glm::length(away) > notice ||
            ((edgingPast || other->isReachedFor) && !isSomebody(*other)))
            continue;
        const Vec3 place = toOwnSpace(other->object().position());
        const float room = roomToPass(*other) - (edgingPast && isJammed() && !other->isWaitedOut ? squeeze : 0);
        if (const float stopsShort = shortOfTheEnd(*other, room); stopsShort > 0) {
            // It stands where the walk ends, and cannot be passed: the walker stops short of it.
            const float reach = wayLeft - stopsShort - offset.z;
            if (reach < nearest.first)
                nearest = {reach, other};
            continue;
        }
        if (place.z <= offset.z || place.z > wayLeft + room / 2) // Behind the figure, which may be ahead of the agent.
            continue;
        // Far off, the figure has time to finish its step; close by, only where it stands now counts. Past
        // somebody it must have stepped aside already, for a step that a wall or another cuts short would take it
        // into them.
        const float side = blend(offset.x, step.x, glm::smoothstep(room, notice, place.z));
        const float across = isSomebody(*other) && place.z < notice / 2
                                 ? std::min(std::abs(place.x - side), std::abs(place.x - offset.x))
                                 : std::abs(place.x - side);
        if (across >= room)
            continue;
        const float reach = place.z - offset.z - std::sqrt(room * room - across * across);
        if (reach < nearest.first)
            nearest = {reach, other};
    }
    return shortOfWhatIsReachedFor(step, nearest);
}

std::pair<float, const InTheWay*> MakesWay::shortOfWhatIsReachedFor(Vec3 step,
                                                                    std::pair<float, const InTheWay*> held) const {
    std::optional<float> standsAt;
    for (const InTheWay* other : InTheWay::allRunning()) {
        if (!other->isReachedFor || isSomebody(*other) || &other->object() == figure.get())
            continue;
        const Vec3 place = toOwnSpace(other->object().position());
        const float room = passingRoom(*other);
        // As it means to pass, or where its figure is now, should it step aside no further: what it walks over may
        // itself bar that step.
        const float side = blend(offset.x, step.x, glm::smoothstep(room, notice, place.z));
        const float across = std::min(std::abs(place.x - side), std::abs(place.x - offset.x));
        // Only what lies ahead, and not yet underfoot: one already on it walks on off it.
        if (place.z <= offset.z || place.z - offset.z > held.first + room || across >= room ||
            glm::distance(Vec2(place.x, place.z), Vec2(offset.x, offset.z)) < room)
            continue;
        // Where it would stand, held up, either way.
        if (!standsAt) {
            float reach = held.first;
            for (const InTheWay* ahead : InTheWay::allRunning()) {
                const Vec3 at = toOwnSpace(ahead->object().position());
                const float apart = std::abs(at.x - offset.x), passing = roomToPass(*ahead);
                if (&ahead->object() != figure.get() && isSomebody(*ahead) && at.z > offset.z && apart < passing)
                    reach = std::min(reach, at.z - offset.z - std::sqrt(passing * passing - apart * apart));
            }
            standsAt = offset.z + std::max(reach - stopShort, 0.0f);
        }
        if (glm::distance(Vec2(place.x, place.z), Vec2(offset.x, *standsAt)) >= room)
            continue;
        const float reach = place.z - offset.z - std::sqrt(room * room - across * across);
        if (reach < held.first)
            held = {reach, other};
    }
    return held;
}

float MakesWay::clearShift(Vec3 shift) const {
    const float length = glm::length(shift);
    if (length < 1e-4f)
        return 1;
    float share = 1;
    for (const InTheWay* other : InTheWay::allRunning()) {
        // Near the figure, which may stand well off from the agent.
        const Vec3 away = other->object().position() - object().position();
        if (&other->object() == figure.get() || away.y > other->highest ||
            glm::distance(level(other->object().position()), level(figure->position())) > notice + length)
            continue;
        // What it edges past, it may brush in stepping too; but nobody steps into one who is waited out.
        const bool isSqueezedPast = edging > 0 && isJammed() && !other->isWaitedOut;
        if ((edging > 0 && !isSomebody(*other)) || (givingWay && other->isSteppedOver && !other->isWaitedOut))
            continue;
        const float room = roomToPass(*other) - (isSqueezedPast ? squeeze : 0);
        const Vec3 from = level(offset) - toOwnSpace(other->object().position());
        share = std::min(share, shareBefore(from, shift, room));
        // In a slow frame, somebody walking on comes a long way on as the figure steps aside, and so does the
        // figure: its step keeps clear of where they will be by then too.
        const Object* above = other->object().parent();
        const Agent* walker = above && above->find<MakesWay>() ? above->find<Agent>() : nullptr;
        const Vec3 closing = level(agent->velocity() - (walker ? walker->velocity() : Vec3{}));
        if (glm::length(closing) > 0.05f)
            share = std::min(
                share, shareBefore(from + glm::inverse(object().rotation()) * closing * frameTime(), shift, room));
    }
    return share;
}

void MakesWay::holdBack(Vec3 step) {
    if (edging > 0) {
        // Past what it has waited for, but still through nobody.
        edging -= frameTime();
        agent->allowedShare = clamp01((clearWayAhead(step, true).first - stopShort) / slowing);
        jammed += frameTime();
        freeFor = 0;
        return;
    }
    const auto [reach, blocker] = clearWayAhead(step);
    agent->allowedShare = clamp01((reach - stopShort) / slowing);
    const bool isOnItsWay = agent->speed > 0.1f && agent->remainingDistance() > 0;
    if (!blocker || !isOnItsWay || agent->allowedShare > 0.05f) {
        waited = 0;
        waitingFor = {};
        // Creeping along in a crowd, or a step or two between waits, is not yet walking freely.
        const bool walksFreely = !blocker || !isOnItsWay || agent->allowedShare > 0.5f;
        freeFor = walksFreely ? freeFor + frameTime() : 0;
        if (freeFor > 1) {
            jammed = 0;
            letFirst = 0;
            jammedWhenLetting = 0;
        }
        return;
    }
    // Waiting for somebody to leave its spot is no jam: they will, when they are done there.
    if (!isSomebody(*blocker) || shortOfTheEnd(*blocker, passingRoom(*blocker)) == 0)
        jammed += frameTime();
    freeFor = 0;
    // Something that keeps moving, such as a bicycle being ridden about, will soon be out of the way: the wait is
    // counted from when what holds it up last moved. In a crowd, that may be one and then another.
    const bool moved = glm::distance(level(waitingForWas), level(blocker->object().position())) > 0.3f;
    if (waitingFor.get() != &blocker->object() || moved) {
        waitingFor = blocker->object();
        waitingForWas = blocker->object().position();
        if (moved)
            waited = 0;
    }
    waited += frameTime();
    if ((waited > patience || jammed > 2 * jamTime) && !blocker->isWaitedOut) {
        edging = edgingTime;
        waitingFor = {};
        waited = 0;
        agent->allowedShare = 1;
    }
}

std::uint64_t MakesWay::precedence() const {
    // Just after whom it let go first, and so still before all who set out after them.
    return 2 * (letFirst ? letFirst : order) + (letFirst ? 1 : 0);
}

void MakesWay::yieldToWhoCannotGiveWay(Vec3 step) {
    if (jammed <= jammedWhenLetting + 2 * jamTime)
        return;
    // Held up all this while by someone who stands aside for it but has found no room to step off its line, hemmed
    // in as they are: it lets them go first, and stands aside for them instead.
    const InTheWay* blocker = clearWayAhead(step, true).second;
    const Object* above = blocker ? blocker->object().parent() : nullptr;
    const MakesWay* them = above ? above->find<MakesWay>() : nullptr;
    if (them && them->givingWay && them->leader.get() == this) {
        letFirst = std::max(letFirst, them->order);
        jammedWhenLetting = jammed;
    }
}

bool MakesWay::isJammed() const {
    return jammed > jamTime;
}

/// A figure that has stepped aside stays where it stands as the agent turns, rather than swinging round it into
/// whoever is beside it, and steps back in line after, as it steps anywhere. On arrival an agent is turned to face
/// its spot in one frame: the figure comes round after it too.
void MakesWay::absorbTurn() {
    const float yaw = yawOf(object().forward());
    const float turn = angleBetween(std::exchange(lastYaw, yaw), yaw);
    offset = euler(0, -turn, 0) * offset;
    if (std::abs(turn) > agent->turnSpeed * frameTime() + 1)
        veer = angleBetween(turn, veer);
    if (turn != 0)
        figure->setLocalPose(poseAt(offset, veer));
}

Vec3 MakesWay::atAWalk(Vec3 shift) const {
    const float most = std::max(stepLeft, 0.0f), length = glm::length(shift);
    return length > most ? shift * (most / length) : shift;
}

bool MakesWay::isBackingOff() const {
    return givingWay && noRoomFor >= backOffAfter;
}

void MakesWay::backOffFrom(const MakesWay& other, Vec3 step) {
    const InTheWay* own = figure->find<InTheWay>();
    const float room = (own ? passingRoom(*own) : 2 * shoulders) + giveWayMargin;
    const Vec3 way = other.wayOnward().first;
    const Vec3 standsAt = level(object().position() + object().rotation() * step - other.figure->position());
    const bool hasRoom = std::abs(glm::dot(standsAt, Vec3{-way.z, 0, way.x})) >= room - cutShort;
    noRoomFor = hasRoom ? 0 : noRoomFor + frameTime();
    if (noRoomFor < backOffAfter)
        return;
    const Vec3 here = object().position();
    // Whoever stands on the way back is in the way of that, and gives way in turn.
    asideAt = here + way * backingReach;
    const Vec3 to = navigation().nearestPoint(here + way * (backingPace * frameTime()));
    const Vec3 shift = toOwnSpace(to);
    if (glm::length(shift) < 1e-4f || clearShift(shift) < 0.999f || !isClearOfWalls(shift))
        return;
    object().setPosition({to.x, here.y, to.z});
}

void MakesWay::onDisable() {
    if (agent)
        agent->allowedShare = 1;
}

void MakesWay::onLateFrame() {
    constexpr float briskness = 9, sharpestVeer = 35;
    for (MakesWay* each : allRunning())
        each->absorbTurn();
    stepLeft = sideStepPace * frameTime();
    giveGround();
    const MakesWay* ahead = nullptr;
    goingOn = std::max(goingOn - frameTime(), 0.0f);
    const MakesWay* givesWayTo = goingOn > 0 ? nullptr : whomToGiveWayTo(ahead);
    leader = ahead;
    const Vec3 step = givesWayTo ? stepOffTheLineOf(*givesWayTo) : shortOfWallsAhead(chooseStep());
    givingWay = givesWayTo != nullptr;
    handTaken = step.x;
    asideAt = object().position() + object().rotation() * step;
    if (givesWayTo) {
        agent->allowedShare = 0;
        waited = 0;
        edging = 0;
        freeFor = 0;
        backOffFrom(*givesWayTo, step);
    } else {
        noRoomFor = 0;
        holdBack(step);
        yieldToWhoCannotGiveWay(step);
    }
    agent->allowedShare = std::min(agent->allowedShare, shareClearOfSomebody());
    const Vec3 gap = step - offset;
    if (glm::length(gap) < 0.002f && std::abs(veer) < 0.1f) {
        barred = 0;
        return;
    }
    const float brisk = clamp01(briskness * frameTime());
    const bool isOnItsWay = agent->speed > 0.1f && agent->remainingDistance() > 0;
    // Not through whoever is level with it, as a step that goes over to the other hand would be. Where it stands
    // still, on its spot or held at a standstill on its way, or stands aside for somebody, it goes round whatever is
    // between it and where it means to stand: in a crowd too tight to make room on its own hand of their line, it
    // comes round behind whoever bars the way over to the other, rather than waiting for them to move, who may be
    // waiting for it.
    const Vec3 wanted = gap * brisk;
    // Held still by the player, though, it waits them out where it stands rather than going round them: they may
    // move at any moment, and come after it.
    const InTheWay* holder = waitingFor ? waitingFor->find<InTheWay>() : nullptr;
    const bool isHeldStill = !givingWay && agent->allowedShare < 0.01f && !(holder && holder->isWaitedOut);
    const Vec3 shift = isOnItsWay && !givingWay && !isHeldStill ? wanted * clearShift(wanted) : roundWhatBars(wanted);
    // However far it has to go, a person steps there at a walk rather than in a leap.
    const Vec3 stepped = atAWalk(shift);
    const float clear = glm::length(wanted) > 1e-6f ? glm::length(stepped) / glm::length(wanted) : 1;
    const float share = brisk * clear;
    const float pace = glm::length(agent->velocity());
    const float heading = pace > 0.5f ? yawOf({gap.x * briskness * clear, 0, pace}) : 0;
    // Barred from its place aside, by the one it gives way to or by anyone else, it only holds them up by standing
    // there: once it has waited as long as it would for anything, it walks on for a while instead, round them.
    const float nearer = glm::length(wanted) > 1e-6f ? glm::dot(shift, wanted) / glm::dot(wanted, wanted) : 1;
    barred = givingWay && nearer < 0.1f && isHeldUp() ? barred + frameTime() : 0;
    if (barred > patience) {
        barred = 0;
        goingOn = edging = edgingTime;
    }
    offset += stepped;
    veer = blend(veer, glm::clamp(angleBetween(0, heading), -sharpestVeer, sharpestVeer), share);
    figure->setLocalPose(poseAt(offset, veer));
}

} // namespace pantry
