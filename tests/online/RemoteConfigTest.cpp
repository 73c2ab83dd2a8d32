/*
 * Drives the fetch of remote values and the network probe against a loopback server, and checks
 * how GlobalConstant and the log come out. Replies arrive from outside the frame loop, so tests
 * step frames and sleep in turn until the expected state shows, instead of counting frames. The
 * exception is a launch without an address, which must take the same number of frames each time. A
 * last test, apart from the fixture, reads the settings themselves.
 */
#include "game/services/GlobalConstant.h"
#include "game/services/OnlineServicesHandler.h"
#include "online/LoopbackServer.h"
#include "support/ServicesTest.h"

namespace pantry {
namespace {

using namespace std::chrono_literals;

class RemoteConfigTest : public ServicesTest {
protected:
    // Keeps a proxy named in the environment from being asked for the loopback address.
    RemoteConfigTest() { setenv("no_proxy", "127.0.0.1", 1); }

    /// Runs frames, and lets the wall clock run too, until something holds.
    bool eventually(const std::function<bool()>& holds) {
        // Gives up after 5,000 tries, which is at least five seconds of real time.
        for (int tries = 0; tries < 5000 && !holds(); ++tries) {
            game->step();
            std::this_thread::sleep_for(1ms);
        }
        return holds();
    }
    bool logs(std::string_view line) {
        // A worker may be writing to the log from the end of a scene's first frame until the start of its second.
        runSeconds(0.05f);
        return eventually([&] { return log.count(line) > 0; });
    }
    void fetchFrom(const LoopbackServer& server) {
        settings.remoteAddress = server.address;
        launch();
        log.lines.clear();
    }
};

TEST_F(RemoteConfigTest, WithNoAddressAdvertisingComesOnInTheSameFrameOfEveryRun) {
    for (int run = 0; run < 20; ++run) {
        launch();
        // The limit of 10 frames keeps a launch that never turns advertising on from looping for
        // ever; the assertion then reports it.
        while (!GlobalConstant::AdsON && gameClock().frameCount < 10)
            game->step();
        ASSERT_EQ(gameClock().frameCount, 4);
    }
}

TEST_F(RemoteConfigTest, EachPlatformReadsItsOwnKeysFromTheServer) {
    const LoopbackServer server(LoopbackServer::reply(200, R"({"show_ads": true, "VersionInTest": "2.5", "x": [1]})"));
    fetchFrom(server);
    EXPECT_TRUE(logs("AdsON: True"));
    EXPECT_EQ(*GlobalConstant::Version, "2.5");

    // The reply is the same, but this platform finds none of its keys in it, so advertising stays
    // off and the version is empty.
    settings.platform = OnlineSettings::Platform::Other;
    fetchFrom(server);
    EXPECT_TRUE(logs("AdsON: False"));
    EXPECT_EQ(*GlobalConstant::Version, "");
}

TEST_F(RemoteConfigTest, ABadReplyIsAFailedFetch) {
    const std::string on = R"({"show_ads": true})";
    // The 500 and 302 replies carry a body that would turn advertising on if it were accepted, and
    // so does the oversized one, which is valid JSON followed by two million spaces. The brackets
    // are valid too, but nested 100,000 deep.
    const std::pair<std::string, const char*> cases[]{
        {LoopbackServer::reply(200, R"({"show_ads": tru)"), "not a JSON object"},
        {LoopbackServer::reply(200, std::string(100'000, '[') + std::string(100'000, ']')), "not a JSON object"},
        {LoopbackServer::reply(200, on + std::string(2'000'000, ' ')), "too large"},
        {LoopbackServer::reply(500, on), "status 500"},
        {LoopbackServer::reply(302, on, "Location: file:///etc/hostname\r\n"), "protocol"},
        {"", "Timeout"},
    };
    for (const auto& [reply, reason] : cases) {
        SCOPED_TRACE(reason);
        // Only the silent server is meant to time out, so it gets a short limit and the others a
        // generous one.
        settings.timeoutSeconds = reply.empty() ? 0.2f : 5;
        const LoopbackServer server(reply);
        fetchFrom(server);
        EXPECT_TRUE(logs("Fetch failed for unknown reason"));
        EXPECT_EQ(log.count(reason), 1);
        EXPECT_FALSE(GlobalConstant::AdsON);
    }
}

TEST_F(RemoteConfigTest, AThrottledGameLeavesTheServerAloneForAsLongAsItAsks) {
    const LoopbackServer server(LoopbackServer::reply(429, "", "Retry-After: 200\r\n"));
    fetchFrom(server);
    EXPECT_TRUE(logs("Fetch throttled until 2"));

    // The first reload comes 100 seconds into the wait of 200: it logs the throttling again
    // without calling the server. At 201 seconds the wait is over, and the next reload sends the
    // second request.
    runSeconds(100);
    reloadScene();
    runSeconds(101);
    EXPECT_EQ(log.count("Fetch throttled until"), 2);
    EXPECT_EQ(server.requests, 1);

    reloadScene();
    EXPECT_TRUE(eventually([&] { return server.requests == 2; }));
}

TEST_F(RemoteConfigTest, ASilentServerHoldsUpNeitherTheFramesNorQuitting) {
    const LoopbackServer server("");
    // Three times the 20 seconds allowed below, so waiting for the fetch or the probe to run out
    // would fail the test.
    settings.timeoutSeconds = 60;
    settings.probeAddress = server.address;
    const auto began = std::chrono::steady_clock::now();
    fetchFrom(server);
    runSeconds(1);
    reloadScene();
    game.reset();
    EXPECT_LT(std::chrono::steady_clock::now() - began, 20s);
}

TEST_F(RemoteConfigTest, AnAnswerThatOutlivesItsSceneDoesNothing) {
    launch();
    game->step();
    // Left alone, this launch would turn advertising on in its fourth frame, so the handler is
    // destroyed while the answer is still to come.
    OnlineServicesHandler::instance->object().destroy();
    runSeconds(1);
    EXPECT_FALSE(GlobalConstant::AdsON);
}

TEST_F(RemoteConfigTest, OnlyStatus200OfAnEarlierProbeLetsASimpleEventThrough) {
    for (const int status : {200, 204, 404}) {
        const LoopbackServer server(LoopbackServer::reply(status, ""));
        settings.probeAddress = server.address;
        launch();
        game->step();
        OnlineServicesHandler& handler = *OnlineServicesHandler::instance;
        handler.LogSimple("TooEarly");

        // Starts from the opposite of the expected value, so the wait can end only when the probe
        // has written its result. For 404 it is set to true and must become false.
        handler.NetworkService = status != 200;
        EXPECT_TRUE(eventually([&] { return handler.NetworkService == (status == 200); }));
        handler.LogSimple(std::to_string(status));
    }
    game.reset();
    // Six events are sent in three runs, and only the one after status 200 passes.
    EXPECT_EQ(log.count("Analytics: Message"), 1);
    EXPECT_EQ(log.count("Analytics: Message200"), 1);
}

TEST(OnlineSettings, TheExampleFileHoldsTheDefaultsAndMistakesAreNamed) {
    const auto example = std::filesystem::path(PANTRY_SOURCE_FOLDER) / "docs/config.example.json";
    const OnlineSettings read = Configuration::read(example).online;
    EXPECT_EQ(read.fallback.units.rightBanner, OnlineSettings().fallback.units.rightBanner);
    EXPECT_EQ(read.remoteValues.at("show_ads"), "true");

    for (const auto& [section, named] : {std::pair{R"({"mediation": {"fil": false}})", "online.mediation.fil"},
                                         {R"({"remoteAddress": "file:///secret"})", "online.remoteAddress"},
                                         {R"({"mediationKey": ["secret"]})", "online.mediationKey"},
                                         {R"({"timeoutSeconds": 0})", "online.timeoutSeconds"}}) {
        try {
            Configuration::parse(fmt::format(R"({{"online": {}}})", section));
            ADD_FAILURE() << section;
        } catch (const BadInput& error) {
            EXPECT_NE(std::string(error.what()).find(named), std::string::npos) << error.what();
            // The message names the key at fault but must not repeat its value.
            EXPECT_EQ(std::string(error.what()).find("secret"), std::string::npos);
        }
    }
}

} // namespace
} // namespace pantry
