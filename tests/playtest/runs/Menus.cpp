/*
 * Plays one long session from the first launch on: the menu, the profile, the garage, the shop,
 * the settings, and then repeated trips between the two scenes. play() fixes the order, and the
 * steps lean on it, since the cash, the chosen character, the carried box and the event journal
 * pass from one to the next. saveGameUnderWay() resets the preferences twice on the way but leaves
 * the journal, so event counts run over the whole session. The last part compares objects,
 * listeners and heap to find what a trip leaves behind.
 */
#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "game/customers/CustomerSpawner.h"
#include "game/hud/GameplayUI.h"
#include "game/menus/GameSettings.h"
#include "game/menus/Garage.h"
#include "game/menus/MainMenuHandler.h"
#include "game/shop/BoxHandler.h"
#include "game/shop/ShopController.h"
#include "game/sound/SoundHandler.h"
#include "game/state/GameEvents.h"
#include "game/state/GameManager.h"
#include "game/state/SaveSystem.h"
#include "online/Online.h"
#include "playtest/Meter.h"
#include "playtest/Run.h"
#include "playtest/Saves.h"
#include "playtest/Shopkeeping.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <malloc.h>

namespace pantry {
namespace {

// The numbers that selectedCharacter() gives and Garage::owns() takes. In the profile, "Male"
// selects 0 and "Female" 1.
constexpr int sam = 0, poppy = 1, bruno = 2;

/// Two boxes wait on the pavement, and the level's bar is a quarter full.
void saveGameUnderWay(Player& player, float cash) {
    player.prepareSave([cash] {
        // Clearing also takes back the characters unlocked before: unlockByVideos() relies on it
        // to find Bruno locked again after he was bought in the menu.
        prefs().clear();
        saveTutorialDone();
        prefs().setInt("1st", 1);
        prefs().setInt("First_Open", 1);
        prefs().setInt("shopLevel", 4);
        // Level 4 takes 12 points, so 3 of them fill the bar to 3 / 12 = 0.25, which
        // lookRoundTheMenu() checks.
        prefs().setFloat("CurrentLevelPoint", 3);
        prefs().setInt("Flour", 2);
        SaveSystem::Cash(cash);
    });
}

// Reads the journal afresh on each call, one JSON object to a line, and counts exact matches of
// the event's name. A journal that does not exist yet gives 0, while a line that is not JSON or
// has no "event" throws.
int timesReported(const Player& player, std::string_view event) {
    int count = 0;
    std::ifstream journal(player.launchOptions.paths.state / Online::eventsFile);
    for (std::string line; std::getline(journal, line);)
        count += nlohmann::json::parse(line).at("event") == event;
    return count;
}

void launchIntoMenu(Player& player) {
    player.switchOn();
    player.waitFor("Menu/Play");
    player.wait(1);
}

void watchVideo(Player& player, const Target& button) {
    // Counted before the tap, so that only a video finished after it ends the wait.
    const int before = player.adsWatched();
    player.wait(1.5f); // The next one takes a moment to load.
    player.tap(button);
    player.waitUntil("the video has been watched", [&] { return player.adsWatched() > before; });
    player.wait(0.2f);
}

void goHome(Player& player) {
    player.tap("SettingsButton");
    player.tap("Home");
    player.waitFor("Menu/Play");
}

void launchForTheFirstTime(Player& player) {
    player.step("launch for the first time");
    player.switchOn();
    player.wait(0.4f);
    player.shot("splash");
    // The limit is strict: with the 0.4 seconds before the shot, the shop has to be there about a
    // second after switching on.
    player.waitUntil("the shop, with no menu before it", [] { return bool(GameManager::Instance); }, 0.6f);
    player.waitFor("FollowObj_Panel");
    player.expect(timesReported(player, "beta_First_Open") == 1, "the splash reports the opening");
}

void lookRoundTheMenu(Player& player) {
    player.step("launch again, into the menu");
    // This sum puts the player just short of Chef Bruno's price of 400. One video's 5 makes
    // 399.50, with which buyInTheMenu() is refused, and a second makes 404.50, which leaves 4.50
    // once he is bought.
    saveGameUnderWay(player, 394.5f);
    player.launchOptions.configuration.links = {.privacy = "https://example.org/privacy",
                                                .rate = "https://example.org/rate",
                                                .moreGames = "https://example.org/more"};
    launchIntoMenu(player);
    player.shot("menu");
    player.expect(player.reads("Shop LVL 4") && player.reads("394.50"), "it shows the level and the cash");
    player.expect(MainMenuHandler::instance->img_ShopLevelBar->fillAmount == 0.25f, "the bar is a quarter full");

    player.step("follow the links");
    std::string opened;
    // Keeps the last part of each address, slash included, so the three taps add up to one string
    // that shows where they led and in which order. It writes to a local string, so the browser
    // must be reset before this function returns.
    device().browser = [&](const std::string& address) { opened += address.substr(address.rfind('/')); };
    for (const char* link : {"Rate us", "More games", "Privacy"})
        player.tap(link);
    device().browser = nullptr;
    player.expect(opened == "/rate/more/privacy", "each opens its own address");

    player.step("watch a video for cash");
    watchVideo(player, "FreeCash");
    player.expect(player.reads("399.50"), "it pays 5");
}

void fillInTheProfile(Player& player) {
    player.step("give a name and a gender");
    player.tap("Profile");
    // If the name were read as markup, the closing tag would not show as typed. The ë also takes
    // more than one byte in UTF-8.
    player.type("NameField", "Zoë </color>");
    player.shot("name");
    player.tap("Next");
    player.tap("Female");
    player.shot("gender");
    player.expect(player.reads("Hello, Zoë </color>!"), "the name shows as it was typed");
    player.expect(selectedCharacter() == poppy, "the woman is selected");
    // Changes the choice before "Done", so that play() can check that the later tap wins.
    player.tap("Male");
    player.tap("Done");
}

void hire(Player& player, int character, const std::string& where) {
    player.tap("Hire");
    // Four waits of 1.45 seconds come to 5.8, and the wait after the loop allows 1.4 more. The
    // cutscene must therefore still run after about 5.8 seconds and be over by about 7.2, so a
    // change to its length needs both numbers looked at.
    for (const char* moment : {"-door", "-walk", "-cheer", "-wave"}) {
        player.wait(1.45f);
        player.shot("hire-" + where + moment);
    }
    player.expect(Garage::instance->HireCutscene->isActive(), "the cutscene is still playing");
    player.waitUntil("the garage closes", [] { return !Garage::instance->isShown(); }, 1.4f);
    player.expect(selectedCharacter() == character, "the character is selected");
}

void buyInTheMenu(Player& player) {
    player.step("be refused a character");
    player.tap("Characters");
    player.shot("garage");
    player.tap("Candidates/Chef Bruno");
    player.tap("Buy");
    player.shot("refused");
    player.expect(!Garage::owns(bruno) && SaveSystem::Cash() == 399.5f && player.sees("TooDear"), "nothing is sold");
    player.tap("GaragePanel/Close");

    player.step("buy him, and hire him");
    watchVideo(player, "FreeCash");
    player.tap("Characters");
    player.tap("Candidates/Chef Bruno");
    player.tap("Buy");
    player.shot("congratulations");
    player.expect(player.reads("Chef Bruno IS UNLOCKED"), "it says so");
    player.expect(timesReported(player, "beta_Chef Bruno_Unlocked") == 1, "the purchase is reported");
    player.tapAt({30, 180});
    hire(player, bruno, "menu");
    player.wait(1);
    player.shot("menu-after-hire");
    // "404.50" also ends in "4.50", so the first check alone could pass on a sum that was never
    // reduced.
    player.expect(player.reads("4.50") && !player.reads("404.50"), "the menu shows the cash that is left");
}

void carryABox(Player& player) {
    player.step("carry a box");
    const BoxHandler& box = fetchBox(player);
    walkTo(player, {-2, 0, 2});
    // The box counts as carried when its object hangs below the walker's in the object tree.
    player.expect(box.object().isActive() && box.object().isAtOrBelow(walker()), "it is in the new character's hands");
    player.wait(1.1f);
    player.expect(!player.sees("GarageButton"), "the garage is shut meanwhile");
}

void startWork(Player& player) {
    player.step("go to work");
    player.tap("Menu/Play");
    player.shot("loading");
    player.waitUntil("the shop", [] { return bool(GameManager::Instance); });
    player.wait(4);
}

void unlockByVideos(Player& player) {
    player.step("unlock a character with one video");
    saveGameUnderWay(player, 20);
    launchIntoShop(player);
    player.tap("GarageButton");
    player.tap("Candidates/Poppy");
    player.shot("one-video");
    watchVideo(player, "Unlock");
    player.expect(Garage::owns(poppy) && player.reads("Poppy IS UNLOCKED"), "she is unlocked");
    player.tap("Great!");

    player.step("unlock another with ten");
    player.tap("Candidates/Chef Bruno");
    // Before each video the panel has to read the number watched so far, from 0/10 to 9/10, with
    // Bruno still locked; the tenth unlocks him. The frame at the start lets the screen catch up
    // with the last video before it is read.
    for (int watched = 0; watched < 10; ++watched) {
        player.frame();
        player.expect(!Garage::owns(bruno) && player.reads(fmt::format("{}/10", watched)), "the videos are counted");
        watchVideo(player, "Watch");
    }
    player.expect(Garage::owns(bruno) && prefs().getInt("Total_Reward_Watch") == 0, "the count starts again");
    // The one report for Bruno is the purchase made in buyInTheMenu(), still in the journal
    // although the save has been reset since. A second would have come from the videos.
    player.expect(timesReported(player, "beta_Poppy_Unlocked") == 0 &&
                      timesReported(player, "beta_Chef Bruno_Unlocked") == 1,
                  "an unlock by videos is not reported as a purchase");
    player.tap("Great!");

    player.step("hire in the shop");
    // Noted before hiring, since walker() gives a different character afterwards, who has to stand
    // within 0.1 of this spot.
    const Vec3 place = walker().position();
    player.tap("Candidates/Poppy");
    hire(player, poppy, "shop");
    player.expect(walker().isActive() && glm::distance(walker().position(), place) < 0.1f, "she takes his place");
}

/// Degrees that a short drag turns the view.
float turnOfOneDrag(Player& player) {
    const auto yaw = [] { return Camera::main()->object().angles().y; };
    const float before = yaw();
    player.dragView({40, 0}, 0.5f);
    player.wait(0.5f);
    // Going from 350 to 10 degrees is a turn of 20, not 340, so the yaws are not simply
    // subtracted. Turning that goes on in the half second after the drag is counted too.
    return angleBetween(before, yaw());
}

void halveTheLookSpeed(Player& player, float usual) {
    // Measures one drag, lowers the slider, and measures the same drag again. Rounding down makes
    // the half inexact: 10 becomes 5, a share of 0.5, but 15 becomes 7, a share of about 0.47. The
    // range from 0.4 to 0.6 leaves room for both.
    const float before = turnOfOneDrag(player);
    const Slider& slider = *world().findFirst<GameSettings>()->slider_sensitivity;
    player.tap("SettingsButton");
    player.expect(slider.value() == usual, "the slider shows this camera's speed");
    player.slide(slider, std::floor(usual / 2));
    player.tap("Resume");
    const float share = turnOfOneDrag(player) / before;
    player.expect(share > 0.4f && share < 0.6f, fmt::format("a drag turns half as far, not {:.2f}", share));
}

/// Each level is drawn from one spot in the road. Where the game draws, each costs more than the one below, measured
/// while the pause holds everyone in the street still.
void compareTheQualities(Player& player) {
    player.step("look down the street at each quality");
    walkTo(player, {-2, 0, -7.5f});
    turnView(player, 90, 5);
    constexpr std::array levels{"low", "medium", "high"};
    player.tap("SettingsButton");
    // Starting from 0 asks of the lowest level only that it draws something. Without a display
    // there is nothing to count and the loop is passed over; either way the panel is still open
    // for the loop after it.
    int fewerTriangles = 0;
    for (int step = 0; step < std::ssize(levels) && player.launchOptions.display != Display::None; ++step) {
        player.slide("Graphics", float(step));
        const int triangles = drawFrame(player).triangles;
        player.note(fmt::format("triangles_{}", levels[step]), triangles);
        player.expect(triangles > fewerTriangles, fmt::format("{} draws more than the level below", levels[step]));
        fewerTriangles = triangles;
    }
    for (int step = 0; step < std::ssize(levels); ++step) {
        player.slide("Graphics", float(step));
        player.tap("Resume");
        player.wait(0.5f);
        player.shot(fmt::format("quality-{}", levels[step]));
        // The panel is opened again except after the last level, so the function ends with the
        // game running at high quality, as changeTheSettings() expects to find it after the visit
        // to the menu.
        if (step + 1 < std::ssize(levels))
            player.tap("SettingsButton");
    }
}

void changeTheSettings(Player& player) {
    player.step("pause");
    player.tap("SettingsButton");
    player.shot("settings");
    // Read once the panel is open. The later check can ask for the very same value because a
    // paused clock must not advance at all.
    const double pausedAt = gameClock().now;
    player.expect(!Sun::anyCastsShadows() && player.reads("90 FPS") && player.reads("Medium"), "it shows the defaults");
    player.tap("Keys");
    player.shot("keys");
    player.tap("Options");

    player.step("change each setting");
    const SoundHandler& sound = *SoundHandler::sounds;
    player.expect(sound.Mfx->volume() == 0.05f, "the music is as loud as its slider says");
    player.slide("Options/Sound", 0.5f);
    player.slide("Options/Music", 0);
    player.expect(nearlyEqual(sound.Sfx->volume(), 0.5f) && sound.Mfx->volume() == 0, "the volumes follow");
    for (const int step : {0, 1, 2}) {
        player.slide("Graphics", float(step));
        // The two sliders move against each other: step 0 asks for 90 frames a second, step 1 for
        // 60 and step 2 for 30. The loop ends on high quality and 30, which are read again after
        // the visit to the menu.
        player.slide("Frame rate", float(2 - step));
        player.expect(atmosphere().quality == Quality(step), "the quality follows");
        player.expect(device().targetFrameRate == 90 - 30 * step, "the frame rate follows");
    }
    player.tap("Shadows");
    player.expect(Sun::anyCastsShadows(), "the sun casts shadows");
    player.shot("settings-changed");
    player.expect(gameClock().now == pausedAt, "the game has stood still");
    player.tap("SettingsPanel/Close");
    player.expect(gameClock().scale == 1, "it goes on");
    compareTheQualities(player);

    player.step("slow both cameras down");
    halveTheLookSpeed(player, 10);
    player.tap("GarageButton");
    player.tap("FirstPerson");
    player.expect(selectedCharacter() == firstPersonCharacter && walker().isActive(), "the view is first person");
    // The slider has to show 15 here although it was left at 5 for the other camera: each of the
    // two keeps its own speed.
    halveTheLookSpeed(player, 15);

    player.step("find the settings true after a visit to the menu");
    goHome(player);
    player.goToShop();
    player.tap("SettingsButton");
    player.expect(player.reads("50%") && player.reads("High") && player.reads("30 FPS"), "the panel shows them");
    player.tap("Resume");
}

// Listeners are counted in the shop, but objects and heap back in the menu, so change the moments
// of counting for both footprints alike.
struct Footprint {
    std::size_t objects;
    int listeners;
    std::size_t heapBytes;
};

Footprint travelToTheShopAndBack(Player& player) {
    player.goToShop();
    player.wait(3.5f);
    // How long the spawner holds the next shopper back is left to chance, and so is whether its job for that is
    // still running: leave that one out.
    const int listeners = GameManager::AdsFunction.count() + GameManager::_shopLevel.count() +
                          GameplayUI::UpdateProduct_Data.count() + ShopController::updateShopData.count() +
                          world().jobCount() - int(CustomerSpawner::instance->sendingShopper());
    goHome(player);
    player.wait(2);
    return {world().allObjects().size(), listeners, mallinfo2().uordblks};
}

void travelTwentyTimes(Player& player) {
    player.step("go between the menu and the shop twenty times");
    goHome(player);
    // The first round trip goes unmeasured, so that what is loaded once and kept does not count as
    // growth. The second gives the baseline, and the loop makes 18 more, twenty in all.
    travelToTheShopAndBack(player);
    const Footprint first = travelToTheShopAndBack(player);
    Footprint last = first;
    for (int trip = 2; trip < 20; ++trip)
        last = travelToTheShopAndBack(player);

    // The sizes are unsigned, so they become doubles before the subtraction: a heap that shrank
    // gives a negative growth, not a huge one. A limit of 512 KiB over 18 trips allows about 28
    // KiB a trip.
    const double growth = (double(last.heapBytes) - double(first.heapBytes)) / 1024;
    player.note("heap_growth_kib", growth);
    player.expect(last.objects == first.objects, fmt::format("{} objects are still {}", last.objects, first.objects));
    player.expect(last.listeners <= first.listeners, "no listener or job is left behind");
    player.expect(growth < 512, fmt::format("the heap stays as it is, not {:.0f} KiB larger", growth));
}

void play(Player& player) {
    launchForTheFirstTime(player);
    lookRoundTheMenu(player);
    fillInTheProfile(player);
    player.expect(selectedCharacter() == sam, "the last choice counts");
    buyInTheMenu(player);
    startWork(player);
    carryABox(player);

    player.step("go home with the box in hand");
    goHome(player);
    player.frame();
    // The holding flag belongs to no scene object, and the way home led through the paused
    // settings panel, so both have to be put right on the way.
    player.expect(!GameEvents::isHoldingItem && gameClock().scale == 1, "the hands are empty, and time runs");

    unlockByVideos(player);
    carryABox(player);
    // The garage button is gone while a box is carried, and changeTheSettings() needs it to choose
    // the first-person view, so the box is dealt with first.
    unpackBox(player);
    binBox(player);
    changeTheSettings(player);
    travelTwentyTimes(player);
}

// Layout.cpp plays this run by its name too, and its check that every panel was opened counts the
// ones opened here.
const Run menus{"menus", "The splash, the main menu, the garage in both scenes, and every setting", play};

} // namespace
} // namespace pantry
