/*
 * Rotates the shop through three tasks, one of them active, and applies the licences that open
 * product cards. A progress report enters through GameLevel, which feeds the saved counters, adds
 * to the active task if the name fits, passes the turn on once the goal is met, and saves the
 * list. showTask derives CurrentTask from the isActive flags, so it must run before that index is
 * used.
 */
#include "game/state/GameManager.h"

#include "engine/core/NumberText.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/hud/GameplayUI.h"
#include "game/state/LevelUpgradeHandler.h"
#include "game/state/Money.h"
#include "game/state/SaveSystem.h"

#include <nlohmann/json.hpp>

namespace pantry {
namespace {

constexpr int taskCount = 3;

std::vector<ShopLevel> readTasks(const Json& saved) {
    std::vector<ShopLevel> tasks;
    for (const Json& task : saved)
        tasks.push_back(task.get<ShopLevel>());
    // A throw here comes before ActiveTaskList assigns the result, so the list in memory stays as
    // it was.
    if (tasks.size() != taskCount || std::ranges::count(tasks, true, &ShopLevel::isActive) != 1)
        throw std::out_of_range("there must be three tasks, one of them active");
    return tasks;
}

// Totals, not additions: tier 2 opens the first nine cards, the three of tier 1 among them.
int cardsUnlockedBy(int tier) {
    return tier == 1 ? 3 : tier == 2 ? 9 : tier == 3 ? 15 : 0;
}

void unlock(const Object& card) {
    if (!card.children().empty() && card.children().back()->name == "Locked")
        card.children().back()->hide();
}

} // namespace

void GameManager::saveTasks() const {
    saveFile().saveJson(CommonValues::Level, shopLevel);
}

void GameManager::ActiveTaskList() {
    saveFile().loadJson(CommonValues::Level, [this](const Json& saved) { shopLevel = readTasks(saved); });
}

// A damaged task list falls back on the authored one, and only a missing one means a new shop.
void GameManager::restoreTasks() {
    if (saveFile().has(CommonValues::Level)) {
        ActiveTaskList();
    } else {
        CurrentLevel = 1;
        logInfo("shop level not found");
        prefs().setInt("shopLevel", 1);
    }
    GameLevel();
}

// Without an amount this just shows and saves the active task. A report for a task whose turn has
// not come still reaches the counters in GameStates, but not the task.
void GameManager::GameLevel(const std::string& TaskName, std::optional<float> indexer) {
    if (indexer)
        GameStates(TaskName, *indexer);
    showTask();

    ShopLevel& task = shopLevel.at(CurrentTask);
    if (indexer && task.TaskName == TaskName) {
        // Summed in cents so that float drift cannot hold a task just short of its goal: 19.99 and
        // 5.01 make 1999 + 501 = 2500, exactly 25.
        task.Values = (Cents::of(task.Values) + Cents::of(*indexer)).dollars();
        txt_shopLevelreq->text = toFixed(task.Values) + "/" + toText(task.RequiredValues);
        if (task.Values >= task.RequiredValues)
            completeTask();
    }
    saveTasks();
}

void GameManager::showTask() {
    // With no active task the index equals the list's size, and at() below throws.
    CurrentTask = int(std::ranges::find_if(shopLevel, &ShopLevel::isActive) - shopLevel.begin());
    const ShopLevel& task = shopLevel.at(CurrentTask);
    txt_shopTask->text = task.Task;
    txt_shopLevelreq->text = toText(task.Values) + "/" + toText(task.RequiredValues);
}

void GameManager::completeTask() {
    // From 0, four tasks give 0.88 and the fifth 1.10, which raises the level; the 0.10 left over
    // is dropped.
    CurrentLevelPoint += 0.22f;
    if (CurrentLevelPoint >= 1) {
        CurrentLevelPoint = 0;
        ++CurrentLevel;
    }
    ShopLevel& done = shopLevel.at(CurrentTask);
    done.isActive = false;
    // Any surplus is lost: a task at 12 of 10 with an Incremental of 5 comes back as 0 of 15.
    done.Values = 0;
    done.RequiredValues += done.Incremental;
    // Wraps round, so index 2 hands over to 0. The flags must be settled before showTask looks for
    // the active one.
    shopLevel.at((CurrentTask + 1) % taskCount).isActive = true;
    showTask();
}

void GameManager::GameStates(const std::string& taskName, float ammount) {
    if (taskName == "CustomerDeal" || taskName == "Delivery")
        addToPref(taskName, 1);
    else if (taskName == CommonValues::earned) // Kept to whole cents, however many gains it adds up.
        SaveSystem::addEarned(Cents::of(ammount));
}

int GameManager::licenceTier() {
    return saveFile().loadInt(CommonValues::License, 1);
}

void GameManager::ShopLicense() {
    const int tier = licenceTier();
    for (int owned = 0; owned < tier; ++owned) {
        btn_Lisense.at(owned)->interactable = false;
        text_LisensePrice.at(owned)->text = "0.0 $";
    }
    // The first play teaches with one card; a later lesson leaves every licence the shop owns in force.
    const bool firstPlay = !tutorialDone() && prefs().getInt("shopLevel") < LevelUpgradeHandler::deliveryLevel();
    const int cards = firstPlay ? 1 : cardsUnlockedBy(tier);
    for (int i = 0; i < cards; ++i)
        unlock(*UnlockProduct.at(i));
}

void GameManager::BuyLicense(int index) {
    // Index 1 costs 100 and saves tier 2; ShopLicense then disables buttons 0 and 1 and opens
    // cards by the new tier.
    const auto price = float(index * 100);
    if (SaveSystem::Cash() < price)
        return;
    hud().DeductFromEarnedCash(price);
    saveFile().saveInt(CommonValues::License, index + 1);
    ShopLicense();
}

} // namespace pantry
