/*
 * Works through the keeping of a shop by hand: boxes, shelves, the bin, prices, the door sign and
 * the stations. The same round, `keepShop`, is played in third person and then in first person,
 * with different products, on one continuing save. Each round ends with a relaunch that must bring
 * back the same shop. Last, a box is carried to the menu and back, and all that remains is put on
 * the shelves. The `mode` string names the pictures, and also turns on one extra step in first
 * person.
 */
#include "content/scenes/ShopPlan.h"
#include "engine/animation/Rig.h"
#include "engine/core/NumberText.h"
#include "engine/render/MeshView.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/hud/GameplayUI.h"
#include "game/shop/BoxHandler.h"
#include "game/shop/ItemSheft.h"
#include "game/shop/OnScreenView.h"
#include "game/shop/OutlineHandler.h"
#include "game/shop/PriceTagController.h"
#include "game/shop/RaycastController.h"
#include "game/shop/ShopOpenClose.h"
#include "game/state/GameManager.h"
#include "game/state/GameReferance.h"
#include "game/state/MarketProducts.h"
#include "game/state/SaveSystem.h"
#include "playtest/Run.h"
#include "playtest/Saves.h"
#include "playtest/Shopkeeping.h"

namespace pantry {
namespace {

// Reads the price as it stands now, so a caller that needs the old one must take it before setting
// another.
float priceOf(ShopItem kind) {
    return GameManager::Instance->marketItems->entry(kind).Price;
}

// The dot and the outline are set on different objects, and both must agree on whether the thing
// in view can be used: green for yes, red for no.
void expectMarked(Player& player, const Component& target, Color color) {
    const Outline& outline = *OutlineHandler::of(target).Object.front();
    player.expect(GameManager::Instance->RaycastDot->color == color, "the dot has the right colour");
    player.expect(outline.isEnabled() && outline.width > 0 && outline.color == color,
                  "the outline has that colour too");
}

/// All that a relaunch must bring back.
std::string describeShop() {
    // Text makes two shops easy to compare and lets a failure show both. It covers the units and
    // tag of each shelf row, and the boxes left of each product; a row and its tag share an index.
    std::string text;
    for (const ItemSheft* shelf : world().findAll<ItemSheft>())
        for (std::size_t row = 0; row < shelf->ItemPlacers.size(); ++row) {
            const auto units = std::ranges::count_if(shelf->ItemPlacers[row].itemPlaces, &ItemPlacer::unit);
            const PriceTagController& tag = *shelf->PriceTags[row];
            text += fmt::format("{} {} at {}; ", units, tag.txt_Name->text, tag.txt_Product->text);
        }
    for (const ShopProduct& entry : GameManager::Instance->marketItems->shopProduct)
        text += fmt::format("{} boxes of {}; ", parcelsOf(entry.product).size(), entry.Name);
    return text;
}

// Needs a parcel of `kind` waiting and none of that kind on the shelves yet, for it picks up the
// first parcel and later counts exactly six units.
void shelveFirstBox(Player& player, ShopItem kind, const std::string& mode) {
    player.step("pick up a box");
    BoxHandler& box = *parcelsOf(kind).front();
    faceBox(player, box);
    expectMarked(player, box, colors::green);
    player.shot(mode + "-parcels");
    pickUpBox(player, box);
    const GameManager& manager = *GameManager::Instance;
    player.expect(box.object().parent() == &manager.holdPoint() && manager.Rigs.at(selectedCharacter())->weight() == 1,
                  "the box is held in both hands");
    // Closes the flaps and opens them again, as the box must be open for the placing that follows.
    player.tap(hud().btn_Close);
    player.wait(0.5f);
    player.tap(hud().btn_Open);
    player.wait(0.5f);
    player.shot(mode + "-carrying");

    // In first person the camera is at the head, so a held box pushed against a shelf while
    // looking up shows best whether the two cut into each other.
    if (mode == "first") {
        player.step("press the box against a shelf, looking up");
        walkTo(player, shopPlan::pantryShelf.inFront(2));
        turnView(player, shopPlan::pantryShelf.yaw, -30);
        steer(player, euler(0, shopPlan::pantryShelf.yaw, 0) * worldForward);
        player.wait(1.2f);
        player.shot(mode + "-pressed-looking-up");
        player.releaseStick();
    }

    player.step("be refused at the wrong shelf");
    // Neither round may pass a product that belongs on this shelf, or the refusal would not come.
    const ItemSheft& wrong = shelfNamed("Shelf_Household");
    faceShelf(player, wrong);
    expectMarked(player, wrong, colors::red);
    player.expect(!player.sees(hud().btn_Place), "nothing can be placed");
    player.shot(mode + "-refused");

    player.step("fill a row, from right against the shelf");
    const ItemSheft& shelf = *shelfWithRoomFor(kind);
    walkTo(player, shelf.customerDesPoint->position());
    lookAt(player, shelf.object(), [&] { return isLookingAt(shelf); });
    expectMarked(player, shelf, colors::green);
    // Places the first three units by single taps, so that the button itself is tried and the
    // picture shows a half-filled row. `unpackBox` then places the other three, which makes the
    // six expected below.
    for (int i = 0; i < 3; ++i) {
        player.tap(hud().btn_Place);
        player.wait(0.2f);
    }
    player.shot(mode + "-placing");
    unpackBox(player);
    player.expect(unitsInStock(kind) == 6, "six units stand on the shelf");

    player.step("bin the box");
    faceBin(player);
    player.wait(0.3f);
    player.shot(mode + "-bin");
    binBox(player);
}

void priceByButtonAndByTap(Player& player, ShopItem first, ShopItem second, const std::string& mode) {
    player.step("set a price with the button");
    facePriceTag(player, *priceTagOf(first));
    expectMarked(player, *priceTagOf(first), colors::green);
    player.shot(mode + "-tag");
    // Must be worked out before `setPrice` changes what `priceOf` returns: a price of 1.50 gives a
    // target of 3.00, and anything between 2.90 and 3.10 is accepted.
    const float market = 2 * priceOf(first);
    setPrice(player, first, market);
    player.expect(std::abs(priceOf(first) - market) < 0.1f, "the price is near the one chosen");
    // Compared with the price actually stored and not with `market`, as the two may differ
    // slightly.
    player.expect(priceTagOf(first)->txt_Product->text == toFixed(priceOf(first)) + "$", "the tag shows it");

    player.step("set a greedy price by tapping a tag");
    facePriceTag(player, *priceTagOf(second));
    tapThing(player, priceTagOf(second)->object());
    player.waitFor(hud().PriceSet_Panel, 1);
    player.expect(!player.canSteer() && !player.canLook(), "the panel has the walking and looking controls");
    // Closes the panel without confirming, to show that backing out also returns the controls. The
    // tag must then be tapped again to set the price.
    player.tap("PricePanel/Close");
    player.expect(player.canSteer() && player.canLook(), "closing the panel gives them back");
    tapThing(player, priceTagOf(second)->object());
    player.waitFor(hud().PriceSet_Panel, 1);
    player.shot(mode + "-price");
    // Read once the panel is open, so that only the confirmation can account for the two energy
    // spent.
    const float energy = prefs().getFloat("Energy");
    confirmPrice(player, 3.75f * priceOf(second));
    player.expect(prefs().getFloat("Energy") == energy - 2, "it cost two energy");
    player.expect(player.canSteer() && player.canLook(), "the controls are back");
}

void flipSignAndVisitStations(Player& player, const std::string& mode) {
    player.step("visit the counter and the computer");
    // Entering must take the walking controls away, and each station is left again before the next
    // is faced, since that needs walking.
    for (const OnScreenView* station : {&counterStation(), &computerStation()}) {
        faceStation(player, *station);
        player.shot(mode + "-" + station->object().name);
        enterStation(player, *station);
        player.expect(!player.canSteer(), "the walking controls are gone");
        leaveStation(player);
    }

    player.step("flip the door sign, and back by a tap");
    // Opened by the helper first, so that the single tap below has an open shop to close. The
    // round thus ends with the shop closed.
    setShopOpen(player, true);
    player.expect(GameReferance::instance->shopOpenClose->Open->isShown(), "the sign says OPEN");
    player.shot(mode + "-sign");
    tapThing(player, GameReferance::instance->shopOpenClose->object());
    player.wait(0.5f);
    player.expect(!ShopOpenClose::isOpen, "one tap closes the shop");
}

void keepShop(Player& player, ShopItem first, ShopItem second, const std::string& mode) {
    shelveFirstBox(player, first, mode);

    player.step("drop a box, pick it up again and shelve it");
    // The reference is kept so that the very box thrown down is picked up again, and not another
    // parcel of the same kind.
    BoxHandler& dropped = fetchBox(player, second);
    walkTo(player, shopPlan::pantryShelf.inFront(4));
    player.tap(hud().btn_Throw);
    player.wait(1.5f);
    pickUpBox(player, dropped);
    unpackBox(player);
    binBox(player);

    priceByButtonAndByTap(player, first, second, mode);
    flipSignAndVisitStations(player, mode);

    player.step("find the same shop after a relaunch");
    // Taken after everything the round changes, so the relaunch has to restore stock, prices and
    // remaining boxes together.
    const std::string before = describeShop();
    launchIntoShop(player);
    player.expect(describeShop() == before, fmt::format("it is as it was: {}\nand not: {}", before, describeShop()));
}

/// Nothing in the hands is lost by a visit to the menu.
void goHomeWithABox(Player& player) {
    player.step("go home with a box in the hands, and come back");
    // Counted before a box is fetched, so that the held one is among them and its loss would show.
    const int owned = unitsWithin();
    const int boxes = int(parcelsOf().size());
    fetchBox(player);
    player.tap("SettingsButton");
    player.tap("Home");
    player.waitFor("Menu/Play");
    player.goToShop();
    player.wait(3);
    player.expect(int(parcelsOf().size()) == boxes && unitsWithin() == owned, "every box is back, the one held too");

    player.step("stock every unit that was paid for");
    // Remembered so that the last check also proves that something was added; with no parcels left
    // the loop would do nothing and the totals could still agree.
    const int stocked = unitsInStock();
    // Ends only when no parcel is left, so each `restock` has to use one up.
    while (!parcelsOf().empty())
        restock(player); // The top of a pile first.
    player.expect(unitsInStock() == owned && unitsInStock() > stocked, "all of it is on the shelves");
}

const Run stock{"stock", "Boxes, shelves, bin, prices, sign and stations, in both camera modes", [](Player& player) {
                    // Six parcels in all: one each of four products and two of juice. Each round
                    // empties and bins two, so 6 - 2 - 2 leaves the two expected before going
                    // home.
                    player.prepareSave([] {
                        saveTutorialDone();
                        for (const char* name : {"Flour", "Apple", "Cookies", "Honey"})
                            prefs().setInt(name, 1);
                        prefs().setInt("Juice", 2);
                    });
                    launchIntoShop(player);
                    player.expect(player.reads("10.00") && player.reads("100"), "cash and energy are shown");
                    player.expect(player.reads("OBJECTIVE") && player.reads("Your shop is closed"),
                                  "the objective is shown");
                    keepShop(player, ShopItem::Flour, ShopItem::JuiceBrick, "third");

                    player.step("switch to first person");
                    player.tap("ViewButton");
                    player.expect(selectedCharacter() == firstPersonCharacter, "the view has changed");
                    // These products differ from the first round's, whose shelves are already
                    // stocked and whose prices have been changed.
                    keepShop(player, ShopItem::Apple, ShopItem::Cookies, "first");

                    player.expect(parcelsOf().size() == 2, "two parcels still wait");
                    goHomeWithABox(player);
                    player.note("units", unitsInStock());
                }};

} // namespace
} // namespace pantry
