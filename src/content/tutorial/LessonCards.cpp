/*
 * Builds the cards of the lessons on one canvas and the skip buttons on another. Each card grows
 * in the order of the calls: `addCard` makes the empty dialog, points, paragraphs and badges fill
 * it, and `addWayOn` ends it with its button. The finished cards go into the props or the tutor,
 * which the lessons share. The skip buttons follow the cut scene and the till through the
 * prompter.
 */
#include "content/models/Person.h"
#include "content/scenes/Gameplay.h"
#include "content/screens/Hud.h"
#include "content/sounds/Jingle.h"
#include "content/sounds/Sounds.h"
#include "content/tutorial/Pointers.h"
#include "content/tutorial/Tutorial.h"
#include "engine/input/Keys.h"
#include "game/shop/OnScreenView.h"
#include "game/tutorial/GameTutorial.h"

// The cards that a lesson waits behind. Each has one button, which hides it.
namespace pantry {
namespace {

struct Point {
    Icon icon;
    Color color;
    const char* words;
};

// The tiles grow to share the row, and their fixed height keeps the lower edges level when one
// text wraps and its neighbour does not.
void addPoints(const Dialog& card, std::initializer_list<Point> points) {
    const Panel row = card.row().wide();
    for (const Point& point : points) {
        const Panel tile = row.tile().grow().height(88).padding(4, 7).gap(4).align(anchors::top);
        tile.badge(point.icon, 40, point.color);
        tile.paragraph(point.words, 13);
    }
}

Dialog addCard(const Panel& canvas, std::string name, std::string title) {
    const Dialog card = canvas.dialog(std::move(name), std::move(title), 350);
    card.widget().offset.y = -16; // Leaves room for the lesson's words below.
    return card;
}

// Call it after the card's other contents, as all cards here do. The button is returned so that a
// caller can bind more to it, as `addLessonCards` does for `FirstIntro`.
Piece<Button> addWayOn(const Dialog& card, std::string words, Icon icon) {
    const Piece<Button> button = card.button(std::move(words), icon).width(170).key(keys::enter).hides(card);
    // Press hints start hidden. This one can be shown for good, because it hangs on the card's
    // button and goes away with it.
    addPressHint(button.object(), "Hint", anchors::right)->show();
    return button;
}

Dialog addWelcome(const Panel& canvas) {
    const Dialog card = addCard(canvas, "FollowObj_Panel", "Welcome to Pedal & Pantry!");
    const Panel greeting = card.row(10).wide();
    const PicturePtr face =
        Picture::ofModel("Portrait", [] { return personMesh(cast::player(0)); }, {.size = 160, .frame = portraitFrame});
    // Both radii are half the size, which makes circles: the 54 wide portrait on the 58 wide plate
    // leaves a golden rim of 2 all round.
    greeting.plate({58, 58}, theme::gold, 29).picture(face, 54)->radius = 27;
    greeting.paragraph("This corner shop is all yours. Follow the tips below to get going.")
        .grow()
        .align(anchors::left);
    addPoints(card, {{Icon::Shelve, theme::orange, "Stock the shelves"},
                     {Icon::Receipt, theme::blue, "Serve your customers"},
                     {Icon::Bicycle, theme::green, "Deliver by bicycle"}});
    addWayOn(card, "Let's go!", Icon::Play);
    return card;
}

Dialog addShopReady(const Panel& canvas) {
    const Dialog card = addCard(canvas, "ShopReady", "You're in business!");
    addJingle(card.object(), sounds::levelUp());
    card.paragraph("From now on the till is in your hands:");
    addPoints(card, {{Icon::Hand, theme::orange, "Tap each item to scan it"},
                     {Icon::Card, theme::blue, "Tap a card, type the total"},
                     {Icon::Banknote, theme::green, "Tap cash, give the change"}});
    card.paragraph("Every sale takes your shop towards its next level.", 13, theme::muted);
    addWayOn(card, "Got it!", Icon::Check);
    return card;
}

// Leaves the card without a button, since the two rides need different ones. The caller must add
// it, or the card cannot be closed from itself.
Dialog addRidingCard(const Panel& canvas, std::string name, std::string title, const char* goal) {
    const Dialog card = addCard(canvas, std::move(name), std::move(title));
    addPoints(card, {{Icon::Move, theme::orange, "Pedal with the stick"},
                     {Icon::Map, theme::blue, "Follow the blue line"},
                     {Icon::Place, theme::green, goal}});
    return card;
}

// Adds no button either; the caller does, after any jingle.
Dialog addNotice(const Panel& canvas, std::string name, std::string title, Icon icon, std::string words) {
    const Dialog card = addCard(canvas, std::move(name), std::move(title));
    card.badge(icon, 68, theme::orange);
    card.paragraph(std::move(words));
    return card;
}

/// One button skips the intro, and the other, for a video, the counter lesson.
void addSkipButtons(const Classroom& room) {
    // Two switches work together: the group stays hidden until someone shows `SkipButton`, and
    // within it the prompter decides which of the two buttons can be seen.
    const Panel both = Screen("SkipScreen", theme::order::status).group("SkipButton").hidden();
    room.props.SkipButton = both;
    // Looks for the legacy tutorial at the press, not while building. Both buttons share this
    // handler and it passes on nothing about which was pressed, so `OnSkipCutscene` has to tell
    // from the state of the game what to skip.
    const auto skip = [&tutor = room.tutor] {
        if (GameTutorial::instace)
            GameTutorial::instace->OnSkipCutscene();
        else
            tutor.OnSkipCutscene();
    };
    const Piece<Button> intro = both.button("Skip", Icon::Skip, theme::wood).named("SkipIntro").key(keys::escape);
    intro.at(anchors::topRight, {-theme::margin, theme::margin}).hidden().bind(both.object(), skip);
    // The props are captured by reference and read when asked: `buildTutorial` calls `addIntro`
    // after the cards, so `CutScene` is not set yet at this point.
    room.prompter.showWhile(intro.object(), [&props = room.props] { return props.CutScene->isShown(); });

    const Piece<Button> counter = both.adButton("Skip").named("SkipCounter").hidden().appears({-30, 0});
    counter.at(anchors::topLeft, {theme::margin, hudPlan::topBarHeight}).bind(both.object(), skip);
    room.prompter.showWhile(counter.object(), [&props = room.props] { return props.CashCounterView->isView; });
}

} // namespace

void addLessonCards(const Classroom& room) {
    TutorialProps& props = room.props;
    TutorailMadeBykelm& tutor = room.tutor;
    // Under the lesson's words, which stay readable.
    const Screen canvas("LessonCards", theme::order::dialogs - 2);
    props.FollowObj_Panel = addWelcome(canvas);
    tutor.shopReadyPanel = addShopReady(canvas);

    const Dialog morning = addRidingCard(canvas, "FirstIntro", "Time to open up", "Park at your shop");
    // This ride also has to tell the tutor that the card was left; the button of the delivery card
    // below only hides its card.
    addWayOn(morning, "Ride!", Icon::Bicycle).bind(tutor, &TutorailMadeBykelm::FirstIntroHide);
    props.FirstIntro = morning;

    const Dialog delivery = addRidingCard(canvas, "DeliverPanel", "Ready to ride", "Stop at the house");
    addWayOn(delivery, "On my way!", Icon::Bicycle);
    props.DeliverPanel = delivery;

    const Dialog farewell = addNotice(canvas, "FinalPanel", "First delivery done!", Icon::Trophy,
                                      "Keep your shelves stocked, and the phone will keep ringing.");
    addJingle(farewell.object(), sounds::levelUp());
    addWayOn(farewell, "Great!", Icon::Check);
    props.FinalPanel = farewell;

    // Despite the name of its field, this card sends the player to the warehouse.
    const Dialog warehouse = addNotice(canvas, "MoveToShopPanal", "Sold out!", Icon::Warehouse,
                                       "The warehouse across the street has more. Follow the blue line.");
    addWayOn(warehouse, "On my way!", Icon::Walk);
    // Kept by the tutor even when `room.props` belongs to the legacy tutorial, like
    // `shopReadyPanel` above.
    tutor.MoveToShopPanal = warehouse;

    addSkipButtons(room);
}

} // namespace pantry
