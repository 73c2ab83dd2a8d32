/*
 * Runs the whole application inside tests, and the frame pacer by itself. The first two tests play
 * the same scene under different displays and compare the object positions or the pictures. The
 * others check the notice about a damaged save and how the pacer spends its time.
 */
#include "app/Application.h"

#include "app/FramePacer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/hud/SaveNotice.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <thread>

namespace pantry {
namespace {

TEST(ApplicationTest, DrawingChangesNothing) {
    const auto placesAfterPlaying = [](Display display) {
        Application game({.display = display, .size = {320, 240}, .configuration = {.online = {.askConsent = false}}});
        world().loadScene("GamePlayFinal");
        input().keyDown('w');
        for (int frame = 0; frame < 240; ++frame) {
            game.step();
            // Draws at frames 0, 40 and so on up to 200, six times in all, and not at all without
            // a display.
            if (display != Display::None && frame % 40 == 0)
                game.draw();
        }
        // A random number drawn after play comes first: had drawing used up any, the two sequences
        // would be out of step here even if no object had moved differently.
        std::vector<Vec3> places{Vec3(dice().between(0, 1))};
        for (const Object* object : world().allObjects())
            places.push_back(object->position());
        return places;
    };
    EXPECT_TRUE(placesAfterPlaying(Display::None) == placesAfterPlaying(Display::Offscreen));
}

// A display opened for each picture alone draws it as one that stays open does, but for a level of rounding here and
// there: a renderer that has drawn before sends the same triangles in another order.
TEST(ApplicationTest, PicturesLookTheSameWhetherOrNotTheDisplayStaysOpen) {
    const auto picturesTaken = [](Display display) {
        Application game({.display = display, .size = {320, 240}, .configuration = {.online = {.askConsent = false}}});
        world().loadScene("GamePlayFinal");
        std::vector<Pixels> pictures;
        for (int frame = 1; frame <= 60; ++frame) {
            game.step();
            // Frames 30 and 60, so two pictures.
            if (frame % 30 == 0)
                pictures.push_back(game.capture());
        }
        return pictures;
    };
    const auto largestDifference = [](const Pixels& one, const Pixels& other) {
        int largest = 0;
        // `at` throws if the other picture is smaller, rather than reading past its end.
        for (std::size_t i = 0; i < one.bytes.size(); ++i)
            largest = std::max(largest, std::abs(int(one.bytes[i]) - int(other.bytes.at(i))));
        return largest;
    };
    const std::vector<Pixels> kept = picturesTaken(Display::Offscreen);
    const std::vector<Pixels> reopened = picturesTaken(Display::Pictures);
    ASSERT_EQ(reopened.size(), 2u);
    // Guards the comparison below, which two runs of one unchanging picture would pass too.
    EXPECT_GT(largestDifference(kept[0], kept[1]), 100) << "the game moves on between them";
    for (std::size_t i = 0; i < kept.size(); ++i)
        EXPECT_LE(largestDifference(kept[i], reopened[i]), 2) << "picture " << i + 1;
}

TEST(ApplicationTest, ThePlayerIsToldOfADamagedSaveOnce) {
    const TemporaryFolder folder;
    // Written before the application starts, so that it finds a file that is no database.
    folder.write(Storage::databaseName, std::string(4096, 'x'));
    Application game({.paths = Paths::allIn(folder.path), .scene = [] {}});
    game.step();
    game.step();
    const SaveNotice& notice = *world().findFirst<SaveNotice>();
    ASSERT_TRUE(notice.panel->isActive());
    EXPECT_NE(notice.message->text.find("damaged"), std::string::npos);

    notice.panel->findBelow<Button>()->click();
    // Another frame gives the notice the chance to come back, which it must not take.
    game.step();
    EXPECT_FALSE(notice.panel->isActive());
}

TEST(FramePacerTest, SleepsAndDoesNotHurryAfterAStall) {
    FramePacer pacer;
    std::this_thread::sleep_for(std::chrono::milliseconds(150));
    // The time returned covers the whole stall, not just one frame of 11 ms.
    EXPECT_GE(pacer.awaitFrame(90), 0.15f);

    const auto began = std::chrono::steady_clock::now();
    const std::clock_t busyBefore = std::clock();
    // Nine frames at 90 a second take 100 ms. A pacer that made up for the stall of 150 ms, worth
    // over 13 frames, would rush through them without waiting.
    for (int frame = 0; frame < 9; ++frame)
        pacer.awaitFrame(90);
    EXPECT_GE(std::chrono::steady_clock::now() - began, std::chrono::milliseconds(80));
    // `std::clock` counts processor time: sleeping uses next to none, while spinning for 100 ms
    // would exceed the 50 ms allowed.
    EXPECT_LT(std::clock() - busyBefore, CLOCKS_PER_SEC / 20);
}

} // namespace
} // namespace pantry
