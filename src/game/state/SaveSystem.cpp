/*
 * Keeps the cash in the save file and the total earnings in the preferences, each as a float and
 * as whole cents, and offers small read and write helpers for other keys. A change reads the exact
 * sum, adds to it in cents and writes both forms.
 */
#include "game/state/SaveSystem.h"

#include "game/state/Money.h"

namespace pantry {

Cents SaveSystem::cents() {
    const float cash = Integer(CommonValues::cash);
    // The cents count only while they convert to the very float saved. At 20000001 cents the float
    // holds 200000.015625, which alone would round to 20000002; the match keeps the true amount.
    if (saveFile().has(CommonValues::exactCash))
        if (const Cents exact(saveFile().loadLong(CommonValues::exactCash)); exact.dollars() == cash)
            return exact;
    return Cents::of(cash);
}

// Both keys must change together: were the cents written alone, cents() would see a mismatch and
// go back to the old float.
void SaveSystem::setCents(Cents cash) {
    saveFile().saveFloat(CommonValues::cash, cash.dollars());
    saveFile().saveLong(CommonValues::exactCash, cash.whole());
}

Cents SaveSystem::changeCash(Cents amount) {
    const Cents sum = cents() + amount;
    setCents(sum);
    return sum;
}

Cents SaveSystem::earned() {
    const float earned = prefs().getFloat(CommonValues::earned);
    if (prefs().has(CommonValues::exactEarned))
        if (const Cents exact(prefs().getLong(CommonValues::exactEarned)); exact.dollars() == earned)
            return exact;
    return Cents::of(earned);
}

void SaveSystem::addEarned(Cents amount) {
    const Cents sum = earned() + amount;
    prefs().setFloat(CommonValues::earned, sum.dollars());
    prefs().setLong(CommonValues::exactEarned, sum.whole());
}

float SaveSystem::Integer(std::string_view key) {
    const float value = saveFile().loadFloat(key, startingCash);
    if (!saveFile().has(key))
        saveFile().saveFloat(key, value);
    return value;
}

void SaveSystem::Integer(std::string_view key, float amount) {
    saveFile().saveFloat(key, amount);
}

int SaveSystem::UpdateInteger(std::string_view key) {
    const int value = saveFile().loadInt(key);
    if (!saveFile().has(key))
        saveFile().saveInt(key, value);
    return value;
}

// There is no floor: taking 5 from a saved 3 leaves -2.
void SaveSystem::UpdateInteger(std::string_view key, int amount, bool isIncrement) {
    saveFile().saveInt(key, saveFile().loadInt(key) + (isIncrement ? amount : -amount));
}

std::optional<std::string> SaveSystem::UpdateString(std::string_view key, std::string_view value) {
    // An empty value therefore cannot be saved here. The fallback name is returned without being
    // written.
    if (value.empty())
        return saveFile().loadString(key, "User123");
    saveFile().saveString(key, value);
    return std::nullopt;
}

void SaveSystem::ResetData() {
    saveFile().erase();
}

} // namespace pantry
