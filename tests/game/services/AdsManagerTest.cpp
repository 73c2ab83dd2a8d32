/*
 * Plays the parts of the ad network and the analytics service, to check how the game loads ads,
 * pays rewards and reports revenue. Settings and remote values are put in place first;
 * launchScripted then starts the game, swaps in the two scripted providers and raises the
 * network's initialised event. From there a test raises ad events by hand and reads the count of
 * loads, the rewards, the log or the list of sent events. Providers belong to the online services,
 * and the tests keep plain pointers to them.
 */
#include "game/services/AdsManager.h"
#include "game/services/AnalyticsManager.h"
#include "game/services/FallbackAds.h"
#include "game/services/GlobalConstant.h"
#include "game/services/OnlineServicesHandler.h"
#include "online/Analytics.h"
#include "online/MediationNetwork.h"
#include "support/ServicesTest.h"

namespace pantry {
namespace {

/// Raises nothing by itself: the test speaks for it.
struct ScriptedMediation final : MediationNetwork {
    void initialise(const std::string&) override {}
    void load(AdFormat format, const std::string&) override { ++loads[format]; }
    // The app-open format reports that it is not ready; the others can be shown at once.
    bool isReady(AdFormat format, const std::string&) const override { return format != AdFormat::AppOpen; }
    void show(AdFormat, const std::string&) override {}
    void createView(AdFormat, const std::string&, AdPlace) override {}
    void setViewShown(AdFormat, const std::string&, bool) override {}
    void destroyView(AdFormat, const std::string&) override {}

    // Indexing a missing format inserts a zero. A test that wants to see the map empty must
    // therefore check before it reads a count.
    std::map<AdFormat, int> loads;
};

struct ScriptedEvents final : EventAnalytics {
    using Sent = std::pair<std::string, std::vector<EventParameter>>;

    void enableCollection() override {}
    void logEvent(const std::string& name, const std::vector<EventParameter>& parameters) override {
        // Throws before anything is recorded, so a broken service leaves no trace in the sent
        // list.
        if (broken)
            throw std::runtime_error("out of order");
        sent.emplace_back(name, parameters);
    }

    bool broken = false;
    std::vector<Sent> sent;
};

class AdsManagerTest : public ServicesTest {
protected:
    // Replaces the provider, which destroys the former one. The returned pointer owns nothing and
    // is valid only until the provider is replaced or released.
    template <class Scripted, class Interface>
    static Scripted* install(std::unique_ptr<Interface>& provider) {
        provider = std::make_unique<Scripted>();
        return static_cast<Scripted*>(provider.get());
    }

    void launchScripted() {
        launch();
        network = install<ScriptedMediation>(online().mediation);
        analytics = install<ScriptedEvents>(online().eventAnalytics);
        // The game runs for half a second with the scripted providers in place before the network
        // reports that it is initialised.
        runSeconds(0.5f);
        network->initialised.raise();
    }

    /// Fails a load, and returns the whole seconds until the next.
    long secondsToRetry(AdFormat format) {
        const int before = network->loads[format];
        const double failedAt = gameClock().now;
        network->events(format).loadFailed.raise("no fill");
        // The bound of 100 seconds ends the loop when no retry comes, so that the test fails on
        // the number instead of hanging.
        while (network->loads[format] == before && gameClock().now < failedAt + 100)
            game->step(0.1f);
        // Steps of 0.1 s may overshoot the retry slightly; rounding removes that.
        return std::lround(gameClock().now - failedAt);
    }

    ScriptedMediation* network = nullptr;
    ScriptedEvents* analytics = nullptr;
    Tracked shopkeeper;
    int rewards = 0;
    // Counts payments. It captures this and is tied to shopkeeper, which therefore has to be
    // declared before it.
    const Action reward{shopkeeper, [this] { ++rewards; }};
};

TEST_F(AdsManagerTest, RetriesDoubleUntilALoadSucceeds) {
    launchScripted();
    for (const AdFormat format : {AdFormat::Interstitial, AdFormat::Rewarded}) {
        // Each failure doubles the wait, from 2 s up to 32 s after five in a row.
        for (const int delay : {2, 4, 8, 16, 32})
            EXPECT_EQ(secondsToRetry(format), delay);
        network->events(format).loaded.raise();
        // A successful load puts the wait back to 2 s. This also leaves the interstitial with one
        // failure counted, so the rewarded format starting at 2 shows that the formats count
        // separately.
        EXPECT_EQ(secondsToRetry(format), 2);
    }
}

TEST_F(AdsManagerTest, ADisplayFailureReloadsAtOnceAndPaysNothing) {
    launchScripted();
    // Leaves a reward waiting, so that a failure which wrongly paid would be noticed.
    showRewardedAd(reward);
    for (const AdFormat format : {AdFormat::Interstitial, AdFormat::Rewarded}) {
        network->events(format).displayFailed.raise("E7");
        // The first load came at launch and the second from the failure. No frame runs in between,
        // so the reload has no delay.
        EXPECT_EQ(network->loads[format], 2);
    }
    EXPECT_EQ(rewards, 0);
    EXPECT_EQ(log.count("failed to display with error code: E7"), 2);
}

TEST_F(AdsManagerTest, AdvertisingSwitchedOnByALaterFetchStillPays) {
    settings.remoteValues["show_ads"] = "false";
    launchScripted();
    // With advertising off, the initialised event must not request any ad.
    EXPECT_TRUE(network->loads.empty());

    GlobalConstant::AdsON = true;
    AdsManager::Insatance->Init();
    // A second call must change nothing: had it subscribed again, the reward would be paid twice
    // or the loads would exceed two.
    AdsManager::Insatance->Init();
    showRewardedAd(reward);
    // Closing the ad is what pays the reward and asks for the next one.
    network->events(AdFormat::Rewarded).hidden.raise();
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(network->loads[AdFormat::Rewarded], 2);
}

TEST_F(AdsManagerTest, TestUnitsNeedTheFlagAndTheVeryVersion) {
    // A first launch is needed just to learn the version the game reports.
    launch();
    const std::string version = online().settings.appVersion;
    // The first row names its type so that the list can be deduced from it. The second row appends
    // a digit to the version, which shows that a matching beginning is not enough.
    for (const auto& [allowed, inTest, unit] : {std::tuple{true, version, "spare-test-rewarded"},
                                                {true, version + "1", "spare-rewarded"},
                                                {false, version, "spare-rewarded"}}) {
        // Both settings must be in place before the launch that picks the units.
        settings.allowTestUnits = allowed;
        settings.remoteValues["VersionInTest"] = inTest;
        launchScripted();
        EXPECT_EQ(FallbackAds::Instance->rewardedID, unit);
    }
}

TEST_F(AdsManagerTest, RevenueIsReportedOnceEvenWithNoAnalyticsManager) {
    launchScripted();
    // The amount is in millionths of the currency, so 1'500'000 is reported as 1.5.
    AnalyticsManager::instance->Revenue_ReportFallback({1'500'000, "EUR"}, "Rewarded");
    AnalyticsManager::instance->destroyComponent();
    // Lets a frame pass with the manager gone before the network reports any revenue.
    game->step();
    // This revenue of 9 is absent from the expected list, because its source is the fallback
    // network, whose earnings are reported on their own path. The different case of the name must
    // not hide that.
    network->events(AdFormat::Banner).revenuePaid.raise("unit", {"VEXLO", "unit", "banner", 9});
    network->events(AdFormat::AppOpen).revenuePaid.raise("unit", {"Other", "unit", "app-open", 0.25});

    const std::vector<EventParameter> fallback{{"ad_platform", "Vexlo"},
                                               {"ad_source", "Simple Vexlo"},
                                               {"ad_format", "Vexlo_Rewarded"},
                                               {"value", 1.5},
                                               {"currency", "EUR"}};
    const std::vector<EventParameter> mediation{
        {"ad_platform", "Brantel"}, {"ad_source", "Other"}, {"ad_unit_name", "unit"},
        {"ad_format", "app-open"},  {"value", 0.25},        {"currency", "USD"}};
    // Compares names, parameters and order together. The fallback payment goes out under two event
    // names, the mediated one under a single name.
    EXPECT_EQ(analytics->sent,
              (std::vector<ScriptedEvents::Sent>{
                  {"ad_impression", fallback}, {"paid_ad_impression", fallback}, {"ad_impression", mediation}}));
}

TEST_F(AdsManagerTest, OneBrokenAnalyticsServiceTroublesNeitherTheCallerNorTheOther) {
    launchScripted();
    analytics->broken = true;
    // An exception that escaped from this call or the next would fail the test by itself.
    reportEvent("beta_Test");
    OnlineServicesHandler::instance->logLevelFailed(3);
    // The design event still reaches the log although the other service has thrown.
    EXPECT_EQ(log.count("Design event: beta_Test"), 1);
    EXPECT_EQ(log.count("Analytics: Error in Analytics: out of order"), 1);
}

} // namespace
} // namespace pantry
