#pragma once

#include "engine/core/Object.h"

namespace pantry {

class Image;
class Text;
class TextField;

/// Runs the main menu: the shop's standing, the player's profile, the bonus video, the links and the way into the shop.
class MainMenuHandler : public Component {
public:
    static inline Ref<MainMenuHandler> instance;
    static constexpr float videoReward = 5;

    Ref<TextField> InputField;
    Ref<Object> Loading;
    Ref<Object> MainMEnu;
    Ref<Object> Genderr;
    Ref<Object> name;
    Ref<Image> img_ShopLevelBar;
    Ref<Text> txt_shopLevel;
    Ref<Text> txt_currentCash;

    // The profile

    void NextName();
    /// Anything but 0 is male.
    void Gender(int choice);
    /// Back to the menu's own panel.
    void OnPressSaveGender();

    // Cash

    void UpdateCash(float amount);
    void GetReward();
    void UpdateAmmount() { UpdateCash(videoReward); }

    // The way into the shop

    void StartBtn();
    /// Goes there after six seconds of the loading panel.
    void SaveAll();
    void LoadingOFF() { Loading->hide(); }
    /// Empties the hands of a player who left the shop carrying something.
    void GameplaytoMainMenu();

    // Links

    void Opelinks(const std::string& url);
    void RATEUS();
    void moreGames();
    void Privicy();

    void onCreate() override;
    void onFirstFrame() override;

private:
    void showLevel() const;
    Routine loadAfterDelay();
};

} // namespace pantry
