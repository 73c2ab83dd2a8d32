#include "game/state/SavedKeys.h"

#include "engine/storage/SaveFile.h"
#include "engine/storage/Storage.h"

namespace pantry {

namespace {

// The limits lie far beyond any real game: they only keep nonsense out of the rules.
constexpr double mostMoney = 1e9;
constexpr double largestCount = 1e6;
constexpr double mostParcels = 500; ///< Of one product. Each is a body in the scene.
/// Points earned and still to fill the bar: a delivery brings 3, and a few may overlap.
constexpr double mostOwedPoints = 100;
/// "UnlockPending" holds 0, or the level whose news is still to be read: the delivery or the warehouse level.
constexpr double highestLevel = 10000;
/// The steps that the lessons save. An earlier one would play the intro, which wipes the save.
constexpr double firstTutorialStep = 2, lastTutorialStep = 11;

constexpr KeyRule flag(std::string_view key) {
    return {key, SavedType::Int, 0, 1};
}

constexpr KeyRule whole(std::string_view key, double lowest = 0, double highest = largestCount) {
    return {key, SavedType::Int, lowest, highest};
}

constexpr KeyRule amount(std::string_view key, double lowest = 0, double highest = mostMoney) {
    return {key, SavedType::Float, lowest, highest};
}

/// An amount saved exactly, in whole cents.
constexpr KeyRule cents(std::string_view key, double lowest = 0, double highest = mostMoney) {
    return {key, SavedType::Long, lowest * 100, highest * 100};
}

constexpr KeyRule parcels(std::string_view key) {
    return whole(key, 0, mostParcels);
}

constexpr KeyRule text(std::string_view key) {
    return {key, SavedType::Text};
}

constexpr KeyRule record(std::string_view key) {
    return {key, SavedType::Record};
}

// clang-format off
constexpr KeyRule preferences[] = {
    // Things that happen once
    flag("1st"), flag("Tutorial"), flag("marketItems"), flag("StartingCutscene"), flag("First_Open"),
    flag("FirstOrder"), flag("Warehouse_Actived"),

    // Progress
    amount("Energy"), whole("shopLevel"), amount("CurrentLevelPoint", 0, largestCount),
    amount("PendingLevelPoint", 0, mostOwedPoints), whole("UnlockPending", 0, highestLevel),
    whole("RewardDoubled", 0, highestLevel),
    whole("CustomerDeal"), whole("Delivery"), amount("EarnMoney"), cents("EarnMoneyCents"),

    // The day
    whole("DAY"), whole("SATISFIED_CUSTOMER"), amount("INCOME"), amount("OTHER_INCOME"), whole("CounterCustomer", 0, 100),

    // Bought and not yet picked up; furniture stays
    parcels("Flour"), parcels("Cookies"), parcels("Drink"), parcels("Apple"), parcels("Chips"),
    parcels("PopCandy"), parcels("Juice"), parcels("Lemon"), parcels("Honey"), parcels("Melon"),
    parcels("Shampoo"), parcels("Tomato"), parcels("Pumpkin"), parcels("Bleach"), parcels("WheatBag"),
    parcels("Shelf"), parcels("Shelf Rack"),

    // Characters
    whole("selectedCharacter", 0, 3), flag("0Unlocked"), flag("1Unlocked"), flag("2Unlocked"), flag("3Unlocked"),
    whole("Total_Reward_Watch"), text("Character*"),

    // Settings
    amount("TPS_Cam_Speed", 0, 1000), amount("FPS_Cam_Speed", 0, 10000), amount("MouseSensivity", 0.01, 100),
    flag("VibrataionPref"), flag("StatisticsAllowed"), text("RewardedAdPlacement"),
};
// clang-format on

} // namespace

std::span<const KeyRule> preferenceKeys() {
    return preferences;
}

std::span<const SavedFileKeys> saveFileKeys() {
    static const SavedFileKeys files[] = {
        // Rounding can leave the cash a hair below zero. Each shelf saves under its ID, which begins with "Shelf_".
        // "LooseBoxes" are the boxes picked up and not binned, "UnitsAway" the units in unsaved baskets and the crate.
        {SaveFile::defaultName,
         {amount("Cash", -1), cents("CashCents", -1), whole("License", 1, 3), record("Level"), record("ProductList"),
          record("Shelf_*"), record("LooseBoxes"), record("UnitsAway")}},
        {"tutorial_data", {whole("TutorialStep", firstTutorialStep, lastTutorialStep)}},
        {"CarryItemsData", {record("Customer_*")}},
    };
    return files;
}

void checkSavedKeys() {
    storage().checkPrefs(preferenceKeys());
    for (const auto& [file, rules] : saveFileKeys())
        storage().checkFile(file, rules);
}

} // namespace pantry
