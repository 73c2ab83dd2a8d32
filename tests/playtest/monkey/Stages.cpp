#include "playtest/monkey/Stages.h"

#include "content/tuning/Progress.h"
#include "game/state/SaveSystem.h"
#include "game/tutorial/TutorailMadeBykelm.h"
#include "playtest/Shopkeeping.h"

#include <nlohmann/json.hpp>

namespace pantry {
namespace {

using enum ShopItem;
using Step = TutorailMadeBykelm::TutorialStep;

/// A save without a task list starts again from level 1.
void saveLevel(int level) {
    Json tasks;
    for (const ShopLevel& task : tuning::tasks())
        tasks.push_back({{"TaskName", task.TaskName}, {"isActive", task.isActive}, {"Task", task.Task}, {"Values", 0},
                         {"RequiredValues", task.RequiredValues}, {"Incremental", task.Incremental}});
    saveFile().saveJson(CommonValues::Level, tasks);
    prefs().setInt("shopLevel", level);
    prefs().setInt("1st", 1);
    prefs().setInt("First_Open", 1);
}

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

void saveEveOfLevel(int level) {
    saveGoingConcern(level - 1, 350);
    prefs().setFloat("CurrentLevelPoint", float(2 * (level - 1) + 3));
}

void saveEverything() {
    saveGoingConcern(16, 2500);
    saveFile().saveInt(CommonValues::License, 3);
    for (const char* owned : {"Warehouse_Actived", "Shelf", "Shelf Rack", "1Unlocked", "2Unlocked"})
        prefs().setInt(owned, 1);
    saveStockedShelf("Shelf_Fruit", {Apple, Melon, Pumpkin});
    saveStockedShelf("Shelf_BoughtShelf", {Bleach, Honey});
}

constexpr Stage all[] = {
    {"the first launch", [] {}},
    {"a shop with everything", saveEverything},
    {"the price lesson", [] { saveLesson(Step::ResumeTutorialFromSetPrice); }},
    {"a young shop", [] { saveGoingConcern(2, 105); }},
    {"the eve of deliveries", [] { saveEveOfLevel(10); }},
    {"the counter lesson", [] { saveLesson(Step::ResumeTutoralFromGotoCashCounter); }},
    {"the eve of the warehouse", [] { saveEveOfLevel(15); }},
    {"a late evening, in first person", [] {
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
