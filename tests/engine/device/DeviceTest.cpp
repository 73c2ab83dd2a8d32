/*
 * Checks which links are handed to the browser, and how strong a vibration is at a given moment,
 * both from its pattern and on a running device.
 */
#include "engine/device/Device.h"

#include "support/WorldTest.h"

namespace pantry {
namespace {

struct DeviceTest : WorldTest {
    Device machine;
};

TEST_F(DeviceTest, OnlyWebAddressesReachTheBrowser) {
    std::vector<std::string> opened;
    machine.browser = [&](const std::string& address) { opened.push_back(address); };
    for (const char* bad : {"", "https://", "file:///etc/passwd", "--help", "javascript:alert(1)", "http://a b",
                            "https://a\nb", " https://example.org"})
        EXPECT_FALSE(machine.openLink(bad)) << bad;
    EXPECT_TRUE(machine.openLink("https://example.org/?a=1&b=$(c)"));
    EXPECT_EQ(opened, std::vector<std::string>{"https://example.org/?a=1&b=$(c)"});
}

TEST_F(DeviceTest, APatternRestsPulsesAndRepeatsFromWhereItSays) {
    // Times are in milliseconds and begin with a rest: still until 0.1 s, on until 0.3 s, then no
    // value, which means ended and differs from a strength of 0.
    const Vibration once{{100, 200}};
    EXPECT_EQ(once.strengthAt(0.05), 0);
    EXPECT_EQ(once.strengthAt(0.25), 1);
    EXPECT_FALSE(once.strengthAt(0.35));

    // Repeats from step 1, so after 0.3 s the last two steps loop every 0.2 s. 0.35 falls back to
    // 0.15, in the step of 255; 0.45 to 0.25, where 51 / 255 = 0.2.
    const Vibration looping{{100, 100, 100}, {0, 255, 51}, 1};
    EXPECT_EQ(looping.strengthAt(0.35), 1);
    EXPECT_EQ(looping.strengthAt(0.45), 0.2f);
    EXPECT_FALSE(Vibration({{0}, {}, 0}).strengthAt(1)) << "a loop of no length";
    EXPECT_FALSE(Vibration({{10}, {}, 5}).strengthAt(1)) << "a loop from past the end";
}

TEST_F(DeviceTest, AVibrationEndsOnTimeWhileTheGameIsPaused) {
    // Game time stands still, so the pulse can end only by real time.
    gameClock().scale = 0;
    machine.vibrate(Vibration::pulse(200));
    runSeconds(0.1f);
    EXPECT_EQ(machine.vibrationStrength(), 1);
    runSeconds(0.2f);
    EXPECT_EQ(machine.vibrationStrength(), 0);
}

} // namespace
} // namespace pantry
