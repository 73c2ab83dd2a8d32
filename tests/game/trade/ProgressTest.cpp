/*
 * Checks what trading adds up to: tasks, shop levels and their rewards, licences, the day's report
 * and the money earned. A test starts a game with begin(), some with a lambda that plants saved
 * values, then raises an event or calls a handler and compares labels, cash and preferences. Where
 * a result must outlast the session, it runs a frame, relaunches and reads again. Handlers are
 * reached through their static instances at each use, because a relaunch may lie between two
 * checks.
 */
#include "game/trade/TradeTest.h"

#include "engine/animation/Timeline.h"
#include "engine/core/NumberText.h"
#include "game/delivery/DliveryController.h"
#include "game/hud/DayEndHandler.h"
#include "game/state/LevelUpgradeHandler.h"

namespace pantry {
namespace {

class Progress : public TradeTest {
protected:
    static LevelUpgradeHandler& levels() { return *LevelUpgradeHandler::instance; }

    // Counts by the cover drawn over each card, so it measures what the player sees rather than
    // which licence is saved.
    static int unlockedCards() {
        return int(std::ranges::count_if(manager().UnlockProduct,
                                         [](const auto& card) { return !card->child("Locked").isShown(); }));
    }

    /// Relaunches with the level's bar full.
    void finishLevel(int level) {
        prefs().setInt("shopLevel", level);
        // Level n needs 2n + 4 points: 6 at level 1, 8 at level 2, 22 at level 9. The next launch
        // finds the bar full and opens the panel.
        prefs().setFloat("CurrentLevelPoint", float(2 * level + 4));
        player.frame();
        player.relaunch();
        player.waitFor(levels().UpgradePanel);
    }
};

TEST_F(Progress, TasksTakeTurnsWithRisingGoalsAndAreSaved) {
    begin();
    // A copy, because finishing a task raises its goal in shopLevel itself, and the last check
    // needs the goal as it was at the start.
    const std::vector<ShopLevel> authored = manager().shopLevel;
    GameManager::_shopLevel.raise("CustomerDeal", 1);
    // The event is saved as a statistic, but a task that is still waiting its turn gains nothing
    // from it.
    EXPECT_EQ(manager().shopLevel[1].Values, 0);
    EXPECT_EQ(prefs().getInt("CustomerDeal"), 1);

    for (const ShopLevel& task : authored) {
        EXPECT_EQ(manager().txt_shopTask->text, task.Task);
        EXPECT_TRUE(manager().txt_shopLevelreq->text.starts_with("0/"));
        // Five past the goal finishes the task at once, and the next must still begin at "0/": the
        // surplus is not carried over.
        GameManager::_shopLevel.raise(task.TaskName, task.RequiredValues + 5);
    }
    // The round is back at the first task, whose goal has grown by Incremental once.
    hud().UpdateCash(12.5f);
    player.frame();
    player.relaunch();
    player.wait(3.5f);
    EXPECT_EQ(manager().txt_shopLevelreq->text,
              fmt::format("12.50/{}", authored[0].RequiredValues + authored[0].Incremental));
}

TEST_F(Progress, ManySmallGainsStillReadAsWholeCents) {
    begin();
    // The goal is lifted above the sum so that the task does not finish on the way: 30 sales of
    // 8.84 come to 265.20.
    manager().shopLevel[0].RequiredValues = 300;
    for (int sale = 0; sale < 30; ++sale)
        hud().UpdateCash(3.85f + 4.99f);
    GameManager::_shopLevel.raise("CustomerDeal", 1);
    EXPECT_EQ(manager().txt_shopLevelreq->text, "265.2/300");
    EXPECT_EQ(manager().CashPoop->text, "+8.84");
}

// Costs are 35% and profit 65%, each rounded by itself. Takings of 10.10 give 3.535 and 6.565,
// shown as 3.54 and 6.57, together a cent more than was taken.
TEST_F(Progress, TheDayReportsCostsAndProfitAsSharesOfTheTakingsToTheCent) {
    begin();
    DayEndHandler& report = *world().findAll<DayEndHandler>().at(0);
    // A half cent rounds away from zero, though the takings were saved as a float a hair below it.
    for (const auto& [takings, costs, profit] : {std::tuple{10.1f, "-$3.54", "+$6.57"},
                                                 {100.3f, "-$35.11", "+$65.20"},
                                                 {110.9f, "-$38.82", "+$72.09"},
                                                 {100.0f, "-$35.00", "+$65.00"}}) {
        prefs().setFloat("INCOME", takings);
        report.show();
        EXPECT_EQ(report.SupplyCosts->text + report.TotalProfit->text, std::string(costs) + profit) << takings;
        report.hide();
    }
}

TEST_F(Progress, TheReportListsRewardsApartFromTheTakingsSoThatTogetherTheyMakeTheGain) {
    begin();
    const float start = SaveSystem::Cash();
    queueShopper();
    standAtCounter();
    chargeNext();
    const float takings = prefs().getFloat("INCOME");
    ASSERT_GT(takings, 0);
    // The reward is set by hand, so that the claim pays a known sum without a full bar.
    LevelUpgradeHandler::instance->leveLRewarding = 25;
    LevelUpgradeHandler::instance->OnClickGetLevelUpdate();

    DayEndHandler& report = *world().findAll<DayEndHandler>().at(0);
    report.show();
    EXPECT_EQ(report.Income->text, "+$" + toFixed(takings));
    EXPECT_EQ(report.OtherIncome->text, "+$25.00");
    EXPECT_NEAR(SaveSystem::Cash() - start, takings + 25, 1e-3);
    report.hide();
    // The first report has closed the day, so one shown straight after it finds no reward left to
    // list.
    report.show();
    EXPECT_EQ(report.OtherIncome->text, "+$0.00") << "the next day starts afresh";
}

TEST_F(Progress, ALicenceCostsItsPriceAndUnlocksItsCards) {
    // Half a dollar short of the price of 100, so the purchase must leave the 3 cards open at the
    // start as they are.
    begin([] { SaveSystem::Cash(99.5f); });
    manager().BuyLicense(1);
    EXPECT_EQ(unlockedCards(), 3);

    SaveSystem::Cash(100);
    manager().BuyLicense(1);
    EXPECT_EQ(SaveSystem::Cash(), 0);
    EXPECT_EQ(unlockedCards(), 9);
    EXPECT_FALSE(manager().btn_Lisense[1]->interactable);
    EXPECT_EQ(manager().text_LisensePrice[1]->text, "0.0 $");
    EXPECT_TRUE(manager().btn_Lisense[2]->interactable);
}

TEST_F(Progress, DuringTheTutorialALicenceUnlocksOnlyTheFirstCardUntilTheStoreIsOpenedAfterIt) {
    begin([] {
        prefs().remove("Tutorial");
        SaveSystem::Cash(200);
    });
    manager().BuyLicense(2);
    EXPECT_EQ(unlockedCards(), 1);
    prefs().setInt("Tutorial", 1);
    // The licence is already bought; opening the product tab with the tutorial marked as done is
    // what takes the cards from 1 to 15.
    hud().OnShopPanelSelect(GameplayUI::productTab);
    EXPECT_EQ(unlockedCards(), 15);
}

TEST_F(Progress, TheStatisticOfMoneyEarnedIsKeptToTheCent) {
    begin();
    const float before = prefs().getFloat("EarnMoney");
    for (int gain = 0; gain < 10; ++gain)
        GameManager::_shopLevel.raise("EarnMoney", 0.1f);
    EXPECT_EQ(prefs().getFloat("EarnMoney"), (Cents::of(before) + Cents(100)).dollars()) << "ten floats drift";
}

// Near 200000 neighbouring floats lie 1/64 apart, more than a cent. Rounded to cents, the float
// 200000.015625 would give 20000002, so the 20000001 read after the relaunch has to come from an
// amount kept in whole cents.
TEST_F(Progress, TheMoneyEarnedIsKeptToTheCentPastWhatAFloatHolds) {
    begin([] { prefs().setFloat("EarnMoney", 200000); }); // As an older version left it.
    hud().UpdateCash(0.01f);
    EXPECT_EQ(prefs().getFloat("EarnMoney"), 200000.01f) << "which is 200000.015625, kept for older versions";
    player.frame();
    player.relaunch();
    EXPECT_EQ(SaveSystem::earned(), Cents(20000001));
    hud().UpdateCash(0.25f);
    EXPECT_EQ(SaveSystem::earned(), Cents(20000026)) << "added to the exact amount";
}

TEST_F(Progress, TheMoneyEarnedComesFromTheFloatWhenTheExactAmountIsMissingOrOlderThanIt) {
    // A stored 999 loses to a float worth 1234 cents, while a stored 1234 agrees with it. The
    // message prints -1 where no exact amount was stored.
    for (const auto& [exact, earned, read] :
         {std::tuple{std::optional<std::int64_t>(), 12.34f, 1234},
          {std::optional<std::int64_t>(999), 12.34f, 1234}, // An older version has added since.
          {std::optional<std::int64_t>(1234), 12.34f, 1234}}) {
        begin([&] {
            prefs().setFloat("EarnMoney", earned);
            if (exact)
                prefs().setLong("EarnMoneyCents", *exact);
        });
        EXPECT_EQ(SaveSystem::earned(), Cents(read)) << exact.value_or(-1);
    }
}

TEST_F(Progress, DuringALaterLessonTheStoreShowsEveryLicenceOwned) {
    begin();
    prefs().remove("Tutorial");
    // The tutorial key is missing, as in the tutorial where a purchase unlocked one card. With
    // these later values saved, the launch must go by the licence and show 15.
    prefs().setInt("shopLevel", 10);
    saveFile().saveInt("License", 3);
    saveFile("tutorial_data").saveInt("TutorialStep", 10); // The delivery lesson's own.
    player.frame();
    player.relaunch();
    player.frame();
    EXPECT_EQ(unlockedCards(), 15);
}

TEST_F(Progress, SixPointsFillTheFirstLevelWhoseRewardCanBeDoubled) {
    begin();
    // The sums are 3, 4, 5 and 6 against a goal of 6, so the panel must still be hidden before
    // each gain. Each wait lets the bar finish filling.
    for (const float points : {3, 1, 1, 1}) {
        EXPECT_FALSE(levels().UpgradePanel->isShown());
        levels().Update_Lvl(points);
        player.wait(4);
    }
    player.wait(4);
    EXPECT_EQ(levels().StoreLevelText->text, "STORE LEVEL 2");

    const int doubled = 2 * levels().LevelReward[0];
    levels().Get();
    player.wait(1);
    EXPECT_EQ(levels().Level_Reward->text, fmt::format("{}$", doubled));
    EXPECT_FALSE(levels().DoubleRewardbttn->interactable);

    player.tap("LevelUp/Claim");
    // The game starts with 10 in cash. The next bar needs 2 * 2 + 4 = 8 points and starts from
    // nothing.
    EXPECT_EQ(SaveSystem::Cash(), 10 + doubled);
    EXPECT_EQ(levels().txt_shopLevel->text, "Shop LVL 2");
    EXPECT_EQ(levels().MaxSliderValue, 8);
    EXPECT_EQ(prefs().getFloat("CurrentLevelPoint"), 0);
}

TEST_F(Progress, ARewardDoubledByAnAdvertIsStillDoubleAfterARelaunchBeforeTheClaim) {
    begin();
    finishLevel(2);
    const int reward = levels().LevelReward[1];
    levels().Get();
    player.frame();
    player.relaunch();
    player.waitFor(levels().UpgradePanel);
    // The wait grows by 0.02 s for each dollar of the reward, so that the label has time to reach
    // a large amount.
    player.wait(4 + 0.02f * float(2 * reward));
    EXPECT_EQ(levels().Level_Reward->text, fmt::format("{}$", 2 * reward));
    EXPECT_FALSE(levels().DoubleRewardbttn->interactable) << "it would double it again";

    const float before = SaveSystem::Cash();
    player.tap("LevelUp/Claim");
    EXPECT_EQ(SaveSystem::Cash(), before + float(2 * reward));
    // The doubling must end with the claim, so another level is finished to see its reward paid
    // once.
    finishLevel(3);
    player.wait(4 + 0.02f * float(levels().LevelReward[2]));
    EXPECT_EQ(levels().Level_Reward->text, fmt::format("{}$", levels().LevelReward[2])) << "the next level's is not";
    EXPECT_TRUE(levels().DoubleRewardbttn->interactable);
}

TEST_F(Progress, TheDeliveryLevelAnnouncesItselfAndThenStartsItsLesson) {
    begin();
    finishLevel(9);
    levels().OnClickGetLevelUpdate();
    player.wait(1.5f);
    Object& news = *DliveryController::Instance->DeliveryActivePanel;
    EXPECT_TRUE(news.isShown() && tutorialDone());
    EXPECT_FALSE(levels().takesOrders()) << "a call taken now would leave the lesson waiting for its own";
    // The lesson waits for the news to close: the tutorial still counts as done while the panel is
    // up, and its key is gone soon after.
    news.hide();
    player.wait(0.1f);
    EXPECT_FALSE(prefs().has("Tutorial"));
}

TEST_F(Progress, ALevelsNewsAndLessonComeBackUntilTheLessonHasBegunAndNeverAfter) {
    for (const int level : {10, 15}) {
        begin();
        // Looked up at each use, because the panel is needed on both sides of a relaunch.
        const auto news = [level] {
            return level == 10 ? DliveryController::Instance->DeliveryActivePanel : manager().WarehouseActivePanel;
        };
        finishLevel(level - 1);
        levels().OnClickGetLevelUpdate();
        player.waitFor(news());
        // Relaunched while the news is still open, so it counts as not yet seen and has to come
        // back.
        player.frame();
        player.relaunch();
        if (level == 10)
            EXPECT_FALSE(levels().takesOrders()) << "no call comes before the news";
        player.waitFor(news());
        news()->hide();
        player.wait(0.1f);
        EXPECT_FALSE(prefs().has("UnlockPending")) << level;
        if (level == 10)
            EXPECT_FALSE(prefs().has("Tutorial")) << "the delivery lesson has begun";

        player.frame();
        player.relaunch();
        player.wait(3);
        EXPECT_FALSE(news()->isShown()) << level << ": shown only once";
        player.quit();
    }
}

TEST_F(Progress, PointsStillFillingAreAddedAfterARestart) {
    begin();
    levels().Update_Lvl(3);
    // After 0.2 s the bar has taken less than one of the 3 points. The rest must survive the
    // relaunch in PendingLevelPoint, which is 0 once they have been added.
    player.wait(0.2f);
    ASSERT_GT(prefs().getFloat("CurrentLevelPoint"), 0);
    ASSERT_LT(prefs().getFloat("CurrentLevelPoint"), 1);
    player.frame();
    player.relaunch();
    player.wait(2);
    EXPECT_NEAR(prefs().getFloat("CurrentLevelPoint"), 3, 0.06f);
    EXPECT_EQ(prefs().getFloat("PendingLevelPoint"), 0);
}

TEST_F(Progress, TheWarehouseIsSavedWithTheClaim) {
    begin();
    finishLevel(14);
    EXPECT_FALSE(manager().Warehouse->isShown());
    levels().OnClickGetLevelUpdate();
    // Level 14 pays LevelReward[9], not an entry 13, so the index does not follow the level this
    // far.
    EXPECT_EQ(SaveSystem::Cash(), 10 + levels().LevelReward[9]);
    player.frame();
    player.relaunch();
    player.frame();
    EXPECT_TRUE(manager().Warehouse->isShown());
}

TEST_F(Progress, NightFallsAtTheEighthShopperAndTheReportFollowsTheLast) {
    begin([] {
        // One short of 8: a single check brings the night, 4 more make 12 and stop the customers,
        // and the shopper charged below is the thirteenth.
        prefs().setInt("SATISFIED_CUSTOMER", 7);
        prefs().setFloat("INCOME", 98.2f);
    });
    EXPECT_TRUE(*GameManager::Day);
    till().CheckDayandNight();
    EXPECT_TRUE(manager().NightEnable->isShown());
    player.frame();
    player.relaunch();
    player.frame();
    EXPECT_FALSE(*GameManager::Day);

    for (int i = 0; i < 4; ++i)
        till().CheckDayandNight();
    EXPECT_TRUE(manager().StopCustomer);
    queueShopper();
    standAtCounter();
    chargeNext();
    EXPECT_FALSE(manager().EndDaybttn->isShown());
    player.tap(manager().EndDaybttn);

    const DayEndHandler& report = *world().findFirst<DayEndHandler>();
    EXPECT_EQ(report.Day->text, "DAY 1");
    EXPECT_EQ(report.SatisfiedCustomer->text, "13");
    // The sale of 1.80 rounds the planted 98.20 up to 100.00. The balance is the starting 10 plus
    // the same 1.80.
    EXPECT_EQ(report.Income->text + report.SupplyCosts->text + report.TotalProfit->text, "+$100.00-$35.00+$65.00");
    EXPECT_EQ(report.Balance->text, "$11.80");
    EXPECT_EQ(prefs().getInt("SATISFIED_CUSTOMER"), 0);

    player.tap("DayReport/Next day");
    EXPECT_TRUE(*GameManager::Day && !manager().StopCustomer);
    EXPECT_FALSE(manager().EndDaybttn->isShown() || manager().EndDayPopup->isShown());
}

TEST_F(Progress, TheCutscenePlaysItsTimelineAtTripleSpeed) {
    begin();
    Object& stage = world().add("Cutscene");
    stage.hide();
    Object& actor = stage.addChild("Actor");
    auto& timeline = stage.add<Timeline>();
    timeline.duration = 6;
    // The actor moves 1 along x per second of the timeline, so x = 3 after one second means triple
    // speed. The 6 s are then over in 2, well within the 3.5 s waited in all.
    timeline.move(actor, {{0, poseAt({})}, {6, poseAt({6, 0, 0})}});
    manager().Cutscene = stage;
    manager().playableDirector = timeline;

    manager().StartCutscene();
    player.wait(1);
    EXPECT_NEAR(actor.position().x, 3, 0.25f);
    EXPECT_FALSE(manager().MainCanvas->isShown() || manager().MainCharacter->isShown());

    player.wait(2.5f);
    EXPECT_EQ(gameClock().scale, 1);
    EXPECT_TRUE(manager().MainCanvas->isShown() && !stage.isShown());
    EXPECT_EQ(prefs().getInt("StartingCutscene"), 1);
}

} // namespace
} // namespace pantry
