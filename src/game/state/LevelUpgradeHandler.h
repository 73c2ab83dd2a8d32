#pragma once

#include "engine/core/Object.h"

namespace pantry {

class Button;
class Slider;
class Text;

/// The shop's level: the bar that points fill, the reward for a full one, and what the higher levels unlock.
class LevelUpgradeHandler : public Component {
public:
    static inline Ref<LevelUpgradeHandler> instance;

    Ref<Text> txt_shopLevel;
    Ref<Slider> ShopLevelBar;
    Ref<Object> UpgradePanel;
    Ref<Text> StoreLevelText;
    Ref<Text> Level_Reward;
    Ref<Button> DoubleRewardbttn;
    /// Cash for finishing each level, from the first. It needs ten entries: the tenth serves every later level.
    std::vector<int> LevelReward;
    static constexpr int usualDeliveryLevel = 10;
    int DeleveryActiveAtLevel = usualDeliveryLevel;
    int WarehouseActiveAtLevel = 15;

    int MaxSliderValue = 0;  ///< Points that fill the current level.
    int leveLRewarding = 10; ///< What the claim pays.

    static constexpr int pointsToFinish(int level) { return 2 * level + 4; }
    /// The delivery level of the running scene, before its handler has started too.
    static int deliveryLevel() { return instance ? instance->DeleveryActiveAtLevel : usualDeliveryLevel; }

    /// The delivery level has been reached, and its news read. The first call is the lesson's.
    bool takesOrders() const;

    /// Adds points, a little at a time.
    void Update_Lvl(float Amount);
    void initLvL();
    /// The claim.
    void OnClickGetLevelUpdate();
    /// Offers a video that doubles the reward.
    void OnClickGetReward();
    void Get();

    void onCreate() override;
    void onFirstFrame() override;

private:
    Routine fill(float amount);
    void showPoints();
    Routine presentReward();
    void startCountUp();
    Routine countUp(int amount);
    Routine unlockFeatures(int level);
    Routine unlockDelivery();
    Routine unlockWarehouse();

    float FillingSpeed = 0.01f; ///< Points per step of the running fills.
    bool isAnnouncingDelivery = false;
    int fillsRunning = 0;
    Job presenting;
    Job counting;
};

} // namespace pantry
