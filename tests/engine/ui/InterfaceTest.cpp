/*
 * Feeds pointer, key and text events to an input object and checks which controls, lists and
 * layouts answer. Each test builds boxes on the fixture's canvas, where later siblings lie over
 * earlier ones, and then looks at listeners, axes or positions. Events are sent between frames, so
 * a whole stroke may fall within one frame. What lasts for a single frame, such as taps and looks,
 * is read from inside that frame, while held keys and scroll positions can be read after it.
 * Positions run right and down from the top left corner.
 */
#include "engine/ui/Interface.h"

#include "engine/device/Device.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScreenReport.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextField.h"
#include "engine/ui/TouchControls.h"
#include "support/WorldTest.h"

#include <nlohmann/json.hpp>

namespace pantry {
namespace {

/// A screen of 640 by 360 on which a pixel is a unit.
class InterfaceTest : public WorldTest {
protected:
    // The members are built before this body runs, so the canvas object already exists and the
    // screen has its size before any widget is laid out.
    InterfaceTest() {
        machine.screenSize = {640, 360};
        canvas.add<Widget>();
        canvas.add<Canvas>();
    }

    // Anchor and pivot are both the top left corner, so corner is the plain distance from the
    // parent's corner to the widget's. A box at {32, 18} in a panel at {320, 0} starts at (352,
    // 18) on the screen. The object is named Box until a test renames it.
    static Widget& box(Object& parent, Vec2 size, Vec2 corner = {}) {
        auto& widget = parent.addChild("Box").add<Widget>();
        widget.anchor = widget.pivot = anchors::topLeft;
        widget.offset = corner;
        widget.size = size;
        return widget;
    }
    // Puts the control on the object that already holds the box's widget, so that size and corner
    // are the area it is pressed in.
    template <class T>
    T& add(Vec2 size, Vec2 corner = {}) {
        return box(canvas, size, corner).object().add<T>();
    }

    /// Runs a frame, and reads something while the frame's input is still there.
    template <class Read>
    auto during(Read read) {
        // The callback writes to this local by reference, so it has to run within the runFrames
        // below. If it did not, the value-initialised result, such as 0 or false, would come back.
        decltype(read()) seen{};
        canvas.get<Canvas>().after(0, [&] { seen = read(); });
        runFrames();
        return seen;
    }
    /// Returns how many taps reached the world.
    int stroke(Vec2 from, Vec2 to, int pointer = 0) {
        // No frame runs between the press, the move and the lift, so the controls meet the whole
        // stroke at once, in the frame that during() runs.
        controls.pointerDown(pointer, from);
        controls.pointerMove(pointer, to);
        controls.pointerUp(pointer, to);
        return during([&] { return int(controls.taps().size()); });
    }
    int tap(Vec2 point) { return stroke(point, point); }
    void strike(int key) {
        controls.keyDown(key);
        controls.keyUp(key);
        runFrames();
    }

    // Members are built in this order, so the device, the input and the interface exist before the
    // canvas is added to the stage.
    Device machine;
    Input controls;
    Interface widgets;
    Object& canvas = stage.add("Canvas");
};

TEST_F(InterfaceTest, ThreeFingersWorkAtOnceAndHiddenControlsReadNothing) {
    add<LookArea>({640, 360});
    add<Stick>({150, 150}, {0, 210});
    add<KeyButton>({50, 50}, {580, 300}).button = "Sprint";

    // Finger 0 lands on the stick, which spans y 210 to 360, finger 1 on the bare look area and
    // finger 2 on the Sprint button. The look area was added first, so the other two lie over it.
    controls.pointerDown(0, {70, 290});
    controls.pointerDown(1, {300, 100});
    controls.pointerDown(2, {600, 320});
    controls.pointerMove(0, {72, 200});
    controls.pointerMove(1, {312, 100});
    // Twelve pixels are 1/30 of the screen's height of 360, so 0.5 here means 15 for a drag over
    // the full height.
    EXPECT_FLOAT_EQ(during([&] { return controls.axis("Mouse X"); }), 0.5f);
    EXPECT_EQ(controls.axis("Vertical"), 1);
    EXPECT_EQ(controls.axis("Horizontal"), 0);
    EXPECT_TRUE(controls.button("Sprint").held);

    // No finger is lifted before the canvas goes, so the stick and the button must drop their
    // fingers by themselves. The key pressed meanwhile has to wait for the stick to show again.
    canvas.hide();
    controls.keyDown('w');
    runFrames();
    EXPECT_EQ(controls.axis("Vertical"), 0);
    EXPECT_FALSE(controls.button("Sprint").held);

    canvas.show();
    runFrames();
    EXPECT_EQ(controls.axis("Vertical"), 1) << "the key is still down";
    EXPECT_FALSE(controls.button("Sprint").held) << "the finger has lost its hold";
}

/// A control whose own call points forget to chain.
struct Forgetful final : Control {
    // The empty bodies leave the base class's versions uncalled, so holding, letting go and
    // leaving the list of controls must not depend on them.
    void onEnable() override {}
    void onDisable() override {}
    void update() override { ++updates; }
    void cancel() override { ++cancels; }
    int updates = 0;
    int cancels = 0;
};

TEST_F(InterfaceTest, AControlIsHeldAndLetGoWhateverItsCallPointsDo) {
    auto& control = add<Forgetful>({50, 50});
    controls.pointerDown(0, {25, 25});
    runFrames();
    EXPECT_TRUE(control.isHeld());
    EXPECT_EQ(control.updates, 1);

    // Hiding breaks the hold off: cancel runs once, and the update count stays at 1 because a
    // hidden control is not updated.
    control.hide();
    runFrames();
    EXPECT_FALSE(control.isHeld());
    EXPECT_EQ(control.cancels, 1);
    EXPECT_EQ(control.updates, 1);

    control.object().destroy();
    runFrames(2); // A control left in the list would be read here after it was freed.
    // The finger outlives the control that it held, so the lift must cope with a press whose
    // control is gone.
    controls.pointerUp(0, {25, 25});
    runFrames();
}

TEST_F(InterfaceTest, AButtonThatIsCoveredUnderTheFingerIsNotClicked) {
    auto& opener = add<Button>({50, 50});
    auto& other = add<Button>({50, 50}, {100, 0});
    // The dialog is added last and fills the screen, so once shown it lies over both buttons and
    // over any finger still on them.
    Object& dialog = add<Button>({640, 360}).object();
    dialog.hide();
    opener.bind(dialog, &Object::show);
    other.bind(dialog, [] { FAIL() << "it was clicked through the dialog"; });

    // Finger 1 is already down on the second button when finger 0 opens the dialog. The tap runs a
    // frame, so the dialog is up before finger 1 lifts.
    controls.pointerDown(1, {120, 20});
    tap({20, 20});
    controls.pointerUp(1, {120, 20});
    runFrames();
    EXPECT_TRUE(dialog.isShown());
}

TEST_F(InterfaceTest, AFlickTurnsAsFarAsASlowDrag) {
    add<LookArea>({640, 360});
    controls.pointerDown(0, {100, 100});
    controls.pointerMove(0, {280, 100});
    float distance = 0;
    float bySpeed = 0;
    // One frame gives out a look of 1 at most, so the rest of a quick move is spread over the
    // frames that follow. At 15 per screen height, 180 of 360 pixels come to 7.5 and need at least
    // eight of these twenty frames.
    for (int i = 0; i < 20; ++i) {
        const Vec2 read = during([&] { return Vec2(controls.look().x, controls.lookSpeed().x); });
        EXPECT_LE(read.x, 1);
        distance += read.x;
        // The speed is a rate, so it is multiplied by the frame's length before it is summed. Both
        // ways of reading must add up to the same half screen.
        bySpeed += read.y * frameSeconds;
    }
    EXPECT_NEAR(distance, Input::lookPerScreen / 2, 1e-4);
    EXPECT_NEAR(bySpeed, Input::lookSpeedPerScreen / 2, 1e-4);
}

TEST_F(InterfaceTest, OnlyAPressThatNoControlUsesTapsTheWorld) {
    // The look area ends at x = 300, so a press at x = 500 meets no control at all.
    add<LookArea>({300, 360});
    // A locked button still takes the press that lands on it. It does not let it through to the
    // view or the world.
    add<Button>({50, 50}).interactable = false;
    box(canvas, {50, 50}, {0, 100}).blocksInput = true;

    EXPECT_EQ(tap({500, 100}), 1) << "bare screen";
    EXPECT_EQ(stroke({500, 100}, {540, 100}), 0) << "a drag across bare screen";
    EXPECT_EQ(stroke({200, 100}, {202, 101}), 1) << "an unsteady tap in the look area";
    EXPECT_EQ(stroke({200, 100}, {240, 100}), 0) << "a drag of the view";
    EXPECT_EQ(stroke({200, 100}, {200, 100}, Input::lookMouse), 0) << "the right button";
    EXPECT_EQ(tap({25, 25}), 0) << "a locked button";
    EXPECT_EQ(tap({25, 125}), 0) << "a panel";
}

TEST_F(InterfaceTest, EveryFingerOnTheViewLooksAndOnlyAShortStillPressTaps) {
    add<LookArea>({640, 360});
    controls.pointerDown(0, {100, 100}); // A thumb that rests.
    runFrames();
    controls.pointerDown(1, {300, 100});
    controls.pointerMove(1, {336, 100});
    // At 15 per screen height, 36 pixels would be 1.5, but one frame gives out no more than 1.
    EXPECT_FLOAT_EQ(during([&] { return controls.look().x; }), 1) << "a second finger turns the view";
    // This lift falls in the same frame as the stroke below, so the count of 1 also shows that the
    // finger that dragged adds no tap.
    controls.pointerUp(1, {336, 100});
    EXPECT_EQ(stroke({400, 200}, {400, 200}, 3), 1) << "and a third taps beside the resting one";

    // Lifted at these ages, a press held still taps or does not.
    for (const auto& [seconds, taps] : {std::pair{0.0f, 1}, {0.3f, 1}, {0.6f, 0}, {60.0f, 0}}) {
        // Presses of 0 and 0.3 seconds tap while those of 0.6 and 60 do not, so the limit lies
        // between 0.3 and 0.6. The resting thumb stays down throughout and must not change the
        // count.
        controls.pointerDown(2, {500, 300});
        runSeconds(seconds);
        controls.pointerUp(2, {500, 300});
        EXPECT_EQ(during([&] { return int(controls.taps().size()); }), taps) << "held " << seconds << " s";
    }
    controls.pointerUp(0, {100, 100});
    EXPECT_EQ(during([&] { return int(controls.taps().size()); }), 0) << "the thumb that rested";
}

TEST_F(InterfaceTest, APressThatAPanelCoveredNeverReachesTheWorld) {
    add<LookArea>({640, 360});
    auto& opener = add<Button>({50, 50}, {590, 0});
    // The panel spans (100, 30) to (500, 330), so it covers the finger at (300, 200) but leaves
    // the opener at the right edge free to be tapped.
    Widget& panel = box(canvas, {400, 300}, {100, 30});
    panel.blocksInput = true;
    panel.object().hide();
    opener.bind(panel.object(), &Object::show);

    // Lifted under the panel, and lifted after the panel has gone again.
    for (const bool closedFirst : {false, true}) {
        // This press is still and lasts only a few frames, so it would tap the world if the panel
        // had not come over it.
        controls.pointerDown(0, {300, 200});
        runFrames();
        EXPECT_EQ(stroke({615, 25}, {615, 25}, 1), 0);
        EXPECT_TRUE(panel.object().isShown());
        if (closedFirst) {
            // The frame after hiding lets the view come back under the finger. The press must stay
            // spent even though nothing covers it at the lift.
            panel.object().hide();
            runFrames();
        }
        controls.pointerUp(0, {300, 200});
        EXPECT_EQ(during([&] { return int(controls.taps().size()); }), 0) << closedFirst;
        panel.object().hide();
    }
}

TEST_F(InterfaceTest, AListScrollsUnderWhicheverFingerDragsItWhileOthersRest) {
    auto& view = add<ScrollView>({100, 100});
    view.widget().clips = true;
    // The content is 300 tall in a view of 100, so there are 200 to scroll. The value is 1 at the
    // top and falls as the list moves up.
    view.content = box(view.object(), {100, 300});
    box(view.content->object(), {100, 40}, {0, 0}).object().add<Button>();

    controls.pointerDown(0, {50, 20}); // On a card.
    controls.pointerDown(1, {50, 70}); // Between the cards.
    runFrames();
    controls.pointerDown(2, {50, 95});
    for (const float y : {80.0f, 65.0f, 45.0f}) {
        controls.pointerMove(2, {50, y});
        runFrames();
    }
    // The finger went from 95 to 45, so 50 of 200 are scrolled and 1 - 0.25 leaves 0.75.
    EXPECT_FLOAT_EQ(view.value(), 0.75f) << "it follows the finger that drags it";

    // Finger 1 starts its drag here and takes the lead: its 20 pixels down give back 0.1, making
    // 0.85. The 5 pixels of finger 2 count for nothing.
    controls.pointerMove(1, {50, 90});
    controls.pointerMove(2, {50, 40});
    runFrames();
    EXPECT_FLOAT_EQ(view.value(), 0.85f) << "the finger that began to drag last leads, alone";
    controls.pointerUp(1, {50, 90});
    // Only the move since the last frame counts now, 40 to 30, which takes 0.05 from 0.85. The 5
    // pixels ignored before are not made up.
    controls.pointerMove(2, {50, 30});
    runFrames();
    EXPECT_FLOAT_EQ(view.value(), 0.8f) << "once it lifts, the other leads again";
}

TEST_F(InterfaceTest, AListOfRowsShowsOnlyWholeRowsAndComesToRestWithOneAtItsTop) {
    auto& view = add<ScrollView>({100, 100});
    view.widget().clips = true;
    Widget& rows = box(view.object(), {100, 0});
    rows.size.y = 0; // As tall as its rows.
    rows.flow = Flow::Column;
    view.content = rows;
    for (int row = 0; row < 6; ++row)
        box(rows.object(), {100, 40});
    // Lays out first, so that the answer reflects the latest scroll. The view sits at the screen's
    // top, so the rows' origin goes negative by exactly what has been scrolled.
    const auto top = [&] {
        widgets.layOut();
        return -rows.layout.placement.origin.y;
    };
    EXPECT_FLOAT_EQ(top(), 0);
    // A third row of 40 would need 120, more than the 100 given, so the view shrinks to 80.
    EXPECT_FLOAT_EQ(view.widget().layout.size.y, 80) << "two whole rows, and none cut in half";

    for (const auto& [dragged, restsAt] : {std::pair(12.0f, 40.0f), {8, 40}, {-8, 40}, {-12, 0}, {90, 120}}) {
        // Each drag starts where the last one came to rest. From 0, a drag of 12 goes on to the
        // next row at 40, while 8 either way falls back to 40. Then -12 goes back to 0, and 90 is
        // 10 past the row at 80 and so goes on to 120. The direction decides, not the nearest row:
        // 12 is closer to 0 than to 40.
        controls.pointerDown(0, {50, 50});
        for (int step = 1; step <= 4; ++step) {
            controls.pointerMove(0, {50, 50 - dragged * float(step) / 4});
            runFrames();
        }
        runSeconds(0.3f); // Held still, so that it is not flung.
        controls.pointerUp(0, {50, 50 - dragged});
        runSeconds(1);
        EXPECT_NEAR(top(), restsAt, 0.01f) << "after a drag of " << dragged;
    }
    machine.screenSize = {640, 300};
    runFrames();
    EXPECT_NEAR(top(), 120, 0.01f) << "the same row stays at the top when the screen changes";
}

TEST_F(InterfaceTest, AListScrollsAsLittleAsBringsWhatAPointerPointsAtIntoViewAndRestsAtARow) {
    auto& view = add<ScrollView>({100, 100});
    view.widget().clips = true;
    Widget& rows = box(view.object(), {100, 0});
    rows.flow = Flow::Column;
    view.content = rows;
    std::vector<Object*> pointers;
    for (int row = 0; row < 6; ++row) {
        // The pointer is a child of its row, so the row is what gets brought into view. It starts
        // hidden because showing it is what asks for the scroll.
        Object& pointer = box(rows.object(), {100, 40}).object().addChild("Pointer");
        pointer.add<Widget>().size = {10, 10};
        pointer.add<BringsParentIntoView>();
        pointer.hide();
        pointers.push_back(&pointer);
    }
    const auto top = [&] {
        widgets.layOut();
        return -rows.layout.placement.origin.y;
    };
    EXPECT_FLOAT_EQ(top(), 0);

    // Two whole rows show at a time, and a row rests at the top.
    for (const auto& [row, restsAt] : {std::pair(3, 80.0f), {2, 80}, {5, 160}, {0, 0}, {1, 0}}) {
        // Row 3 spans 120 to 160, so its foot meets the foot of the 80 tall view at 80. Row 2 is
        // then already in view and moves nothing. Row 5 ends at 240 and needs 160, row 0 needs 0,
        // and row 1 is in view there.
        pointers[row]->show();
        runFrames(2);
        pointers[row]->hide();
        EXPECT_NEAR(top(), restsAt, 0.01f) << "pointing at row " << row;
        EXPECT_TRUE(view.isAtRest());
    }

    // It waits for the list to show, and a finger that takes hold of the list first has its way.
    view.object().hide();
    // Row 4 ends at 200, and 200 - 80 gives the 120 expected once the list is back.
    pointers[4]->show();
    runFrames(2);
    view.object().show();
    runFrames(2);
    EXPECT_NEAR(top(), 120, 0.01f) << "once the list shows";
    pointers[4]->hide();
    // Row 0 would pull the list back to 0. The finger goes down before a frame has run, so the
    // request is dropped, and it does not come back after the lift.
    pointers[0]->show();
    controls.pointerDown(0, {50, 50});
    runFrames(2);
    controls.pointerUp(0, {50, 50});
    runSeconds(0.5f);
    EXPECT_NEAR(top(), 120, 0.01f) << "a finger on the list cancels it";
}

TEST_F(InterfaceTest, AThumbThatDragsFromAButtonOverTheViewTurnsTheViewInsteadOfClicking) {
    add<LookArea>({640, 360});
    auto& action = add<Button>({80, 70}, {540, 200});
    Widget& card = box(canvas, {200, 100}, {100, 100});
    card.blocksInput = true;
    auto& onCard = box(card.object(), {80, 70}).object().add<Button>();
    int actions = 0, answers = 0;
    action.bind(action, [&] { ++actions; });
    onCard.bind(onCard, [&] { ++answers; });

    controls.pointerDown(0, {560, 230});
    // The finger stays on the button, which spans x 540 to 620, so it is the 30 pixel drag that
    // ends the click and not leaving the button.
    controls.pointerMove(0, {590, 230});
    EXPECT_GT(during([&] { return controls.look().x; }), 0) << "the view turns";
    controls.pointerMove(0, {570, 235});
    runFrames();
    controls.pointerUp(0, {570, 235});
    EXPECT_EQ(during([&] { return int(controls.taps().size()); }), 0);
    EXPECT_EQ(actions, 0) << "lifted on the button it began on";

    EXPECT_EQ(tap({580, 230}), 0);
    EXPECT_EQ(actions, 1) << "a tap still presses it";
    // The same 30 pixels on the card still click, because the card blocks input and so lies
    // between its button and the view.
    stroke({120, 130}, {150, 130});
    EXPECT_EQ(answers, 1) << "a card's button is the card's, however the finger wanders on it";
}

TEST_F(InterfaceTest, ATapBesideTheStickTapsTheWorldAndAPushThereWalks) {
    add<LookArea>({640, 360});
    auto& stick = add<Stick>({150, 136}, {0, 224});
    // The margin reaches 48 past the widget, to x = 198 and up to y = 176. The point (180, 200) is
    // therefore outside the stick but within its reach, and what the finger does next decides
    // between a tap and a push.
    stick.widget().touchMargin = 48;

    EXPECT_EQ(tap({180, 200}), 1) << "beside it";
    EXPECT_EQ(tap({75, 290}), 0) << "on it";
    // With a base set, the ring decides what counts as on the stick. It spans (20, 246) to (112,
    // 338) on the screen, so (140, 350) is outside it though still inside the widget.
    stick.base = box(stick.object(), {92, 92}, {20, 22});
    EXPECT_EQ(tap({140, 350}), 1) << "in a corner of its widget, beside the ring that is drawn";
    EXPECT_EQ(tap({100, 300}), 0) << "on the ring";
    controls.pointerDown(0, {180, 200});
    controls.pointerMove(0, {180, 160});
    EXPECT_EQ(during([&] { return controls.axis("Vertical"); }), 1) << "a push beside it walks";
    controls.pointerUp(0, {180, 160});
    EXPECT_EQ(during([&] { return int(controls.taps().size()); }), 0);
}

TEST_F(InterfaceTest, WhatSlidesUnderAFingerThatIsTappingThereTakesNoneOfItsTapsUntilItRests) {
    add<LookArea>({640, 360});
    // Two buttons of a row, the second of which takes the first one's place when it goes.
    auto& place = add<Button>({76, 66}, {400, 200});
    auto& price = add<Button>({76, 66}, {400, 200});
    auto& beside = add<Button>({40, 40}, {520, 100});
    std::string pressed;
    place.bind(place, [&] { pressed += "place "; });
    price.bind(price, [&] { pressed += "price "; });
    beside.bind(beside, [&] { pressed += "beside "; });
    price.hide();
    const Vec2 slot{438, 233};

    // The first button takes this tap, and the tap starts the wait that the button sliding into
    // its place must respect.
    EXPECT_EQ(tap(slot), 0);
    place.hide();
    price.show();
    runFrames();
    ASSERT_EQ(widgets.widgetAt(slot), &price.widget()) << "the next button has slid into the place";
    EXPECT_TRUE(widgets.comesTooSoon(slot));
    price.object().name = "Price";
    const nlohmann::json report = reportScreen();
    for (const auto& shown : report["widgets"])
        if (shown["name"] == "Price")
            EXPECT_FALSE(shown["tap"]) << "a player outside is told to wait too";
    // Each tap a fifth of a second after the last, and then one after a rest.
    for (const auto& [rest, taps] : {std::pair{0.2f, ""}, {0.2f, ""}, {0.45f, ""}, {0.7f, "price "}}) {
        // Refused taps start the wait again. The third comes about 0.85 seconds after the first
        // button's tap and is still refused, as only 0.45 have passed since the second. After 0.7
        // seconds of rest the button takes it.
        runSeconds(rest);
        pressed.clear();
        EXPECT_EQ(tap(slot + Vec2(3, -2)), 0) << "it never taps the world either";
        EXPECT_EQ(pressed, taps) << "after " << rest << " s";
    }

    price.hide();
    // The last tap pressed the price button, so the view that is uncovered by its going has to
    // wait as well.
    EXPECT_EQ(tap(slot), 0) << "where the button was, the view";
    EXPECT_TRUE(widgets.comesTooSoon(slot));
    controls.pointerDown(0, slot);
    controls.pointerMove(0, slot + Vec2(30, 0));
    EXPECT_GT(during([&] { return controls.look().x; }), 0) << "a drag there still turns the view";
    controls.pointerUp(0, slot + Vec2(30, 0));
    runSeconds(0.6f);
    EXPECT_EQ(tap(slot), 1) << "after a rest a tap there taps the world";

    pressed.clear();
    price.show();
    runSeconds(0.6f);
    tap(slot);
    // The button goes and returns with no frame between. The wait guards against something
    // different sliding in, so the button that took the last tap takes the next one at once.
    price.hide();
    price.show();
    tap(slot);
    tap({540, 120});
    EXPECT_EQ(pressed, "price price beside ") << "the same button shown again, and another beside, take taps at once";
}

TEST_F(InterfaceTest, AHoldButtonTappedBetweenTwoFramesIsHeldForOne) {
    auto& hop = add<KeyButton>({50, 50});
    hop.code = keys::space;
    controls.pointerDown(0, {25, 25});
    controls.pointerUp(0, {25, 25});
    // The press and the lift both came before this frame. The button still reports a full frame
    // held, and the lift shows up in the frame after.
    const Press seen = during([&] { return controls.key(keys::space); });
    EXPECT_TRUE(seen.held && seen.down);
    EXPECT_TRUE(during([&] { return controls.key(keys::space).up; }));
    EXPECT_FALSE(controls.key(keys::space).held);
}

TEST_F(InterfaceTest, AClickRunsTheListenersItBeganWithEvenWhileTimeStandsStill) {
    gameClock().scale = 0;
    auto& button = add<Button>({50, 50});
    std::string calls;
    button.bind(button, [&] {
        calls += "scene ";
        // Clearing the list in the middle of a click must not stop the listener that follows, nor
        // remove the bound call.
        button.onClick.clear();
    });
    button.onClick.listen(button, [&] { calls += "code "; });
    // The first lift is off the button and clicks nothing. The second runs both calls, and the
    // third just the bound one, which gives "scene code scene ".
    for (const Vec2& liftedAt : {Vec2(200, 25), Vec2(25, 25), Vec2(25, 25)}) {
        controls.pointerDown(0, {25, 25});
        controls.pointerUp(0, liftedAt);
        runFrames();
    }
    EXPECT_EQ(calls, "scene code scene ");
}

TEST_F(InterfaceTest, AKeyPressesOneButtonAndOnlyOneThatAFingerCould) {
    auto& open = add<Button>({50, 50});
    auto& close = add<Button>({50, 50}, {100, 0});
    Widget& dialog = box(canvas, {640, 360});
    dialog.blocksInput = true;
    int clicks = 0;
    // Both buttons answer to the same key, so one strike could click twice. The dialog covers both
    // at first, and a covered button ignores its key.
    for (Button* button : {&open, &close}) {
        button->key = 'f';
        button->bind(*button, [&] { ++clicks; });
    }

    strike('f');
    EXPECT_EQ(clicks, 0);
    dialog.hide();
    strike('f');
    EXPECT_EQ(clicks, 1);
}

TEST_F(InterfaceTest, DraggingAButtonInAListScrollsInsteadOfClicking) {
    auto& view = add<ScrollView>({100, 100});
    view.widget().clips = true;
    view.content = box(view.object(), {100, 300});
    auto& button = box(view.content->object(), {100, 60}, {0, 80}).object().add<Button>();
    int clicks = 0;
    button.bind(button, [&] { ++clicks; });

    // The button spans y 80 to 140 in a view that ends at 100, so a press at 120 lands on the part
    // that is cut off and goes to the world.
    EXPECT_EQ(tap({50, 120}), 1) << "that part is clipped away";
    // The drag scrolls 50 of 200 and moves the button up to y 30 to 90, where the tap at 45 below
    // then finds it.
    stroke({50, 95}, {50, 45});
    EXPECT_FLOAT_EQ(view.value(), 0.75f);
    EXPECT_EQ(clicks, 0);
    tap({50, 45});
    EXPECT_EQ(clicks, 1);
}

TEST_F(InterfaceTest, ASliderClampsSnapsAndTellsOnlyOfChanges) {
    auto& slider = add<Slider>({300, 44});
    std::vector<float> told;
    slider.onValueChanged.listen(slider, [&](float value) { told.push_back(value); });
    slider.step = 0.01f;
    // The value 1 is below the range and becomes 2, so these two calls tell of 2 just once. The
    // tap at 46 of 300 gives 2.153, which snaps to 2.15, and 7 is cut to 3.
    slider.setRange(2, 3);
    slider.setValue(1);
    tap({46, 20});
    slider.setValue(7);
    EXPECT_EQ(told, (std::vector{2.0f, 2.15f, 3.0f}));
}

TEST_F(InterfaceTest, TypingIsLimitedNeverMarkupAndNotAShortcut) {
    auto& field = add<TextField>({200, 44});
    field.label = field.object().add<Text>();
    // The tag is 15 letters and Zoë makes 18, so the ë is dropped. Backspace takes the o, which
    // leaves room for é as the 17th. Letters are counted, not bytes, as é takes two in UTF-8.
    field.mostLetters = 17;
    add<Stick>({150, 150}, {0, 210});
    // The tap gives the field the keyboard, so the 'w' below is typing and must not push the
    // stick.
    tap({20, 20});

    controls.keyDown('w');
    controls.typeText("<color=#FF0000>Zoë");
    runFrames();
    EXPECT_EQ(controls.axis("Vertical"), 0);
    strike(keys::backspace);
    controls.typeText("é");
    strike(keys::enter);
    EXPECT_EQ(field.label->plainText(), "<color=#FF0000>Zé");
    EXPECT_FALSE(machine.textInput);
}

TEST_F(InterfaceTest, ARowClosesUpSharesItsRoomAndKeepsInTheSafeArea) {
    machine.safeInsets = {40, 0, 0, 0};
    Widget& row = box(canvas, {});
    row.stretch.x = 1;
    row.flow = Flow::Row;
    row.gap = 10;
    Widget& first = box(row.object(), {100, 30});
    Widget& rest = box(row.object(), {0, 50});
    rest.grow = 1;

    // The inset of 40, the first box of 100 and the gap of 10 make 150. Once the first box is
    // hidden its gap goes too, and the other starts at 40.
    EXPECT_EQ(rest.rect().min.x, 150);
    EXPECT_EQ(row.rect().max, Vec2(640, 50));
    first.hide();
    EXPECT_EQ(rest.rect().min.x, 40);
    EXPECT_EQ(rest.rect().max.x, 640);
}

TEST_F(InterfaceTest, TextWrapsOrShrinksAndOwnsUpWhenNeitherHelps) {
    auto& text = add<Text>({});
    auto& widget = text.object().get<Widget>();
    text.size = 20;
    // The colour tag is known and disappears from the plain text, while the <b> is not and stays
    // as letters.
    text.text = "Open <color=#00FF00>the shop</color> <b>";
    EXPECT_EQ(text.plainText(), "Open the shop <b>");
    const Vec2 line = widget.rect().size();

    widget.size.x = line.x * 0.8f;
    // Asking for the rectangle lays the text out again at the new width. At 0.8 of the line the
    // size drops from 20 to 16, but half the line is more than shrinking may make up for.
    widget.rect();
    EXPECT_NEAR(text.fittedSize(), 16, 0.5f);
    EXPECT_FALSE(text.overflows());

    widget.size.x = line.x * 0.5f;
    widget.rect();
    EXPECT_TRUE(text.overflows());

    text.wraps = true;
    EXPECT_GE(widget.rect().size().y, line.y * 2);
    EXPECT_FALSE(text.overflows());
}

TEST_F(InterfaceTest, AHiddenWidgetIsLaidOutAsSupposedWithoutChangingAnything) {
    Widget& window = box(canvas, {600, 300}, {20, 40});
    Object& messages = stage.add("Messages");
    messages.add<Widget>();
    messages.add<Canvas>(1);
    Widget& banner = box(messages, {200, 0});
    banner.anchor = banner.pivot = anchors::bottom;
    auto& words = banner.object().add<Text>();
    words.wraps = true;
    words.text = "Hi";
    banner.object().hide();
    window.makesRoomFor = banner;
    window.roomGap = 10;

    widgets.layOut();
    const Rect windowBefore = window.layout.bounds();
    const std::string longWords = "A tip long enough to take three lines or more in a box this narrow";
    const auto suppose = [&](std::string_view says) {
        // Going through a const reference makes sure that the supposing call cannot alter the
        // interface. It returns a map of layouts by widget.
        return std::as_const(widgets).layOutSupposing({.shown = &banner.object(), .text = &words, .says = says});
    };
    const Layouts supposed = suppose(longWords);
    const Rect up = supposed.at(&banner).bounds();
    // The banner is centred at the foot of a screen 640 wide, so its 200 run from 220 to 420.
    EXPECT_FLOAT_EQ(up.max.x, 420);
    EXPECT_FLOAT_EQ(up.max.y, 360);
    EXPECT_FLOAT_EQ(up.size().x, 200);
    EXPECT_GT(up.size().y, suppose("Hi").at(&banner).size.y * 2) << "the supposed words decide its height";
    EXPECT_EQ(supposed.at(&window).bounds().min, windowBefore.min) << "the window keeps its top";
    // The window gives up the banner's height and the gap, whatever the two overlap by. With a
    // banner 60 tall its foot would go from 340 to 270.
    EXPECT_FLOAT_EQ(supposed.at(&window).bounds().max.y, windowBefore.max.y - up.size().y - 10)
        << "and draws up its foot";

    EXPECT_FALSE(banner.object().isShown());
    EXPECT_EQ(words.text, "Hi");
    EXPECT_EQ(window.layout.bounds().max, windowBefore.max);
    EXPECT_EQ(banner.layout.size, Vec2()) << "a hidden widget's own layout is left alone";

    // Shown for real, it comes up where it was supposed to, and the window makes the same room.
    words.text = longWords;
    banner.object().show();
    widgets.layOut();
    widgets.layOut();
    EXPECT_EQ(banner.layout.bounds().min, up.min);
    EXPECT_EQ(window.layout.bounds().max, supposed.at(&window).bounds().max);
}

} // namespace
} // namespace pantry

namespace pantry {
namespace {

TEST_F(InterfaceTest, TheScreenReportTellsWhatShowsWhereAndWhatAFingerWouldPress) {
    Object& panel = box(canvas, {320, 180}, {320, 0}).object();
    panel.name = "Panel";
    Object& ok = box(panel, {64, 36}, {32, 18}).object();
    ok.name = "OK";
    ok.add<Button>();
    ok.add<Text>().text = "<color=#00FF00>Got</color> it";
    Object& under = add<Button>({64, 36}, {0, 300}).object();
    under.name = "Under";
    box(canvas, {640, 60}, {0, 300}).object().add<Button>().object().name = "Cover";
    // Hidden, this one must stay out of the report. It is still named Box, so it would show up as
    // a sixth entry.
    add<Button>({10, 10}).object().hide();

    const nlohmann::json report = reportScreen();
    std::map<std::string, nlohmann::json> shown;
    for (const nlohmann::json& widget : report.at("widgets"))
        shown[widget.at("name")] = widget;
    // The map is keyed by name, so the count holds because the five names differ.
    ASSERT_EQ(shown.size(), 5u) << report.dump(); // The canvas, the panel, the two buttons and the cover.
    EXPECT_EQ(shown.at("OK").at("path"), "Canvas/Panel/OK");
    EXPECT_EQ(shown.at("OK").at("text"), "Got it");
    // The rectangle is a corner and a size as shares of the screen: 352/640, 18/360, 64/640 and
    // 36/360.
    EXPECT_EQ(shown.at("OK").at("rect"), nlohmann::json({0.55, 0.05, 0.1, 0.1}));
    EXPECT_TRUE(shown.at("OK").at("tap"));
    EXPECT_FALSE(shown.at("Under").at("tap")) << "it lies under the cover";
    EXPECT_FALSE(shown.at("Panel").at("tap")) << "it takes no presses";
}

} // namespace
} // namespace pantry
