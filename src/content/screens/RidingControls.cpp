/*
 * Builds the hidden canvas of riding controls: a look area, a stick, the stunt buttons and a
 * button to get back on after a fall. Presses are expressed as the key codes in rideKeys. The
 * given BicycleStatus is passed to the speed warning and the recovery prompt, which hold on to it
 * along with the widgets they change.
 */
#include "content/screens/RidingControls.h"

#include "content/screens/Hud.h"
#include "content/tuning/BicycleTuning.h"
#include "engine/ui/TouchControls.h"
#include "game/bicycle/RideKeys.h"

namespace pantry {
namespace {

using namespace TarvoScripts;

void addRidingStick(const Panel& parent) {
    const Panel region = addStick(parent).named("RidingStick");
    Stick& stick = region.object().get<Stick>();
    stick.axisStart = bicycleTuning::stickStart;
    stick.axisFull = bicycleTuning::stickFull;

    // The captions hang on the stick's base, not on the region, so they stay beside it.
    const Panel base(stick.base->object());
    base.caption("Pedal", theme::small).at(anchors::top, anchors::bottom, {0, -1});
    base.caption("Brake", theme::small).at(anchors::bottom, anchors::top, {0, 1});
}

// Offsets count from the bottom right corner, with negative values leading left and up. Sprint is
// 60 wide and 12 in, so it ends at 72, and Hop at 84 leaves a gap of 12.
Panel addStunt(const Panel& parent, const std::string& name, Icon icon, float size, int key, Vec2 offset) {
    const Panel button = addHoldButton(parent, name, icon, size, key).at(anchors::bottomRight, offset);
    button.object().get<KeyButton>().button.clear();
    return button;
}

Panel addGetBackOn(const Panel& parent) {
    const Piece<Image> face = parent.plate({0, 54}, theme::green, 16).named("Get back on");
    face.flow(Flow::Row).gap(8).padding(16, 0).at(anchors::bottomRight, {-12, -72}).hidden().appears();
    face->lip = 4;
    face->sheen = 0.2f;
    face->shadow = 3;
    // Icon and words are raised by 2, half the lip of 4, to look centred on the face above it.
    face.icon(Icon::Bicycle, 28, theme::white).widget().offset.y = -2;
    const Label words = face.caption("Get back on", theme::large);
    words->outlineColor = theme::darker(theme::green, 0.42f);
    words.widget().offset.y = -2;

    auto& button = face.object().add<KeyButton>();
    button.code = button.key = rideKeys::getBackOn;
    return face;
}

} // namespace

Object& buildRidingControls(BicycleStatus& status) {
    // Behind the heads-up display, whose buttons the look area would otherwise cover.
    const Screen screen("CycleControl", theme::order::hud - 1);
    const Panel look = screen.group("RidingLook");
    look->coversScreen = true;
    look.object().add<LookArea>();
    addRidingStick(screen);

    const Panel stunts = screen.group("Stunts");
    const Panel sprint = addStunt(stunts, "Sprint", Icon::Speed, 60, rideKeys::sprint, {-12, -22});
    auto& warning = sprint.object().add<SpeedWarning>();
    warning.status = status;
    warning.face = sprint.object().get<Image>();
    warning.caption = sprint.object().findBelow<Text>(); // The icon is drawn, and the name is its only text.
    // Takes the button's present colour as the calm one, so the face must be set, and its colour
    // final, before this line.
    warning.calm = warning.face->color;
    warning.alarmed = theme::faded(theme::red, 0.8f);
    warning.calmWords = "Sprint";
    warning.alarmedWords = "Too fast!";
    addStunt(stunts, "Hop", Icon::Jump, 50, rideKeys::hop, {-84, -22});
    // Tilts the button's first child, found by position, so nothing may be added ahead of the
    // icon.
    addStunt(stunts, "Wheelie", Icon::Bicycle, 50, rideKeys::wheelie, {-17, -106})
        .object()
        .child(0)
        .get<Widget>()
        .angle = -30;

    // The two share a corner and take turns. The button to get back on is a child of the screen,
    // because inside the stunts group it would vanish along with them.
    auto& prompt = screen.object().add<RecoveryPrompt>();
    prompt.status = status;
    prompt.whileRiding = stunts;
    prompt.whileThrown = addGetBackOn(screen);
    return screen.hidden().object();
}

} // namespace pantry
