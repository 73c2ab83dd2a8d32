/*
 * Plays adverts from the mediation and from the fallback in a running game and checks what the
 * player sees, what the log records and how often a reward is paid. A test launches, gives the ads
 * two seconds to load, asks for one, then watches and closes it by its buttons. The recurring
 * rules are that the game clock stands still behind a full-screen ad, that no hold on it is left
 * over afterwards, and that a reward is paid once.
 */
#include "engine/ui/Text.h"
#include "game/services/AdsManager.h"
#include "game/services/FallbackAds.h"
#include "support/ServicesTest.h"

namespace pantry {
namespace {

class HouseAdsTest : public ServicesTest {
protected:
    void launchAndLoad() {
        launch();
        runSeconds(2);
    }
    void askForReward() {
        showRewardedAd({shopkeeper, [this] { ++rewards; }});
    }
    // Needs a full-screen ad to be up already. The assertion leaves only this helper when it
    // fails, so the calling test carries on.
    void watch(float seconds) {
        ASSERT_TRUE(shows("FullScreenAd"));
        runSeconds(seconds);
        press("CloseAd");
    }
    static void leaveAndComeBack() {
        world().pause();
        world().resume();
    }

    // Belongs to the fixture, so a reward tied to it outlives a scene reload, unlike one tied to
    // an object in the scene.
    Tracked shopkeeper;
    int rewards = 0;
};

TEST_F(HouseAdsTest, ARewardedAdStopsTheGameAndPaysOnceEvenIfClosedEarly) {
    launchAndLoad();
    EXPECT_FALSE(shows("FullScreenAd"));
    gameClock().scale = 3;
    // The second round closes the ad after 2.5 seconds instead of 6 and must still pay.
    for (const float patience : {6.0f, 2.5f}) {
        rewards = 0;
        const double stoppedAt = gameClock().now;
        askForReward();
        EXPECT_FALSE(shows("CloseAd"));
        watch(patience);
        // One frame of 1/60 second at triple speed is 0.05 seconds of game time, which is as far
        // as the clock may get however long the ad is watched.
        EXPECT_NEAR(gameClock().now - stoppedAt, 3.0 / 60, 1e-4);
        runSeconds(2);
        EXPECT_EQ(rewards, 1);
        EXPECT_FALSE(shows("FullScreenAd"));
    }
}

TEST_F(HouseAdsTest, OnlyATripAwayBringsAnAppOpenAdAndItDoesNotLoop) {
    launchAndLoad();
    showInterstitial();
    // Coming back while the interstitial is still up must not line up an app-open ad behind it.
    leaveAndComeBack();
    watch(3.1f);
    EXPECT_FALSE(shows("FullScreenAd"));

    leaveAndComeBack();
    watch(3.1f);
    runSeconds(5);
    EXPECT_FALSE(shows("FullScreenAd"));
    EXPECT_EQ(gameClock().holds, 0);
}

TEST_F(HouseAdsTest, BackToTheGameIsAButtonOnceTheAdMayBeClosed) {
    launchAndLoad();
    showInterstitial();
    ASSERT_TRUE(shows("FullScreenAd"));
    press("ContinueAd");
    EXPECT_TRUE(shows("FullScreenAd")) << "it still counts down";
    runSeconds(3.1f);
    EXPECT_EQ(world().findNamed("FullScreenAd")->findBelow("Countdown")->get<Text>().text, "Back to the game");
    press("ContinueAd");
    runSeconds(1);
    EXPECT_FALSE(shows("FullScreenAd"));
}

TEST_F(HouseAdsTest, TheFallbackPaysWhenMediationHasNoFillAndASpentAdDoesNot) {
    settings.mediation.fill = false;
    launchAndLoad();
    askForReward();
    watch(6);
    // No frames are run between closing and asking, so the fallback has only its spent ad and the
    // request fails. After another second a fresh one is ready.
    askForReward();
    EXPECT_EQ(log.count("Rewarded ad failed to show"), 1);
    EXPECT_FALSE(shows("Toast"));
    EXPECT_EQ(rewards, 1);

    runSeconds(1);
    askForReward();
    watch(2.5f);
    EXPECT_EQ(rewards, 2);
    EXPECT_EQ(log.count("InsideAppopen"), 1);
}

TEST_F(HouseAdsTest, TheFallbackLogsWhatEachOfItsAdsDoes) {
    settings.mediation.fill = false;
    launchAndLoad();
    showInterstitial();
    watch(3.1f);
    askForReward();
    watch(6);
    FallbackAds::Instance->ShowAppOpenAd();
    watch(3.1f);
    for (const char* line :
         {"Interstitial ad opening.", "Interstitial ad recorded an impression.", "Interstitial ad closed.",
          "Rewarded ad opening.", "Rewarded ad recorded an impression.", "Rewarded ad granted a reward: 1",
          "Rewarded ad closed.", "App Open ad loaded. Please background the app and return.", "App open ad opened.",
          "App open ad recorded an impression.", "App open ad received a paid event. (currency: USD, value: 0",
          "App open ad closed."})
        EXPECT_EQ(log.count(line), 1) << line;
    EXPECT_EQ(log.count("EnterVexlo0"), 3);
}

TEST_F(HouseAdsTest, WithNoAdAnywhereThereIsAToastAndWithAdvertisingOffNothingAtAll) {
    settings.mediation.fill = settings.fallback.fill = false;
    launchAndLoad();
    // With game time stopped, the toast must still go away, so its life cannot be counted on the
    // scaled clock.
    gameClock().scale = 0;
    askForReward();
    EXPECT_TRUE(shows("Toast"));
    runSeconds(3);
    EXPECT_FALSE(shows("Toast"));

    // Assigning a whole new value puts both fill flags back to their defaults, so that only
    // show_ads keeps the adverts away.
    settings = {.remoteValues = {{"show_ads", "false"}}, .askConsent = false};
    launchAndLoad();
    log.lines.clear();
    askForReward();
    showInterstitial();
    leaveAndComeBack();
    runSeconds(2);
    EXPECT_EQ(log.lines, std::vector<std::string>{"InsideAppopen"});
    EXPECT_EQ(rewards, 0);
}

TEST_F(HouseAdsTest, AnAdOutlivesItsSceneButTheRewardDoesNot) {
    launchAndLoad();
    const Ref<AdsManager> first = AdsManager::Insatance;
    // The Till goes with its scene on the reload. The ad stays up and can be closed, but its
    // reward has lost its owner and is not paid.
    showRewardedAd({world().add("Till"), [this] { ++rewards; }});
    reloadScene();
    watch(6);
    EXPECT_EQ(rewards, 0);

    runSeconds(1);
    askForReward();
    watch(6);
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(AdsManager::Insatance, first);
    EXPECT_EQ(world().findAll<FallbackAds>().size(), 1);
    EXPECT_EQ(log.count("Mediation SDK initialized"), 1);
}

TEST_F(HouseAdsTest, BannersAndTheInspectorComeAndGo) {
    launchAndLoad();
    AdsManager& ads = *AdsManager::Insatance;
    EXPECT_TRUE(ads.IsBannerAdAvailable());
    EXPECT_FALSE(shows("BannerAd"));
    ads.ShowBanner();
    reloadScene();
    EXPECT_TRUE(shows("BannerAd"));

    FallbackAds::Instance->ShowRecBanner();
    runSeconds(1);
    EXPECT_TRUE(shows("RectangleAd"));
    // A full-screen ad hides both banners while it is up, and the banner must return once it is
    // closed.
    FallbackAds::Instance->ShowAppOpenAd();
    EXPECT_FALSE(shows("BannerAd") || shows("RectangleAd"));
    watch(3.1f);
    EXPECT_TRUE(shows("BannerAd"));
    watch(3.1f); // The resume has brought the mediation's app-open ad.

    FallbackAds::Instance->OpenAdInspector();
    runSeconds(0.1f);
    press("Close");
    EXPECT_EQ(gameClock().holds, 0);
}

} // namespace
} // namespace pantry
