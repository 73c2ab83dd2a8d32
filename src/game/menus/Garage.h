#pragma once

#include "engine/core/Object.h"
#include "engine/core/PerRun.h"

#include <array>

namespace pantry {

class MainMenuHandler;
class Text;

/// Where characters are looked at, unlocked and hired. The main menu and the shop each have one; showing its object
/// opens it.
class Garage : public Component {
public:
    static constexpr int characterCount = 3;
    /// The character that a single video unlocks.
    static constexpr int oneVideoCharacter = 1;
    static constexpr float hireSeconds = 7;
    static constexpr std::string_view bought = "Bought";

    static inline Ref<Garage> instance;
    static inline PerRun<int> selectedCharacterIndex{-1};

    bool IsMainMenu = false;
    Ref<MainMenuHandler> mainMenuHandler;
    bool IsTest = false; ///< Developer switch: opening the garage sets the cash to `TestMoney`.
    int TestMoney = 1000;

    // One entry for each character.
    std::vector<Ref<Object>> Characters; ///< The models on show.
    std::vector<Ref<Object>> HL;         ///< Highlights.
    std::vector<Ref<Object>> Lock;
    std::array<std::string, characterCount> Name;
    std::array<int, characterCount> characterPrices{};
    std::array<std::string, characterCount> savedCharacters; ///< `bought`, or empty. Only `BuyCharacter` asks.

    // What is offered for the character on show.
    Ref<Object> Owned, OneTimeWatchBttn, BuyButton, RVUnlock;
    Ref<Text> Price, WatchRewardText, CongratsText;
    int WatchRewardLimit = 10; ///< Videos for an unlock, counted across all characters.

    Ref<Object> Selection, HireCutscene, Panel, CongratsPanel;
    std::vector<Ref<Object>> DeactiveOnEnable;

    int totalAmount = 0;       ///< The whole part of the cash.
    int ActivePlayerIndex = 0; ///< The character on show.

    static bool owns(int index);

    // Looking

    void OnClickPlayer(int index);
    void UpdateCharacterSelectionUI(int index);
    void UpdateUI();
    void init_watch();

    // Unlocking

    bool canAfford(int index) const { return totalAmount >= characterPrices.at(index); }
    void OnclickBuy();
    void DeductFromEarnedCash(float amount);
    void OnClickGetRewardonWatch();
    void GetonWatch();

    // Choosing

    /// Hires the character on show.
    void OnclickOwned();
    void FPS();
    /// Both choose at once, with no cutscene.
    void BuyCharacter(int index);
    void settingCharHere(int index);

    void onCreate() override;
    void onEnable() override;
    void onFrame() override;
    void onDisable() override;

private:
    void pay(int index);
    void unlockCharacterOnShow();
    Routine hire();
};

} // namespace pantry
