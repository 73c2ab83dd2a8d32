/*
 * Builds what the thumbs use: the look area, the stick, the sprint and jump buttons, and the
 * buttons that appear for whatever the player faces or carries. addTouchControls fills the group
 * that a ride hides, and addContextButtons fills the main canvas. The context buttons start hidden
 * and are stored in GameplayUI fields, from which game code can show them. Keyboard keys are
 * attached to the same buttons, so a key and a tap take one path.
 */
#include "content/screens/Hud.h"

#include "content/scenes/Gameplay.h"
#include "engine/input/Keys.h"
#include "engine/ui/TouchControls.h"
#include "game/hud/GameplayUI.h"

namespace pantry {
namespace {

// Also serves as a test: contextButton compares a size with this one to choose the larger style.
constexpr Vec2 actionSize{76, 66};
constexpr Vec2 secondSize{hudPlan::railWidth, 48};
constexpr float contextLift = 72; ///< Clears the sprint button.
constexpr float thumbBreadth = 48;

// A square plate whose corner radius is as large as its side comes out as a circle.
Piece<Image> glassDisc(const Panel& parent, std::string name, float size) {
    const Piece<Image> disc = parent.plate(Vec2(size), theme::faded(theme::glass, 0.38f), size).named(std::move(name));
    disc->border = 2;
    disc->borderColor = theme::faded(theme::white, 0.75f);
    return disc;
}

/// An icon over a word.
Piece<Button> contextButton(const Panel& parent, std::string words, Icon icon, Color color, Vec2 size,
                            SoundClips sound) {
    // Style follows size. At 76 by 66 the corners are 16, the words have body size and the icon is
    // 66 * 0.46, about 30. At 48 by 48 the corners are 14, the words are small and the icon is
    // about 22. Any third size would get the smaller style.
    const Piece<Button> button = parent.button(std::move(words), icon, color, sound);
    button.flow(Flow::Column).gap(0).padding(3, 0).size(size.x, size.y).hidden().appears();
    Image& face = button.object().get<Image>();
    face.radius = size == actionSize ? 16 : 14;
    face.shadow = 3;
    button.object().child("Icon").get<Widget>().size = Vec2(size.y * 0.46f);
    button.object().child("Label").get<Text>().size = size == actionSize ? theme::body : theme::small;
    return button;
}

/// The door's button says what pressing it will do.
void addDoorFaces(const Piece<Button>& button) {
    // The button's own label is hidden but kept, because it supplies the outline and offset for
    // the two captions. These read "Open shop" and "Close shop", are named "Open" and "Close", and
    // both start hidden until one is chosen.
    const Text& style = button.object().child("Label").get<Text>();
    style.setShown(false);
    for (const char* word : {"Open", "Close"}) {
        const Label face = button.caption(fmt::format("{} shop", word), 13).named(word).hidden();
        face->outlineColor = style.outlineColor;
        face.widget().offset = style.object().get<Widget>().offset;
    }
}

} // namespace

Panel addStick(const Panel& canvas) {
    const Panel region = canvas.child("MovementRegion").size(150, 136).at(anchors::bottomLeft);
    // A left thumb lands where it falls, and a thumb's breadth beside the stick is still meant for it.
    region->touchMargin = thumbBreadth;
    const Piece<Image> base = glassDisc(region, "Base", 92).at(anchors::centre, {-9, 4});
    // Places four arrows around the base, each turned to point outwards. At 90 degrees the
    // direction is (0, 1), so the arrow sits at (0, 34) and is turned by 90. Being 18 long, it
    // ends at 34 + 9 = 43, just inside the base's radius of 46.
    for (const float angle : {0.0f, 90.0f, 180.0f, 270.0f}) {
        const Vec2 outwards{cosDegrees(angle), sinDegrees(angle)};
        base.icon(Icon::Next, 18, theme::faded(theme::white, 0.8f))
            .at(anchors::centre, outwards * 34.0f)
            .widget()
            .angle = angle;
    }
    const Piece<Image> knob = base.plate({44, 44}, theme::cream, 22).named("Knob");
    knob->lip = 2.5f;
    knob->shadow = 3;

    auto& stick = region.object().add<Stick>();
    stick.base = base.widget();
    stick.knob = knob.widget();
    return region;
}

// The name does double duty: it is the word under the disc and the name of the button that is held
// down. Changing the wording therefore changes which button the game sees.
Panel addHoldButton(const Panel& parent, const std::string& name, Icon icon, float size, int key) {
    const Panel disc = glassDisc(parent, name, size);
    disc.icon(icon, size * 0.56f, theme::white);
    disc.caption(name, theme::small).at(anchors::bottom, anchors::top, {0, 0});
    auto& button = disc.object().add<KeyButton>();
    button.button = name;
    button.code = button.key = key;
    return disc;
}

void addTouchControls(Gameplay& scene, const Panel& canvas) {
    // The look area spans the whole screen, so it is made first and the stick and buttons are laid
    // over it. In the other order it could take the presses meant for them.
    const Panel look = canvas.group("CamMovement");
    look->coversScreen = true;
    look.object().add<LookArea>();
    scene.hud.CamMovement = look;
    scene.hud.MovementRegion = addStick(canvas);

    const Panel buttons = canvas.group("MoveButtons");
    // The offsets of 12 and 70 are 58 apart, which leaves 10 between two discs of 48. The lift of
    // 20 makes room for the names underneath.
    addHoldButton(buttons, "Sprint", Icon::Run, 48, keys::leftShift).at(anchors::bottomRight, {-12, -20});
    addHoldButton(buttons, "Jump", Icon::Jump, 48, keys::space).at(anchors::bottomRight, {-70, -20});
}

Piece<Button> addActionButton(Gameplay& scene, std::string words, Icon icon, Color color, SoundClips sound) {
    // The row is looked up by name, so addContextButtons has to create "Actions" before the first
    // call.
    return contextButton(Panel(scene.named("Actions")), std::move(words), icon, color, actionSize, sound).key('e');
}

void addContextButtons(Gameplay& scene, const Panel& canvas) {
    GameplayUI& hud = scene.hud;
    const Panel buttons = canvas.group("ContextButtons");
    // The sprint disc reaches 20 + 48 = 68 above the bottom edge, so a lift of 72 leaves 4 between
    // it and this row.
    buttons.row().named("Actions").at(anchors::bottomRight, {-theme::margin, -contextLift});
    hud.btn_Pick = addActionButton(scene, "Pick up", Icon::Grab, theme::green);
    hud.btn_Place = addActionButton(scene, "Place", Icon::Shelve, theme::green);
    // The one button here that gets its action at once. The others are handed over unbound.
    hud.btn_PriceChange = addActionButton(scene, "Set price", Icon::Tag, theme::blue, SoundClips::Button)
                              .bind(hud, &GameplayUI::showPricePanel);
    hud.btn_Enter = addActionButton(scene, "Ride", Icon::Bicycle, theme::green, SoundClips::Button);

    const Piece<Button> door = addActionButton(scene, "Door sign", Icon::Storefront, theme::blue);
    addDoorFaces(door);
    hud.btn_DoorOpenClose = door;

    const Piece<Button> load = addActionButton(scene, "Load", Icon::Basket, theme::green, SoundClips::BoxDrop);
    load.pointer("Arrow", anchors::left);
    hud.btn_PlacedBox = load;

    const Piece<Button> checkIn =
        addActionButton(scene, "Check in", Icon::CheckCircle, theme::blue, SoundClips::Button);
    checkIn.pointer("Arrow", anchors::left);
    hud.btn_Checkin = checkIn;

    // The carried box's buttons keep their places, so that none slides under a thumb that is tapping "Place".
    const auto second = [&](const Panel& parent, int place, std::string words, Icon icon, Color color) {
        // Stacks upwards from the action button. Place 0 lies at 72 + 66 + 10 = 148 above the
        // bottom edge, and place 1 a further 48 plus theme::gap above that.
        const float lift = contextLift + actionSize.y + 10 + float(place) * (secondSize.y + theme::gap);
        return contextButton(parent, std::move(words), icon, color, secondSize, SoundClips::Click)
            .at(anchors::bottomRight, {-theme::margin, -lift});
    };
    const Piece<Button> drop = second(buttons.group("ThrowButton"), 0, "Throw", Icon::Throw, theme::red).key('q');
    drop.pointer("Arrow", anchors::left);
    hud.btn_Throw = drop;
    // Open and Close share place 1 and the key F, so they must not be shown together. Their longer
    // names keep them apart from the door's "Open" and "Close" captions.
    hud.btn_Open = second(buttons, 1, "Open", Icon::Unbox, theme::orange).named("Open box").key('f');
    hud.btn_Close = second(buttons, 1, "Close", Icon::Box, theme::orange).named("Close box").key('f');
}

} // namespace pantry
