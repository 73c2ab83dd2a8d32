/*
 * Plays one tutorial lesson or developer opening after another, each from a save written for it,
 * and checks what it leaves on the screen and in the event journal. The scenarios start through
 * begin(), directly or by way of reachLevel(). It wipes the save and the journal before launching,
 * so no scenario depends on the one before. Helpers such as followPointers() and
 * playFirstLessons() then act as the player, and the checks compare the lesson events reported
 * since the wipe.
 */
#include "engine/animation/Timeline.h"
#include "engine/ui/Button.h"
#include "game/customers/CustomerSpawner.h"
#include "game/delivery/DliveryController.h"
#include "game/delivery/VehicleEnterExit.h"
#include "game/hud/GameplayUI.h"
#include "game/shop/OnScreenView.h"
#include "game/state/GameManager.h"
#include "game/state/SaveSystem.h"
#include "game/tutorial/TutorailMadeBykelm.h"
#include "playtest/Learning.h"
#include "playtest/Run.h"
#include "playtest/Saves.h"
#include "playtest/Trading.h"

namespace pantry {
namespace {

using Opening = Developer::Opening;

/// Starts over with a save that holds nothing but what `prepare` writes.
void begin(Player& player, std::string story, Opening opening, const std::function<void()>& prepare = [] {}) {
    player.step(std::move(story));
    player.prepareSave([&] {
        // The wiping comes before prepare(), which would otherwise lose what it writes: two
        // callers set TutorialStep in tutorial_data, one of the files erased here.
        prefs().clear();
        for (const char* file : {"tutorial_data", "CarryItemsData"})
            saveFile(file).erase();
        saveFile().erase();
        // An even seed plays the story as the first-person character, and an odd one keeps
        // whatever a cleared save selects.
        if (player.options().seed % 2 == 0)
            setSelectedCharacter(firstPersonCharacter);
        prepare();
    });
    // The journal goes before the launch, so that the events read afterwards belong to this story
    // alone. Otherwise a check for exactly one report would count those of earlier stories too.
    std::filesystem::remove(player.launchOptions.paths.state / Online::eventsFile);
    player.launchOptions.opening = opening;
    player.launch();
}

long timesReported(const Player& player, std::string_view event) {
    return std::ranges::count(lessonEvents(player), event);
}

/// Serves the shopper who makes up a level, and claims it.
void reachLevel(Player& player, std::string story, int level) {
    begin(player, std::move(story), Opening::Usual, [] {
        saveTutorialDone();
        saveStockedShelf("Shelf_Pantry", {ShopItem::Flour, ShopItem::Flour, ShopItem::Cookies});
        saveStockedShelf("Shelf_Fridge", {ShopItem::Drink, ShopItem::Drink, ShopItem::Drink});
    });
    // begin() has already launched once with the stocked shelves; this writes the eve of the level
    // and launches again. The journal is not wiped in between, so a lesson event from either
    // launch counts in the callers' checks.
    player.prepareSave([level] { saveEveOfLevel(level); });
    player.launch();
    setShopOpen(player, true);
    enterStation(player, counterStation());
    serveShopper(player);
    claimLevel(player);
}

void skipCounter(Player& player) {
    begin(player, "skip the counter lesson", Opening::Usual, [] {
        saveFile("tutorial_data").saveInt("TutorialStep", 7);
        saveStockedShelf("Shelf_Pantry", {ShopItem::Flour});
    });
    followPointers(player, "the skip button", [&] { return player.canTap("SkipCounter"); });
    // Seed 4 waits 12 % 14 = 12 seconds, and seed 5 waits 15 % 14 = 1. As 3 and 14 share no
    // factor, fourteen seeds in a row reach each whole second from 0 to 13.
    player.wait(float(player.options().seed * 3 % 14)); // At any of the lesson's waits.
    player.tap("SkipCounter");
    player.waitUntil("the skip's reward", [] { return !tutor().SkipButton->isShown(); });
    // The save put flour on the shelf, so an empty stock shows that the skip took it away.
    player.expect(!isAnyoneQueueing() && unitsInStock() == 0, "the shop is cleared");
    playFirstLessons(player);

    player.step("serve at the counter that was skipped");
    enterStation(player, counterStation());
    serveShopper(player);
}

void finishDelivery(Player& player) {
    reachLevel(player, "the delivery lesson", 10);
    playDeliveryLesson(player, {.shots = "delivery"});
    // Exactly one report is asked for, so a lesson that started over or ended twice fails here
    // too.
    for (const char* event : {"Delivery_accept", "Crate_picked", "Delivery_success", "Completed"})
        player.expect(timesReported(player, event) == 1, fmt::format("\"{}\" is reported once", event));
    player.expect(tutorialDone() && player.sees("TaskBar") && tutor().DeclineBtn->isShown(), "all is as usual again");
}

void cancelDelivery(Player& player) {
    reachLevel(player, "cancel the delivery lesson", 10);
    player.tap("DeliveryNews/Great!");
    acceptCall(player);
    player.waitUntil("the queue to be served", [] { return deliveries().Cancelbtton->isShown(); }, 90);
    followPointers(player, "the crate", [] { return tutor().PickProductArrow->isShown(); });
    player.tap("CancelOrder", 60);
    player.waitUntil("the lesson's end", [] { return !tutor().isShown(); });
    player.wait(1);
    player.expect(tutorialDone() && player.sees("TaskBar"), "all is as usual again");

    player.step("deliver a later order in peace");
    workUntilAnOrderIsTaken(player);
    deliverOrder(player);
    player.wait(8);
    // A whole later order has been taken and delivered by now, so any lesson event after the
    // cancellation would mean that the lesson had come back.
    player.expect(lessonEvents(player).back() == "Delivery_cancel", "the cancelled lesson stays over");
}

void learnWarehouse(Player& player) {
    reachLevel(player, "the warehouse lesson", 15);
    playWarehouseLesson(player, {.shots = "warehouse"});
    player.shot("warehouse-store");
    leaveStation(player);
    // Comparing the whole list, not just looking for one event, also catches another lesson that
    // starts beside this one.
    player.expect(lessonEvents(player) == std::vector<std::string>{"at_Warehouse"}, "no other lesson ran");
    player.expect(player.sees("TaskBar") && lessonWords().empty(),
                  "the task bar is there, and the lesson's words gone");
}

void watchIntro(Player& player) {
    begin(player, "watch the intro", Opening::IntroCutscene);
    for (const float time : {2.0f, 6.0f, 9.0f, 12.0f, 15.0f, 19.0f}) {
        // The moments are read off the director's own time, so the time a shot takes does not add
        // up from one to the next. They must ascend, as a moment already past is met at once.
        player.waitUntil("the flight", [time] { return tutor().Director->time() > time; });
        player.shot("intro");
    }
    followPointers(player, "the first box", [] { return tutor().ProductCrate->isShown(); }, {.shots = "ride"});
    player.expect(timesReported(player, "shop_Reached") == 1, "the shop was reached by bicycle");
}

void skipIntro(Player& player) {
    begin(player, "skip the intro", Opening::IntroCutscene);
    player.wait(2);
    player.tap("SkipIntro");
    followPointers(player, "the first box", [] { return tutor().ProductCrate->isShown(); });
    // The list lacks shop_Reached, which watchIntro() expects once from the ride.
    player.expect(lessonEvents(player) == std::vector<std::string>{"Started", "skip_pressed", "Intro_Complete"},
                  "the ride was left out");
}

void beginWithRide(Player& player) {
    begin(player, "begin with the ride", Opening::RideToShop);
    followPointers(player, "the shop", [&] { return player.sees("FollowObj_Panel"); });
}

void orderAtWarehouse(Player& player) {
    begin(player, "the other platform's order lesson", Opening::OtherPlatform,
          [] { saveFile("tutorial_data").saveInt("TutorialStep", 8); });
    playFirstLessons(player, {.shots = "other"});
    // The price is judged by the cash left over: a dearer box would leave 1.50 or less.
    player.expect(SaveSystem::Cash() > 1.5f, "the box came at the warehouse's price");
}

void playLegacy(Player& player) {
    begin(player, "the legacy tutorial", Opening::LegacyTutorial);
    claimLevelsAsTheyCome(player);
    player.tap("SkipIntro");
    followPointers(player, "the parcel", [&] { return player.reads("PickUp Parcel"); }, {.shots = "legacy"});
    fetchBox(player); // It has only words for this.
    unpackBox(player);
    player.tap(hud().btn_Throw);
    followPointers(player, "its end", [] { return !GameManager::Instance->TutorialObj->isShown(); },
                   {.shots = "legacy"});
    player.expect(tutorialDone() && player.sees("TaskBar"), "the game goes on as usual");
}

// Layout.cpp plays this run under the name "lessons", so the two names must match, and a scenario
// dropped here can leave that run with a panel never opened. The list holds function pointers of
// one type, so a new scenario must also return void and take a Player&.
const Run lessons{"lessons", "The counter skip, the later lessons, and the developer's openings", [](Player& player) {
                      for (const auto play : {skipCounter, finishDelivery, cancelDelivery, learnWarehouse, watchIntro,
                                              skipIntro, beginWithRide, orderAtWarehouse, playLegacy})
                          play(player);
                  }};

} // namespace
} // namespace pantry
