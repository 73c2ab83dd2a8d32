#pragma once

#include "engine/storage/Prefs.h"
#include "engine/storage/SaveFile.h"
#include "game/state/Money.h"

#include <optional>

namespace pantry {

/// The names of the central saved values.
struct CommonValues {
    static constexpr std::string_view cash = "Cash";
    /// The cash in whole cents, beside "Cash", whose float keeps every cent only up to $131,072.
    static constexpr std::string_view exactCash = "CashCents";
    /// What the shop has taken in all, a preference, and the same in whole cents beside it.
    static constexpr std::string_view earned = "EarnMoney";
    static constexpr std::string_view exactEarned = "EarnMoneyCents";
    static constexpr std::string_view Level = "Level";
    static constexpr std::string_view License = "License";
    static constexpr std::string_view Tutorial = "Tutorial";
};

/// Shorthand over the default save file. With a value each writes, and without one it reads.
struct SaveSystem {
    static constexpr float startingCash = 10;

    static float Cash() { return cents().dollars(); }
    static void Cash(float value) { setCents(Cents::of(value)); }
    /// The cash to the cent. A save without the exact amount, or one whose "Cash" has changed since it was written
    /// (by an older version of the game), gives the float's.
    static Cents cents();
    /// Writes both keys.
    static void setCents(Cents cash);
    /// Adds to the cash and returns the new sum. It is kept to whole cents, so that what the player reads is what
    /// the player can spend.
    static float changeCash(float amount) { return changeCash(Cents::of(amount)).dollars(); }
    static Cents changeCash(Cents amount);

    /// What the shop has taken in all, to the cent, read as the cash is.
    static Cents earned();
    /// Adds to it, and writes both keys.
    static void addEarned(Cents amount);

    /// A missing key is first written as `startingCash`.
    static float Integer(std::string_view key);
    static void Integer(std::string_view key, float amount);

    /// A missing key is first written as 0.
    static int UpdateInteger(std::string_view key);
    static void UpdateInteger(std::string_view key, int amount, bool isIncrement = true);

    /// An empty value reads.
    static std::optional<std::string> UpdateString(std::string_view key, std::string_view value = {});

    static void ResetData();
};

/// False during the first-play lessons, and again during the delivery lesson.
inline bool tutorialDone() {
    return prefs().getInt(CommonValues::Tutorial) != 0;
}

/// The value of `selectedCharacter` that stands for playing in first person.
inline constexpr int firstPersonCharacter = 3;

inline int selectedCharacter() {
    return prefs().getInt("selectedCharacter");
}

inline void setSelectedCharacter(int index) {
    prefs().setInt("selectedCharacter", index);
}

inline void addToPref(std::string_view key, int amount) {
    prefs().setInt(key, prefs().getInt(key) + amount);
}

inline void addToPref(std::string_view key, float amount) {
    prefs().setFloat(key, prefs().getFloat(key) + amount);
}

} // namespace pantry
