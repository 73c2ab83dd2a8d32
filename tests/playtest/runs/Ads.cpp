/*
 * Plays the shop under three advertising set-ups in one run: a first network with ads to give, a
 * fallback behind an empty one, and advertising switched off. Each pass launches the game again
 * through launchWith() on the save prepared at the start, asks for rewards, and picks boxes up
 * until the paced ad is due. The event files carry on from launch to launch, so the expected
 * counts are running totals and the passes must keep their order.
 */
#include "engine/storage/Prefs.h"
#include "engine/storage/SaveFile.h"
#include "engine/ui/Button.h"
#include "game/hud/GameplayUI.h"
#include "game/state/GameManager.h"
#include "game/state/LevelUpgradeHandler.h"
#include "playtest/Run.h"
#include "playtest/Saves.h"
#include "playtest/Shopkeeping.h"
#include "playtest/Trading.h"

#include <nlohmann/json.hpp>

#include <fstream>

namespace pantry {
namespace {

constexpr float videoReward = 10;

float energy() {
    return prefs().getFloat("Energy");
}

// A file that cannot be opened counts as 0. Each line has to be a JSON object with an "event" key,
// or the parser throws.
int timesRecorded(const Player& player, const char* file, std::string_view event) {
    int count = 0;
    std::ifstream lines(player.options().saveFolder / file);
    for (std::string line; std::getline(lines, line);)
        count += nlohmann::json::parse(line).at("event") == event;
    return count;
}

void expectInBothFiles(const Player& player, std::string_view event, int times) {
    for (const char* file : {Online::eventsFile, Online::designFile})
        player.expect(timesRecorded(player, file, event) == times,
                      fmt::format("{} holds {} {} times", file, event, times));
}

// adsWatched() runs on through the launches, so it is compared with its value before this one, not
// with 0. Interruptions are handled for the player only during the launch; afterwards the steps
// deal with the ads themselves.
void launchWith(Player& player, OnlineSettings settings) {
    player.launchOptions.configuration.online = std::move(settings);
    player.handlesInterruptions = true;
    const int watched = player.adsWatched();
    launchIntoShop(player);
    player.wait(2);
    player.expect(player.adsWatched() == watched, "no ad greets the player");
    player.handlesInterruptions = false;
}

/// Presses the energy counter, lets `watch` deal with what follows, and returns the energy gained.
float askForEnergy(Player& player, const std::function<void()>& watch) {
    const float before = energy();
    player.tap("TopBar/Energy");
    watch();
    // Leaves time for a second payment to show in the difference as well: paid twice, the gain
    // would be 20 instead of 10.
    player.wait(2);
    return energy() - before;
}

void watchForEnergy(Player& player) {
    player.step("watch an ad for energy");
    const float watched = askForEnergy(player, [&] {
        const double stoppedAt = gameClock().now;
        player.wait(1);
        player.shot("rewarded");
        player.expect(gameClock().now == stoppedAt && !player.canSteer(), "the game stands still behind the ad");
        player.sitThroughAd();
    });
    player.expect(watched == videoReward, "the reward is paid once");

    player.step("close an ad early");
    player.expect(askForEnergy(player, [&] { player.tap("CloseAd"); }) == videoReward,
                  "the reward is paid all the same");
}

/// Two ad occasions: one at the press, and one when the box reaches the hands.
void pickUpAndDrop(Player& player) {
    fetchBox(player);
    player.tap(hud().btn_Throw);
}

// Each pick-up uses two occasions, so the two rounds of the loop use four, and the third pick-up
// brings the fifth and sixth. The sum holds only if nothing earlier in the same launch has used
// one, so call this once per launch.
void reachSixthOccasion(Player& player, bool expectsAd) {
    player.step("pick a box up three times");
    const Ref<Object> notice = GameManager::Instance->ShowAdsCanv;
    for (int time = 0; time < 2; ++time) {
        pickUpAndDrop(player);
        player.wait(1.5f);
        player.expect(!notice->isShown(), "no ad is announced before the sixth occasion");
    }
    pickUpAndDrop(player);
    player.expect(notice->isShown() == expectsAd, "the sixth occasion brings the notice if advertising is on");
    if (!expectsAd)
        return;

    player.shot("notice");
    // No ad may show 1.5 seconds after the notice, but one must within 2 more, so it comes between
    // about 1.5 and 3.5 seconds.
    player.wait(1.5f);
    player.expect(!player.sees("FullScreenAd"), "the notice gives fair warning");
    player.waitFor("FullScreenAd", 2);
    player.shot("interstitial");
    // Its words say what the pill does, so the pill does it.
    player.waitUntil("the way back", [&] { return player.reads("Back to the game"); }, 10);
    player.shot("interstitial-over");
    player.tap("ContinueAd");
    player.wait(0.5f);
    player.expect(!player.sees("FullScreenAd") && !notice->isShown() && player.canSteer(), "the game goes on");
}

void doubleLevelReward(Player& player) {
    player.step("double a level's reward");
    const LevelUpgradeHandler& levels = *LevelUpgradeHandler::instance;
    // Read before the ad and the claim, so the difference covers both. From 100, a reward of 50
    // would have to leave 200.
    const float before = saveFile().loadFloat("Cash");
    player.tap(levels.DoubleRewardbttn);
    player.sitThroughAd();
    claimLevel(player);
    player.wait(1); // For the next ad to load.
    player.expect(saveFile().loadFloat("Cash") == before + 2 * float(levels.LevelReward[0]), "the reward is doubled");
}

void skipTruckWait(Player& player) {
    player.step("skip the wait for the truck");
    orderBoxes(player, ShopItem::Cookies);
    player.tap("SkipForVideo");
    player.sitThroughAd();
    player.waitUntil("the box comes", [] { return !parcelsOf(ShopItem::Cookies).empty(); }, 3);
}

void playWithMediation(Player& player) {
    launchWith(player, {});
    doubleLevelReward(player);
    watchForEnergy(player);
    reachSixthOccasion(player, true);
    skipTruckWait(player);

    player.step("read the analytics");
    // One for the level, two for energy and one for the truck make 4, the ad closed early
    // included. The single interstitial brings the impressions to 5.
    expectInBothFiles(player, "beta_ad_Mediation_Rewarded", 4);
    expectInBothFiles(player, "beta_ad_Mediation_Interstitial", 1);
    expectInBothFiles(player, "beta_Level_1_Completed", 1);
    player.expect(timesRecorded(player, Online::eventsFile, "ad_impression") == 5, "each ad is one impression");
}

void playWithFallback(Player& player) {
    player.step("fall back on the second network");
    OnlineSettings settings;
    settings.mediation.fill = false;
    launchWith(player, settings);
    player.expect(askForEnergy(player, [&] { player.sitThroughAd(); }) == videoReward, "the fallback pays once");
    reachSixthOccasion(player, true);
    // Checked before the next launch, because its own failed request could add to these counts.
    for (const char* event : {"beta_ad_Mediation_Reward_Failed", "beta_vexlo_Rewarded",
                              "beta_ad_Mediation_Inters_Failed", "beta_vexlo_Interstitial"})
        expectInBothFiles(player, event, 1);

    player.step("find no ad anywhere");
    // The first network's fill is still false in these settings, so now neither network has an ad
    // to give.
    settings.fallback.fill = false;
    launchWith(player, settings);
    const float gained = askForEnergy(player, [&] {
        player.shot("toast");
        player.expect(player.reads("Reward is not Loaded yet"), "a toast says so");
    });
    player.expect(gained == 0, "nothing is paid");
    expectInBothFiles(player, "beta_vexlo_Reward_Failed", 1);
}

void playWithoutAdvertising(Player& player) {
    player.step("play with advertising off");
    launchWith(player, {.remoteValues = {{"show_ads", "false"}}});
    player.expect(askForEnergy(player, [&] { player.expect(!player.sees("Toast"), "there is no toast"); }) == 0,
                  "nothing is paid");
    reachSixthOccasion(player, false);
    // Longer than the 3.5 seconds or so in which the notice would have led to an ad, so a late one
    // would be caught holding up the player.
    player.wait(4);
    player.expect(player.canSteer(), "the game plays on");
    // Still the 4 from the first pass: neither the fallback pass nor this one may add to them.
    expectInBothFiles(player, "beta_ad_Mediation_Rewarded", 4);
}

const Run ads{"ads", "Rewards, the paced interstitial, the fallback network, advertising off, and the analytics files",
              [](Player& player) {
                  // Saved once for all three passes. The first pass doubles and claims a level's
                  // reward straight after its launch, without any trade, so this save has to bring
                  // the level that far by itself.
                  player.prepareSave([] {
                      saveTutorialDone();
                      saveFile().saveFloat("Cash", 100);
                      prefs().setInt("Flour", 4);
                      prefs().setFloat("CurrentLevelPoint", 6);
                  });
                  playWithMediation(player);
                  playWithFallback(player);
                  playWithoutAdvertising(player);
                  player.note("ads", player.adsWatched());
              }};

} // namespace
} // namespace pantry
