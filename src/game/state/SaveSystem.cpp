#include "game/state/SaveSystem.h"

#include "game/state/Money.h"

namespace pantry {

float SaveSystem::changeCash(float amount) {
    const float sum = (Cents::of(Cash()) + Cents::of(amount)).dollars();
    Cash(sum);
    return sum;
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

void SaveSystem::UpdateInteger(std::string_view key, int amount, bool isIncrement) {
    saveFile().saveInt(key, saveFile().loadInt(key) + (isIncrement ? amount : -amount));
}

std::optional<std::string> SaveSystem::UpdateString(std::string_view key, std::string_view value) {
    if (value.empty())
        return saveFile().loadString(key, "User123");
    saveFile().saveString(key, value);
    return std::nullopt;
}

void SaveSystem::ResetData() {
    saveFile().erase();
}

} // namespace pantry
