/*
 * Writes preferences and save entries directly, so that a run can start from a chosen state
 * without playing up to it.
 */
#include "playtest/Saves.h"

#include "content/tuning/Catalogue.h"
#include "content/tuning/Progress.h"
#include "game/state/SaveSystem.h"

#include <nlohmann/json.hpp>

namespace pantry {

void saveTutorialDone() {
    prefs().setInt(CommonValues::Tutorial, 1);
    prefs().setInt("FirstOrder", 1);
    saveFile("tutorial_data").saveInt("TutorialStep", 10);
}

void saveLevel(int level) {
    saveFile().saveJson(CommonValues::Level, tuning::tasks()); // Without them a save starts again from level 1.
    prefs().setInt("shopLevel", level);
    prefs().setInt("1st", 1);
    prefs().setInt("First_Open", 1);
}

// Level 4, for example, is saved as level 3 with 2 * 3 + 3 = 9 points.
void saveEveOfLevel(int level) {
    saveLevel(level - 1);
    prefs().setFloat("CurrentLevelPoint", float(2 * (level - 1) + 3));
}

// Three rows are written whatever is given: a missing one is saved as `None` with each slot marked
// empty, and a fourth kind is ignored.
void saveStockedShelf(std::string_view id, const std::vector<ShopItem>& rows) {
    Json saved;
    for (std::size_t row = 0; row < 3; ++row) {
        const int kind = int(row < rows.size() ? rows[row] : ShopItem::None);
        saved[row]["shopItem"] = kind;
        for (int slot = 0; slot < tuning::unitsPerBox; ++slot)
            saved[row]["itemPlaces"][slot] = {
                {"position", slot}, {"shopItem", kind}, {"price", 0}, {"isEmpty", row >= rows.size()}};
    }
    saveFile().saveJson(id, saved);
}

} // namespace pantry
