/*
 * Tests the scripted player that other playtests rely on, using small scenes built on the spot. It
 * must act as a real player could: scroll to reach a button, be stopped by a dialog, and use two
 * thumbs at once. The last test checks the layout audit against a screen with planted faults.
 */
#include "content/screens/Screen.h"
#include "engine/ui/Interface.h"
#include "engine/ui/TouchControls.h"
#include "playtest/Player.h"

#include <gtest/gtest.h>

namespace pantry {
namespace {

TEST(ScriptedPlayer, ScrollsToWhatItWantsButCannotPressThroughADialog) {
    int chosen = -1;
    Player player;
    player.launchOptions.scene = [&] {
        const Screen screen("Screen", 0);
        const Scroller list = screen.card("List").size(200, 200).scrollingColumn("Window");
        const Dialog dialog = screen.dialog("Thanks", "Thanks");
        // Twenty buttons in a window 200 high, so the later ones must be scrolled to. Each records
        // its number and opens the dialog over the list.
        for (int i = 0; i < 20; ++i)
            list.button(fmt::format("Item {}", i)).bind(list.object(), [&chosen, i] { chosen = i; }).shows(dialog);
    };
    player.launch();

    player.tap("List/Item 17");
    EXPECT_EQ(chosen, 17);

    // Names the step, which the message of `Stuck` must repeat below.
    player.step("choose again");
    try {
        player.tap("Item 16", 1);
        ADD_FAILURE() << "it pressed a covered button";
    } catch (const Stuck& stuck) {
        // The message has to say both what was being attempted and which dialog was in the way.
        EXPECT_PRED_FORMAT2(testing::IsSubstring, "choose again", stuck.what());
        EXPECT_PRED_FORMAT2(testing::IsSubstring, "Screen/Thanks", stuck.what());
    }
}

TEST(ScriptedPlayer, KeepsOneThumbOnTheStickWhileTheOtherDragsFurtherThanTheScreen) {
    Player player;
    player.launchOptions.scene = [] {
        const Screen screen("Screen", 0);
        screen.group("Look").object().add<LookArea>();
        screen.child("Stick").size(150, 136).at(anchors::bottomLeft).object().add<Stick>();
    };
    player.launch();

    player.pushStick({0, 0.5f});
    player.dragView({2000, 0}, 2);
    // The long drag must neither move the stick nor let go of it.
    EXPECT_NEAR(input().axis("Vertical"), 0.5f, 1e-4);
    player.releaseStick();
    // The axis is read after another frame, once the release has been taken in.
    player.frame();
    EXPECT_EQ(input().axis("Vertical"), 0);
}

TEST(LayoutAudit, FindsEachKindOfFaultAndNoOther) {
    Player player;
    player.launchOptions.scene = [] {
        const Screen screen("S", 0);
        // Stands for a sound layout: it appears in no expected line, so a false alarm about it
        // fails the test.
        screen.button("Fine").at(anchors::top);
        screen.iconButton("Tiny", Icon::Plus).size(30, 30).at(anchors::topLeft);
        screen.label("Far too many words").width(40).at(anchors::left);
        // Off the screen only at 1024x768, which is 4:3; the other sizes are 16:9 or wider and
        // have room for it.
        screen.iconButton("Far", Icon::Plus).at(anchors::centre, {260, 0});
        screen.iconButton("Under", Icon::Plus).at(anchors::bottom);
        // Only 20 to the right of "Under", so the two overlap; the pair is reported once.
        screen.iconButton("Over", Icon::Plus).at(anchors::bottom, {20, 0});
    };
    player.launch();
    const Widget& far = world().findNamed("Far")->get<Widget>();
    interface().layOut();
    // A copy, taken before `shot` tries the other sizes, to compare with the layout afterwards.
    const Rect real = far.layout.bounds();
    player.shot("faults");
    EXPECT_EQ(far.layout.bounds().min, real.min) << "it is left where the real screen puts it";

    const std::string everywhere = " at 1024x768 1280x720 1560x720 2340x1080 2560x1080";
    // Comparing whole sets catches a fault too many as well as one missed.
    EXPECT_EQ(player.layoutFaults(), (std::set<std::string>{
                                         "S/Tiny is too small to touch" + everywhere,
                                         "S/Label (\"Far too many words\") overflows its box" + everywhere,
                                         "S/Far is off the screen at 1024x768",
                                         "S/Over overlaps S/Under" + everywhere,
                                     }));
}

} // namespace
} // namespace pantry
