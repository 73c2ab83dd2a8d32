/*
 * Plays the game's first lessons to the end in two ways. playTutorial takes them in one sitting
 * and checks the reported events against a fixed list; playWithBreaks cuts sittings short at
 * random moments and launches again until the lessons are done. Both finish with
 * expectOpenForBusiness, which must come last, since it needs the lessons over and the controls
 * back.
 */
#include "game/hud/GameplayUI.h"
#include "game/state/GameManager.h"
#include "game/state/SaveSystem.h"
#include "game/tutorial/TutorailMadeBykelm.h"
#include "playtest/Learning.h"
#include "playtest/Run.h"
#include "playtest/Trading.h"

#include <fmt/ranges.h>

#include <random>

namespace pantry {
namespace {

/// The whole display is back, and the shop trades.
void expectOpenForBusiness(Player& player) {
    player.step("serve a shopper unaided");
    player.expect(tutorialDone() && lessonWords().empty(), "the lessons are over");
    player.expect(player.canSteer() && player.canLook() && player.canTap("Sprint"), "the controls are there");
    player.expect(player.sees("TaskBar") && player.canTap("Cash") && tutor().ThrowButton->isShown(),
                  "the display is whole");
    claimLevelsAsTheyCome(player);
    setShopOpen(player, true);
    enterStation(player, counterStation());
    player.expect(serveShopper(player) > 0, "a shopper pays");
}

void playTutorial(Player& player) {
    if (player.options().seed % 2 == 0)
        player.prepareSave([] { setSelectedCharacter(firstPersonCharacter); });
    player.launch();
    player.expect(!player.canSteer() && !player.canLook() && !player.sees("Sprint"), "the controls are yet to come");
    playFirstLessons(player, {.shots = "first"});
    player.note("lesson_seconds", player.secondsPlayed());
    player.note("ads", player.adsWatched());
    player.shot("done");

    // The whole lists are compared, so a missing, repeated or extra event fails as surely as one
    // out of order.
    const std::vector<std::string> expected{"Started",       "Intro_Complete", "Box_Picked",    "Box_Empty",
                                            "Box_destroyed", "Price_changed",  "Shop_Opened",   "Counter_In",
                                            "Checked_1",     "Checked_2",      "Checkout_all",  "ShopOrder",
                                            "Order_Placed",  "2nd_Box_Picked", "2nd_Box_Empty", "Completed"};
    const std::vector<std::string> events = lessonEvents(player);
    player.expect(events == expected, fmt::format("the events come in order, unlike {}", events));
    player.expect(!tutor().SkipButton->isShown(), "the skip button has gone");
    expectOpenForBusiness(player);
}

// A type of its own, so that playFor catches only a planned break and any other exception passes
// through.
struct Quit {};

/// True if the lessons ended before the time was up.
bool playFor(Player& player, double seconds) {
    // While the game clock has holds, the break waits for a later frame. Once the lessons are done
    // nothing is thrown, so a sitting that overruns after that still counts as ended.
    player.afterFrame = [&player, end = player.secondsPlayed() + seconds] {
        if (player.secondsPlayed() > end && gameClock().holds == 0 && !tutorialDone())
            throw Quit();
    };
    bool ended = true;
    try {
        playFirstLessons(player);
    } catch (const Quit&) {
        ended = false;
    }
    // Left in place, the hook could throw at the next launch, where nothing catches Quit.
    player.afterFrame = {};
    return ended;
}

/// The sittings grow longer while they get no further, so that every lesson is broken off and yet gets done.
void playWithBreaks(Player& player) {
    std::mt19937 chance(player.options().seed);
    int quits = 0;
    auto reached = TutorailMadeBykelm::TutorialStep::None;
    for (double longest = 0;; ++quits) {
        player.launch();
        player.frame();
        // The exchange stores the present step and yields the one before. Stuck at one step, the
        // limit goes 16, 32, 48 seconds; a new step sets it back to 16.
        longest =
            std::exchange(reached, tutor().currentTutorialStep) == tutor().currentTutorialStep ? longest + 16 : 16;
        // The factor runs from 0.3 to 0.999, so a limit of 16 gives a sitting of 4.8 to nearly 16
        // seconds.
        if (playFor(player, longest * (0.3 + double(chance() % 700) / 1000)))
            break;
        player.expect(quits < 60, "the lessons come to an end");
        const bool firstPerson = chance() % 3 == 0;
        player.prepareSave([&] { setSelectedCharacter(firstPerson ? firstPersonCharacter : 0); });
    }
    player.note("quits", quits);
    expectOpenForBusiness(player);
}

const Run tutorial{"tutorial", "From an empty save through the first lessons; even seeds in first person",
                   playTutorial};
const Run resume{"resume", "The first lessons, quitting and coming back all the way through", playWithBreaks};

} // namespace
} // namespace pantry
