/*
 * Drives a `Player` by weighted chance, either wildly for a stretch of game time or doggedly
 * towards a goal. Every action goes through `attempt`, which sets a deadline; the hooks run around
 * each frame, and `afterFrame` throws `Distracted` to break out of whatever the action was doing.
 * Ordinary failures are counted and forgotten, while logged errors and the watchdog's complaints
 * are passed on.
 */
#include "playtest/monkey/Monkey.h"

#include "engine/storage/Prefs.h"
#include "playtest/monkey/Sense.h"

namespace pantry {

Monkey::Monkey(Player& player, std::uint64_t seed) : player(player), luck(seed) {
    player.frameSeconds = usualFrame;
    // Both hooks hold `this`, which is why a monkey cannot be copied and its destructor clears
    // them.
    player.beforeFrame = [this] { beforeFrame(); };
    player.afterFrame = [this] { afterFrame(); };
}

Monkey::~Monkey() {
    player.beforeFrame = player.afterFrame = nullptr;
}

void Monkey::runWild(double seconds) {
    // Measured by `gameSeconds`, which `afterFrame` adds up, whereas patience and deadlines go by
    // `player.secondsPlayed()`.
    for (const double end = gameSeconds + seconds; gameSeconds < end;) {
        changePace();
        player.handlesInterruptions = luck.chance(0.7f);
        fickleness = luck.chance(0.4f) ? 0.2f : 0;
        const double patience = luck.chance(0.3f) ? luck.between(0.2f, 6) : 45;

        // Outside the shop this branch is certain, as the chores and panels below need not apply
        // there. Inside, the chance is 0.6 during a lesson or an order and 0.1 otherwise.
        if (const bool isLed = isInLesson() || isOrderUnderWay(); luck.chance(isLed ? 0.6f : 0.1f) || !isInShop())
            attempt("do as the game says", patience, [this] { getOnWithIt(player); });
        else if (luck.chance(0.8f) && isCovered())
            attempt("clear the screen", patience, [this] { answerPanel(player); });
        else if (const Whim* chore = choose(chores()))
            attempt(chore->name, patience, [&] { chore->act(*this); });

        // Pranks are not broken off after a tap; they end by themselves, or by the checks in
        // `afterFrame`.
        fickleness = 0;
        while (luck.chance(0.45f))
            if (const Whim* prank = choose(mischief()))
                attempt(prank->name, 20, [&] { prank->act(*this); });
    }
    stutters = false;
    usualFrame = 1.0f / 30;
    player.handlesInterruptions = true;
}

void Monkey::persist(std::string_view goal, double limit, const Player::Condition& done,
                     const std::function<void()>& act) {
    const std::string name(goal);
    lastFailure.clear();
    for (const double end = player.secondsPlayed() + limit; !done();) {
        if (player.secondsPlayed() > end)
            player.fail(fmt::format("it cannot be done. {} {}", describeSituation(), lastFailure));
        // `attempt` swallows the failure, so a raised count is how it shows here. Half the time a
        // box underfoot is then moved before the next try.
        const int abandonedBefore = abandoned;
        attempt(name.c_str(), 90, act);
        if (abandoned > abandonedBefore && luck.chance(0.5f))
            attempt(name.c_str(), 40, [this] { clearTheWay(player); });
    }
}

void Monkey::relaunch() {
    // Without a deadline `afterFrame` cannot throw, so the change of scene does not interrupt the
    // start.
    deadline.reset();
    watchdog = {};
    player.switchOn();
}

void Monkey::report() {
    player.note("finished", finished);
    player.note("abandoned", abandoned);
    player.note("ads", player.adsWatched());
    player.note("served", prefs().getInt("CustomerDeal"));
    player.note("delivered", prefs().getInt("Delivery"));
    player.note("level", prefs().getInt("shopLevel"));
}

// Picks in one pass without adding up the weights first. With two possible whims of 24 each, the
// first is taken at a total of 24 and the second replaces it about half the time at 48. Null if
// none is possible.
const Whim* Monkey::choose(std::span<const Whim> whims) {
    const Whim* chosen = nullptr;
    int total = 0;
    for (const Whim& whim : whims) {
        if (!whim.isPossible())
            continue;
        total += whim.weight;
        if (luck.integer(0, total) < whim.weight)
            chosen = &whim;
    }
    return chosen;
}

void Monkey::attempt(const char* name, double patience, const std::function<void()>& act) {
    player.step(name);
    scene = world().sceneName();
    deadline = player.secondsPlayed() + patience;
    wasCovered = false;
    bool succeeded = false;
    try {
        act();
        // Lets the last input take effect, still under the deadline, before the attempt counts as
        // finished.
        player.frame();
        succeeded = true;
    } catch (const Distracted&) { // NOLINT(bugprone-empty-catch): something else caught its eye; it simply stops.
    } catch (const std::exception& failure) {
        if (!errors.lines.empty() || watchdog.hasComplained())
            throw;
        lastFailure = failure.what();
        if (player.narrates)
            fmt::print("           {}\n", lastFailure);
    }
    // Cleared before the frame below, where a `Distracted` would escape the `try`.
    deadline.reset();
    player.letGo();
    if (!succeeded) {
        const bool handled = std::exchange(player.handlesInterruptions, false);
        player.frame();
        player.handlesInterruptions = handled;
    }
    ++(succeeded ? finished : abandoned);
}

/// A panel has stood in the way for a while.
bool Monkey::isHeldUp() {
    if (player.secondsPlayed() < nextGlance)
        return false;
    nextGlance = player.secondsPlayed() + 1.5;
    // Needs two glances in a row, 1.5 seconds apart or more: covered at 10.0 and again at 11.5 is
    // a hold-up. `attempt` resets the memory, so its first glance cannot end it.
    const bool covered = isCovered();
    return std::exchange(wasCovered, covered) && covered;
}

void Monkey::changePace() {
    constexpr float rates[] = {15, 20, 20, 20, 20, 30, 30, 30, 30, 30, 60, 90};
    // Repeats act as weights: 30 frames a second has five chances in twelve, 20 has four.
    usualFrame = 1 / luck.pick(rates);
    stutters = luck.chance(0.25f);
    player.frameSeconds = usualFrame;
}

void Monkey::beforeFrame() {
    player.frameSeconds = usualFrame;
    if (stutters)
        player.frameSeconds = luck.chance(0.02f) ? luck.between(0.1f, 0.8f) : usualFrame * luck.between(0.05f, 2);

    const auto isLift = [](const PointerEvent& event) { return event.phase == PointerEvent::Phase::Up; };
    // A deadline of 0 has already passed, so `afterFrame` throws once the game has seen this lift.
    if (deadline && fickleness > 0 && std::ranges::any_of(input().pointerEvents(), isLift) && luck.chance(fickleness))
        deadline = 0;
}

void Monkey::afterFrame() {
    player.frameSeconds = usualFrame; // The script measures its waits by it.
    gameSeconds += frameTime();
    // Comes before the throw, so the frame that ends an attempt is examined too.
    watchdog.look(player);
    // What a whim was holding on to goes with its scene.
    if (deadline && (player.secondsPlayed() > *deadline || world().sceneName() != scene || isHeldUp()))
        throw Distracted{};
}

} // namespace pantry
