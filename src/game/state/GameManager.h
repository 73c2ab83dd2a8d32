#pragma once

#include "engine/core/Object.h"
#include "engine/core/PerRun.h"
#include "engine/core/Tween.h"
#include "engine/render/Atmosphere.h"
#include "game/state/ShopItem.h"
#include "game/state/ShopLevel.h"

#include <optional>

namespace pantry {

class BoxHandler;
class Customer;
class Button;
class Image;
class ItemSheft;
class MarketProducts;
class Rig;
class Text;
class Timeline;

/// The hub of the gameplay scene: restores the save, holds what everyone needs, paces the ads, brings the parcels,
/// keeps the tasks and licences, and turns day to night. Its source is split the same way.
class GameManager : public Component {
public:
    static inline Ref<GameManager> Instance;
    /// An occasion for an ad. Every sixth shows one.
    static inline Event<> AdsFunction;
    /// Progress on a task, by its name.
    static inline Event<const std::string&, std::optional<float>> _shopLevel;
    /// The day look is showing.
    static inline PerRun<bool> Day{false};

    Ref<MarketProducts> marketItems;
    Ref<Object> ShopCounter;
    Ref<Object> Warehouse;
    Ref<Object> WarehouseActivePanel;
    Ref<Object> TutorialObj;
    Ref<Object> MainCanvas;
    Ref<Object> ShowAdsCanv;
    Ref<Image> RaycastDot;
    Ref<Text> PopmsgTXt;
    Ref<Text> CashPoop;
    Ref<ItemSheft> itemSheft;

    // Developer switches.
    bool IsTest = false;
    int TestCharacter = 0;
    bool SkipCutScene = false;

    /// White offers nothing, green an action, and red refuses.
    void setCrosshair(Color color) const;
    Routine CashPop(float amount);
    /// An interstitial once the player is free for one: a lesson's end is not their last tap.
    void showInterstitialWhenFree();
    /// Offer a video for 10 energy, or for 10 cash.
    void GetRewardEnergy();
    void GetReward();

    // Characters: one entry for each value of `selectedCharacter()`.

    std::vector<Ref<Object>> Characters;
    std::vector<Ref<Object>> Cameras;
    std::vector<Ref<Rig>> Rigs;
    std::vector<Ref<Object>> itemHolder;
    Ref<Object> MainCharacter;
    Ref<Rig> characterRig;

    void SelectCharacter();
    void OffAllCharacter();
    /// Those of the selected character.
    Object& character() const;
    Object& holdPoint() const;
    void setCarryPose(bool carrying) const;

    // Parcels

    /// The boxes, in the order of `ItemsThatSaveInPP`.
    std::vector<Template> Products;
    static constexpr std::array<std::string_view, 17> ItemsThatSaveInPP{
        "Flour", "Cookies", "Drink",  "Apple",   "Chips",  "PopCandy", "Juice", "Lemon",     "Honey",
        "Melon", "Shampoo", "Tomato", "Pumpkin", "Bleach", "WheatBag", "Shelf", "Shelf Rack"};
    Ref<Object> ShipPos;                 ///< Where the truck unloads.
    std::vector<Ref<Object>> dliveryPOs; ///< Where a parcel may come to rest.
    float Speed = 5;                     ///< Metres a second, between the two.
    Ref<Object> LastParcel;
    /// The extra shelf and the shelf rack, and their buttons in the store.
    std::vector<Ref<Object>> Furniture;
    std::vector<Ref<Button>> btn_Furniture;
    Ref<Object> ShipingByTruck;
    Ref<Text> countdownText;

    /// Sends one box to the pavement, or puts up a piece of furniture.
    void SpawnProduct(std::string_view productName);
    /// Counts a parcel as paid for, and as picked up.
    void SaveParcel(std::string_view Id);
    void DeleteLoadParcel(std::string_view Id);
    void LoadSavedProducts();
    void ActiveShalf();
    int GetProductIndex(std::string_view productName) const;
    /// The number of the drop point that the next parcel slides to.
    std::size_t dropPoint();

    // Stock that no parcel counter holds any more: boxes that have been picked up, and units that have left the
    // shelves for a basket or the delivery crate. Both are saved as they change, and come back at the next start.

    /// Keeps a box that has just stopped counting among the parcels owed, until it is binned or emptied.
    void keepBox(BoxHandler& box);
    /// A kept box has been emptied a little, moved or binned. Saves the boxes again.
    void boxesChanged() { saveBoxes(); }
    /// A shopper has taken a unit off a shelf, into a basket that is not yet saved with the queue.
    void basketFilled(Customer& shopper);
    /// Units have left the shelves for somewhere unsaved, or have reached somewhere saved. Saves them again.
    void unitsAwayChanged() const;
    /// Puts units back on the shelves, and those that no shelf has room for in boxes of their own.
    void putBack(const std::vector<ShopItem>& units);

    // Tasks and licences

    std::vector<ShopLevel> shopLevel;
    int CurrentTask = 0;
    int CurrentLevel = 0;
    float CurrentLevelPoint = 0;
    Ref<Text> txt_shopTask;
    Ref<Text> txt_shopLevelreq;
    /// The store's product cards in the order they unlock. One is locked while its last child, "Locked", is shown.
    std::vector<Ref<Object>> UnlockProduct;
    std::vector<Ref<Button>> btn_Lisense;
    std::vector<Ref<Text>> text_LisensePrice;

    /// With no arguments, only shows and saves the tasks.
    void GameLevel(const std::string& TaskName = {}, std::optional<float> indexer = {});
    static void GameStates(const std::string& taskName, float ammount);
    void ActiveTaskList();
    static int licenceTier();
    void ShopLicense();
    void BuyLicense(int index);

    // Day and night

    MaterialPtr EnvMet;
    PicturePtr DayTexture, NightTexture;
    std::vector<MaterialPtr> othersMet;
    std::vector<PicturePtr> DayothersTexture, NightothersTexture;
    Color ColorCodeDay = colors::white;
    Ref<Object> DayEnable, NightEnable;
    Sky DaySkyBox, NightSkyBox;
    Ref<Object> EndDaybttn;
    Ref<Object> EndDayPopup;
    /// The day's last shopper has been served.
    bool StopCustomer = false;

    Ref<Object> Cutscene;
    Ref<Timeline> playableDirector;
    Ref<Object> InformationPanel;

    void TurnDay();
    void TurnNight();
    void Day_and_Night();
    /// Changes the look every five minutes, for ever.
    Routine cycleDayAndNight();
    void StartCutscene();

    void onCreate() override;
    void onFirstFrame() override;
    void onDisable() override;

private:
    void restoreBoxes();
    void saveBoxes();
    /// Puts back on the shelves what was in baskets and the crate when the game last closed.
    void restoreUnitsAway();
    void saveUnitsAway() const;
    /// A box of a product with as many of the units as it holds, where it lay or, without a place, from the truck.
    /// Returns how many it holds.
    int spawnBox(ShopItem kind, int units, std::optional<Vec3> place);
    /// The parcels owed, the boxes kept and the units away.
    void restoreStock();

    void resetPricesOnFirstRun();
    void restoreTasks();
    void saveTasks() const;
    void showTask();
    void completeTask();
    void showInterstitalAds();
    Routine announceInterstitial();
    Routine waitAndShowInterstitial();
    void UpdateEnergy();
    void UpdateAmmount();
    Routine playCutscene();

    int adCounter = 0;
    Job interstitialDue; ///< An interstitial that waits for the player to be free.
    std::vector<Ref<BoxHandler>> keptBoxes;
    std::vector<std::pair<Tween, std::size_t>> parcelsOnTheirWay; ///< With the drop point each slides to.
    std::vector<Ref<Customer>> shoppersCarrying;                  ///< Who may hold units that nothing else saves.
    bool unitsRestored = false; ///< Until then the saved units are still to be put back, and must not be overwritten.
};

} // namespace pantry
