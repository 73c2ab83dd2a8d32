/*
 * Checks the shop computer from cart to doorstep: adding up and paying for a cart, then the timed
 * arrival of the boxes and the skips that shorten the wait. The fixture launches the scene with
 * 100 in cash and sits the player at the computer, so a test starts with the store open. Some
 * steps tap buttons as a player would, others call the UIManager directly to hit an exact moment.
 * Results are read from the interface, the saved values and the boxes standing in the world.
 */
#include "game/trade/TradeTest.h"

#include "game/shop/ItemBox.h"
#include "game/store/ProductCardController.h"
#include "game/store/UIManager.h"
#include "playtest/Trading.h"

namespace pantry {
namespace {

using enum ShopItem;

class Store : public TradeTest {
protected:
    void SetUp() override {
        // The cash goes into the save before launch, so the scene starts up with it.
        begin([] { SaveSystem::Cash(100); });
        player.wait(3.5f);
        sitAt(computerStation());
    }

    void sitAt(OnScreenView& computer) {
        computer.OnBuyerScreen();
        player.waitFor(hud().Computer_UI);
    }

    static UIManager& store() { return *UIManager::instance; }
    // Counts only shown boxes named Flour or Drink, so a Shelf or a hidden box does not upset the
    // delivery tests.
    static int boxes() {
        return int(std::ranges::count_if(world().findAll<ItemBox>(), [](const ItemBox* box) {
            return box->isShown() && (box->object().name == "Flour" || box->object().name == "Drink");
        }));
    }

    // Calls BuyProduct directly instead of tapping the button, so the purchase needs no button in
    // view.
    void buy(ShopItem kind, int count) {
        addToCart(player, kind, count);
        store().BuyProduct();
    }
};

TEST_F(Store, TheCartSumsItsLinesAndRefusesWhatCashDoesNotCover) {
    addToCart(player, Flour, 2);
    addToCart(player, Flour);
    addToCart(player, Drink);
    ASSERT_EQ(store().cartItems.size(), 2u);
    EXPECT_EQ(store().totalAmount->text, "$44.00");
    EXPECT_EQ(store().totalQuantity->text, "5");

    store().productCardControllers[1]->InDicreaseListAmmoun();
    for (int i = 0; i < 12; ++i)
        store().productCardControllers[0]->InCreaseListAmmoun();
    player.frame();
    EXPECT_EQ(store().CartItemPos->children().size(), 1u);
    EXPECT_EQ(store().cartItems.at(0).Quantity, 13);
    // The crate price becomes Cents before it is multiplied, so rounding cannot build up along the
    // line.
    const Cents line = Cents::of(manager().marketItems->entry(Flour).CratePrice) * 13;
    EXPECT_EQ(store().cartItems.at(0).TotalPrice, line);
    EXPECT_EQ(store().productCardControllers[0]->priceText->text, toFixed(line));

    // Flour is $9 a crate (the warehouse test takes $1.80, a tenth, off two), so the twelve added
    // presses alone come to $108, above the 100 in hand. A refusal must leave both cash and cart
    // as they were.
    player.tap(store().buyButton);
    EXPECT_TRUE(store().InsufficientcashPanel->isShown());
    EXPECT_EQ(SaveSystem::Cash(), 100);
    EXPECT_FALSE(store().IsCartEmpty());
}

TEST_F(Store, CashBeyondWhatAFloatHoldsBuysToTheCent) {
    SaveSystem::setCents(Cents(20000001)); // A float holds $200,000.01 as 200000.015625.
    addToCart(player, Flour);
    // Adds just the difference that brings the total to 20000002, one cent above the balance.
    store().UpdatePrice(Cents(20000002) - store().totalafterdiscount, true);
    store().BuyProduct();
    EXPECT_TRUE(store().InsufficientcashPanel->isShown()) << "a cent short";
    EXPECT_EQ(SaveSystem::cents(), Cents(20000001));

    // Hidden by hand, since the next check reads this same panel and would otherwise see the old
    // refusal.
    store().InsufficientcashPanel->hide();
    // One cent off makes the total equal the balance, which must be accepted and leave exactly
    // zero.
    store().UpdatePrice(Cents(1), false);
    store().BuyProduct();
    EXPECT_FALSE(store().InsufficientcashPanel->isShown());
    EXPECT_EQ(SaveSystem::cents(), Cents());
}

TEST_F(Store, FurnitureCanBeAddedAgainUnlessItWasBought) {
    const Button& add = *manager().btn_Furniture[0];
    player.tap("Tabs/Furniture");
    // One Shelf is in the cart each time, so a single press of Fewer empties it just as ClearCart
    // does.
    for (const char* remover : {"ClearCart", "CartRow/Fewer"}) {
        addToCart(player, Shelf);
        EXPECT_FALSE(add.interactable);
        player.tap(remover);
        EXPECT_TRUE(add.interactable);
    }
    buy(Shelf, 1);
    // With the cart cleared, only the purchase itself can still keep the button off.
    store().ClearCart();
    EXPECT_FALSE(add.interactable);
}

TEST_F(Store, TheWarehouseTakesATenthOffAndIsTheStationThatAPurchaseLeaves) {
    leaveStation(player);
    manager().Warehouse->show();
    sitAt(computerStation(true));
    store().isWarehouse = true;
    addToCart(player, Flour, 2);
    // Two crates at $9 make $18; a tenth is $1.80, which leaves the $16.20 paid below.
    EXPECT_EQ(store().totalDiscount->text, "$1.80");
    EXPECT_NEAR(buyCart(player), 16.2f, 1e-3);
    EXPECT_FALSE(computerStation(true).isView);
}

TEST_F(Store, TheLicenceHintMovesOnWhenTheLicenceIsBoughtUnaided) {
    hud().UpdateCash(20);
    player.waitFor(hud().CashArrow);
    player.tap("Tabs/Licences");
    player.tap("LicencePage/Licence 2");
    player.wait(0.5f);
    EXPECT_FALSE(hud().CashArrow->isShown());
    EXPECT_FALSE(hud().Purchasehand->isShown());
    EXPECT_TRUE(hud().BuyApplehand->isActive());
}

TEST_F(Store, BoxesComeOneByOneAndASecondPurchaseJoinsThem) {
    buy(Flour, 2);
    const double bought = gameClock().now;
    EXPECT_EQ(manager().countdownText->text, "43.0s");
    EXPECT_EQ(prefs().getInt("Flour"), 2);
    player.wait(2);
    // Buying leaves the station, so the player has to sit down again for the second order.
    sitAt(computerStation());
    buy(Drink, 1);

    for (int box = 1; box <= 3; ++box) {
        player.waitUntil("a box", [&] { return boxes() == box; }, 70);
        // Counted from the first purchase, boxes are due at about 41, 102 and 163 seconds, with 2,
        // 4 and 6 seconds of slack. The later Drink order must not restart the clock.
        EXPECT_NEAR(gameClock().now - bought, 41 + 61 * (box - 1), 2 * box);
    }
    // Longer than the 61 seconds between boxes, so a fourth would have shown itself.
    player.wait(70);
    EXPECT_EQ(boxes(), 3);
    EXPECT_FALSE(manager().ShipingByTruck->isShown());
}

TEST_F(Store, ASkipAtAnyMomentBringsOneBoxForOnePayment) {
    // Each wait is counted from the end of the previous skip, and even 40.7 falls just short of
    // the 41 seconds at which a box comes unaided.
    const float moments[] = {0.5f, 29.5f, 35, 39.7f, 40.7f};
    buy(Flour, int(std::size(moments)));
    int delivered = 0;
    for (const float moment : moments) {
        player.wait(moment);
        ASSERT_EQ(boxes(), delivered) << moment;
        store().UseEnergyToskiptime();
        // The second call comes in the same frame and must neither charge nor deliver again:
        // energy falls by 2 a box, from 100 to 90 after five.
        store().UseEnergyToskiptime();
        player.waitUntil("the skip", [] { return !store().hasReward; }, 3);
        EXPECT_EQ(boxes(), ++delivered) << moment;
        EXPECT_EQ(prefs().getFloat("Energy"), 100 - 2 * delivered);
        // However the last box came, the next one counts down from the start.
        if (delivered < int(std::size(moments)))
            EXPECT_EQ(manager().countdownText->text, "43.0s") << moment;
    }
    EXPECT_TRUE(store().buyItems.empty());
}

TEST_F(Store, ASkipIsSeenOnTheOfferAtOnceAndTheNextBoxCountsAfresh) {
    buy(Flour, 2);
    leaveStation(player);
    player.wait(10);
    const std::string stood = manager().countdownText->text;
    player.tap("SkipForEnergy");
    EXPECT_TRUE(player.reads("Box delivered"));
    EXPECT_FALSE(player.canTap("SkipForEnergy") || player.canTap("SkipForVideo")) << "nothing more to skip";
    player.wait(1);
    EXPECT_EQ(boxes(), 1);
    EXPECT_EQ(manager().countdownText->text, stood) << "the countdown stopped where it stood";
    // The skip becoming tappable again is the sign that the next box's wait has begun.
    player.waitUntil("the next box's wait", [&] { return player.canTap("SkipForEnergy"); }, 5);
    EXPECT_FALSE(player.reads("Box delivered"));
    EXPECT_EQ(manager().countdownText->text, "43.0s");
}

TEST_F(Store, TheEnergySkipIsGreyedWithoutTheEnergyForIt) {
    prefs().setFloat("Energy", 1);
    buy(Flour, 1);
    leaveStation(player);
    player.wait(1);
    EXPECT_TRUE(player.sees("SkipForEnergy") && player.canTap("SkipForVideo"));
    EXPECT_FALSE(player.canTap("SkipForEnergy"));

    // A skip costs 2, so 1 more on top of the 1 saved is just enough and leaves 0.
    hud().UpdateEnergy(1);
    player.frame();
    player.tap("SkipForEnergy");
    EXPECT_TRUE(player.reads("Box delivered"));
    EXPECT_EQ(prefs().getFloat("Energy"), 0);
}

TEST_F(Store, ABoxLeftByTheTruckIsMarkedUntilItIsPickedUpAndNotOnceSetDown) {
    // Either sign counts, since which one shows depends on whether the box is in view.
    const auto marked = [&] { return player.sees("ToParcel/Marker") || player.sees("ToParcel/EdgeArrow"); };
    buy(Flour, 1);
    leaveStation(player);
    player.wait(1);
    EXPECT_FALSE(marked()) << "nothing is there yet";
    player.tap("SkipForEnergy");
    player.wait(1.5f);
    EXPECT_TRUE(marked());
    fetchBox(player);
    EXPECT_FALSE(marked());
    player.tap(hud().btn_Throw);
    player.wait(2);
    // Without this, a throw that failed would leave the box in hand and the last check would prove
    // nothing.
    ASSERT_FALSE(boxInHand());
    EXPECT_FALSE(marked()) << "a box the player has set down is theirs, not one still owed";
}

TEST_F(Store, ARowThatHasJustLeftTheCartTakesNoMorePresses) {
    addToCart(player, Flour);
    // Taken before the cart is cleared and pressed with no frame in between, as a late tap would
    // be.
    ProductCardController& row = *store().productCardControllers.at(0);
    store().ClearCart();
    row.InDicreaseListAmmoun();
    EXPECT_TRUE(store().IsCartEmpty());
}

TEST_F(Store, TheCashButtonDuringTheFlightDoesNotTakeTheWayOut) {
    leaveStation(player);
    // No wait for the computer's screen here, so the cash button is tapped while the view is still
    // on its way.
    computerStation().OnBuyerScreen();
    player.tap(hud().btn_Cash);
    player.wait(1.5f);
    // This is the check itself: leaving fails if the tap took the way out.
    leaveStation(player);
}

TEST_F(Store, TheFirstLessonsOrderIsQuickAndItsCardComesBackWithAnEmptyCart) {
    leaveStation(player);
    prefs().remove("Tutorial");
    sitAt(computerStation());
    addToCart(player, Flour);
    addToCart(player, Flour);
    // Two adds count as one during the lesson, so one press of Fewer empties the cart and the card
    // must be usable again for the purchase below.
    EXPECT_EQ(store().totalCartQuantity, 1);
    player.tap("CartRow/Fewer");
    buy(Flour, 1);
    EXPECT_FALSE(store().SkipTimePln->isShown());
    // Twenty seconds is well short of the usual 41, so only the lesson's quicker delivery passes.
    player.waitUntil("the box", [] { return boxes() == 1; }, 20);
}

} // namespace
} // namespace pantry
