/*
 * Lists named starting points, each with a function that writes its save only when called, so
 * building the list saves nothing. The helpers build on one another: a going concern is the base,
 * and the eve of a level and the full shop add to it or overwrite parts of it. Lessons are written
 * apart, without marking the tutorial done.
 */
#include "playtest/monkey/Stages.h"

#include "game/state/SaveSystem.h"
#include "game/tutorial/TutorailMadeBykelm.h"
#include "playtest/Saves.h"

namespace pantry {
namespace {

using enum ShopItem;
using Step = TutorailMadeBykelm::TutorialStep;

void saveLesson(Step step) {
    saveLevel(1);
    saveStockedShelf("Shelf_Pantry", {Flour});
    saveFile("tutorial_data").saveInt("TutorialStep", int(step));
}

/// Stocked, with a few boxes on the pavement.
void saveGoingConcern(int level, float cash) {
    saveTutorialDone();
    saveLevel(level);
    SaveSystem::Cash(cash);
    saveStockedShelf("Shelf_Pantry", {Flour, Cookies});
    saveStockedShelf("Shelf_Fridge", {Drink});
    prefs().setInt("Flour", 2);
    prefs().setInt("Drink", 1);
}

// For level 10 this saves a shop at level 9 with 350 in cash; saveEveOfLevel(10) comes second, so
// whatever it writes stands.
void saveConcernOnEveOf(int level) {
    saveGoingConcern(level - 1, 350);
    saveEveOfLevel(level);
}

void saveEverything() {
    saveGoingConcern(16, 2500);
    saveFile().saveInt(CommonValues::License, 3);
    for (const char* owned : {"Warehouse_Actived", "Shelf", "Shelf Rack", "1Unlocked", "2Unlocked"})
        prefs().setInt(owned, 1);
    saveStockedShelf("Shelf_Fruit", {Apple, Melon, Pumpkin});
    saveStockedShelf("Shelf_BoughtShelf", {Bleach, Honey});
}

// No lambda captures anything, so each converts to a plain function pointer. The array has static
// storage, so the span from stages() stays valid.
constexpr Stage all[] = {
    {"the first launch", [] {}},
    {"a shop with everything", saveEverything},
    {"the price lesson", [] { saveLesson(Step::ResumeTutorialFromSetPrice); }},
    {"a young shop", [] { saveGoingConcern(2, 105); }},
    {"the eve of deliveries", [] { saveConcernOnEveOf(10); }},
    {"the counter lesson", [] { saveLesson(Step::ResumeTutoralFromGotoCashCounter); }},
    {"the eve of the warehouse", [] { saveConcernOnEveOf(15); }},
    {"a late evening, in first person",
     [] {
         saveGoingConcern(11, 200);
         prefs().setInt("SATISFIED_CUSTOMER", 10);
         setSelectedCharacter(firstPersonCharacter);
     }},
};

} // namespace

std::span<const Stage> stages() {
    return all;
}

} // namespace pantry
