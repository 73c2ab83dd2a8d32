/*
 * Supplies the disruptive half of the monkey's behaviour as a table of weighted whims, each with a
 * test of whether it is possible now and a function that acts it out. `Monkey::runWild` picks from
 * the table and runs the act inside `Monkey::attempt`, which may cut it short by an exception
 * thrown from any frame. An act may therefore leave fingers or keys down, as `attempt` lets go
 * afterwards. Every random choice here is drawn from `monkey.luck`, so adding or reordering draws
 * changes what a given seed plays.
 */
#include "playtest/monkey/Monkey.h"

#include "content/scenes/ShopPlan.h"
#include "content/scenes/TownPlan.h"
#include "engine/ui/Button.h"
#include "engine/ui/Interface.h"
#include "game/customers/Customer.h"
#include "game/delivery/VehicleEnterExit.h"
#include "game/hud/GameplayUI.h"
#include "playtest/Delivering.h"
#include "playtest/monkey/Sense.h"

namespace pantry {
namespace {

bool always() {
    return true;
}

Vec2 anyPoint(Monkey& monkey) {
    return interface().screen().at({monkey.luck.between(0, 1), monkey.luck.between(0, 1)});
}

Vec2 anyDirection(Monkey& monkey) {
    // Sine goes to x and cosine to y, so 0 degrees gives (0, 1), 90 gives (1, 0), and the length
    // is 1 throughout.
    const float angle = monkey.luck.between(0, 360);
    return {sinDegrees(angle), cosDegrees(angle)};
}

Vec2 anyControl(Monkey& monkey) {
    std::vector<Control*> controls = controlsInReach();
    // A trip to the menu shuts the shop and takes a while: if it came up as often as the rest, nothing would get done.
    if (monkey.luck.chance(0.8f))
        std::erase_if(controls, [](const Control* each) { return each->object().name == "Home"; });
    // The list may be empty because nothing is in reach or because `Home` was the sole entry and
    // was just removed. The result is a bare position, so a later press lands on whatever is there
    // by then.
    return controls.empty() ? anyPoint(monkey) : monkey.luck.pick(controls)->widget().visibleRect().centre();
}

void mashButtons(Monkey& monkey) {
    for (int presses = monkey.luck.integer(1, 7); presses > 0; --presses) {
        const Vec2 place = anyControl(monkey);
        // One tap at least, and each further one has a chance of 0.35, about one and a half on
        // average. The place stays the same even if the first tap changed the screen.
        do
            monkey.player.tapAt(place);
        while (monkey.luck.chance(0.35f));
        monkey.player.wait(monkey.luck.chance(0.5f) ? 0 : monkey.luck.between(0, 0.7f));
    }
}

/// Several presses land in one frame, or one is held while the screen changes under it.
void pressTogether(Monkey& monkey) {
    Player& player = monkey.player;
    std::vector<int> fingers;
    for (int count = monkey.luck.integer(2, 5); count > 0; --count)
        fingers.push_back(player.touch(monkey.luck.chance(0.8f) ? anyControl(monkey) : interface().screen().centre()));
    // All fingers are down by now, and this pause of up to a tenth of a second is how long they
    // are held together.
    player.wait(monkey.luck.between(0, 0.1f));
    // Drawn once for the whole handful: either every finger lifts with no pause between, or each
    // lift is followed by a wait of its own.
    const bool atOnce = monkey.luck.chance(0.6f);
    for (const int finger : fingers) {
        player.lift(finger);
        player.wait(atOnce ? 0 : monkey.luck.between(0, 0.6f));
    }
}

void drumOnOneButton(Monkey& monkey) {
    const Vec2 place = anyControl(monkey);
    // Touch and lift follow each other with no frame asked for here, so several whole presses can
    // pile up on one spot.
    for (int presses = monkey.luck.integer(2, 4); presses > 0; --presses)
        monkey.player.lift(monkey.player.touch(place));
}

void smear(Monkey& monkey) {
    Player& player = monkey.player;
    // Braced initialisers are evaluated left to right, so these draws from `luck` come in a fixed
    // order.
    const int fingers[] = {player.touch(anyPoint(monkey)), player.touch(anyPoint(monkey)),
                           player.touch(anyControl(monkey))};
    for (int moves = monkey.luck.integer(1, 20); moves > 0; --moves) {
        // Scaling and shifting carries fingers past the edges: a coordinate of 0 becomes -30, and
        // 1000 becomes 1170.
        player.moveFinger(monkey.luck.pick(fingers), anyPoint(monkey) * 1.2f - 30.0f);
        player.frame();
    }
    // In the other cases the three fingers stay down until `attempt` lets go.
    if (monkey.luck.chance(0.3f))
        input().releaseAll();
}

void pokeTheWorld(Monkey& monkey) {
    // Each poke lies at most 0.8 of the way from the centre to a random point, which keeps them
    // denser around the middle.
    for (int pokes = monkey.luck.integer(1, 8); pokes > 0; --pokes)
        monkey.player.tapAt(blend(interface().screen().centre(), anyPoint(monkey), monkey.luck.between(0, 0.8f)));
}

void mashKeys(Monkey& monkey) {
    // A key listed twice is twice as likely: escape and `e` each fill two of the thirty places.
    static constexpr int codes[] = {keys::escape,
                                    keys::escape,
                                    keys::enter,
                                    keys::space,
                                    keys::leftShift,
                                    keys::leftControl,
                                    keys::backspace,
                                    keys::tab,
                                    keys::left,
                                    keys::right,
                                    keys::up,
                                    'w',
                                    'a',
                                    's',
                                    'd',
                                    'e',
                                    'e',
                                    'f',
                                    'q',
                                    'r',
                                    'c',
                                    'g',
                                    'p',
                                    'v',
                                    'b',
                                    'o',
                                    '1',
                                    '2',
                                    '7',
                                    '.'};
    for (int bursts = monkey.luck.integer(1, 5); bursts > 0; --bursts) {
        // Keys go down without being released, so a burst can hold several at once, or press one
        // that is already down.
        do
            input().keyDown(monkey.luck.pick(codes));
        while (monkey.luck.chance(0.5f));
        // One burst in five types an unclosed tag, a letter outside ASCII, a percent sign and
        // braces, which text handling may trip over.
        input().typeText(monkey.luck.chance(0.2f) ? "<color=é%{}" : "");
        input().turnWheel(monkey.luck.between(-0.5f, 3));
        monkey.player.frame();
        // Released after the frame, so that the frame sees the keys held.
        input().releaseAll();
        monkey.player.wait(monkey.luck.between(0, 0.4f));
    }
}

/// Runs, or rides, blindly: into walls, over boxes and up on to whatever is low enough.
void charge(Monkey& monkey) {
    Player& player = monkey.player;
    // Held through all the legs, and let go by `releaseAll` at the end or by `attempt` if the run
    // is cut short.
    input().keyDown(keys::leftShift);
    for (int legs = monkey.luck.integer(1, 6); legs > 0; --legs) {
        // Half the legs go straight ahead and the rest anywhere, while the view is nudged as well,
        // so the path bends.
        player.pushStick(monkey.luck.chance(0.5f) ? Vec2(0, 1) : anyDirection(monkey));
        player.nudgeView(anyDirection(monkey) * 25.0f);
        player.wait(monkey.luck.between(0.1f, 1.2f));
        if (monkey.luck.chance(0.6f))
            player.pressKey(keys::space);
    }
    input().releaseAll();
}

// Gives a place to run at. With shoppers about, the odds are 0.2 for a shopper, 0.4 for a fixture
// and 0.4 for a spot 12 units off; with none, the last two have 0.5 each.
Vec3 anyObstacle(Monkey& monkey) {
    const std::vector<Customer*> shoppers = world().findAll<Customer>();
    if (!shoppers.empty() && monkey.luck.chance(0.2f))
        return monkey.luck.pick(shoppers)->object().position();
    const Vec3 fixtures[] = {shopPlan::counter.position,    shopPlan::pantryShelf.position,
                             shopPlan::fruitRack.position,  shopPlan::fridge.position,
                             shopPlan::bin.position,        shopPlan::computerDesk.position,
                             townPlan::bicycleSpot.position};
    if (monkey.luck.chance(0.5f))
        return monkey.luck.pick(fixtures);
    const Vec2 way = anyDirection(monkey);
    // The second part of the direction becomes z, so the spot is level with the walker.
    return walker().position() + Vec3(way.x, 0, way.y) * 12.0f;
}

void leapAt(Monkey& monkey, Vec3 place) {
    Player& player = monkey.player;
    // Checked before each leap, since a jump or a stray press may have ended the walk. `place` is
    // a copy, so a shopper who moves on is not followed.
    for (int leaps = monkey.luck.integer(2, 9); leaps > 0 && isOnFoot(); --leaps) {
        // Aimed afresh from where the last leap ended, not from the starting point.
        steer(player, place - walker().position());
        player.wait(0.5f);
        player.pressKey(keys::space);
    }
}

void climb(Monkey& monkey) {
    leapAt(monkey, anyObstacle(monkey));
}

void hurlBox(Monkey& monkey) {
    const Vec3 place = anyObstacle(monkey);
    // A flick of the view, up or down and to either side, and then a run at something.
    monkey.player.dragView({monkey.luck.between(-interface().screen().size().y, interface().screen().size().y),
                            monkey.luck.between(-60, 60)},
                           0.3f);
    // The box stays in hand during the run, unless something knocks it loose, and is thrown at the
    // end.
    leapAt(monkey, place);
    monkey.player.wait(monkey.luck.between(0, 0.6f));
    monkey.player.tap(hud().btn_Throw, 0.5f);
}

void changeCharacter(Monkey& monkey) {
    static constexpr const char* candidates[] = {"Candidates/Sam", "Candidates/Poppy", "Candidates/Chef Bruno"};
    Player& player = monkey.player;
    player.tap("GarageButton", 0.5f);
    // Ends the whim here in two cases out of five, without picking or hiring a candidate.
    if (monkey.luck.chance(0.4f))
        return player.tap("FirstPerson", 1);
    player.tap(monkey.luck.pick(candidates), 1);
    player.tap("Hire", 0.5f);
}

void goHome(Monkey& monkey) {
    monkey.player.tap("SettingsButton", 0.5f);
    monkey.player.tap("Home", 1);
}

void switchAway(Monkey& monkey) {
    // Nothing is held when the world pauses, and no frame is asked for until it has resumed.
    input().releaseAll();
    world().pause();
    world().resume();
    monkey.player.frame();
}

// clang-format off
constexpr Whim whims[] = {
    {"mash buttons", 24, always, mashButtons},
    {"press several things at once", 24, always, pressTogether},
    {"drum on one button", 12, always, drumOnOneButton},
    {"smear the screen", 8, always, smear},
    {"poke the world", 16, always, pokeTheWorld},
    {"mash keys", 16, always, mashKeys},
    {"charge about", 8, isInShop, charge},
    {"ride wildly", 60, [] { return isInShop() && bicycleSpot().onBike; }, charge},
    {"climb", 6, isOnFoot, climb},
    {"hurl the box", 40, [] { return isOnFoot() && boxInHand(); }, hurlBox},
    {"change character", 4, isInShop, changeCharacter},
    {"switch to another application", 2, always, switchAway},
    {"go to the menu", 1, isInShop, goHome},
    {"relaunch", 1, always, [](Monkey& monkey) { monkey.relaunch(); }},
};
// clang-format on

} // namespace

// The span stays valid, as the table has static storage. Weights count against what is possible at
// the moment: the unconditional whims add up to 103, and riding in the shop brings the total to
// 176, of which the wild ride has 60.
std::span<const Whim> mischief() {
    return whims;
}

} // namespace pantry
