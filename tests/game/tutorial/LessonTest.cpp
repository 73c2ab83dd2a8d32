/*
 * Plays the tutorial from chosen steps and departs from it: boxes thrown aside, panels closed
 * early, stations left, trips to the menu, stock that runs out. resumeAt() writes the step and any
 * further state to the save and launches the scene. followUntil() then lets the player follow the
 * pointers until a given pointer shows or a step is reached, the test does something unexpected,
 * and following the pointers again must still lead on. Several tests read the save and the logged
 * lesson events as well, to see that nothing is paid or given twice.
 */
#include "content/scenes/Gameplay.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/checkout/CashCounter.h"
#include "game/checkout/CustomerBuyProduct.h"
#include "game/customers/CheckCustomer.h"
#include "game/customers/Customer.h"
#include "game/customers/CustomerSpawner.h"
#include "game/delivery/DeliverOrder.h"
#include "game/delivery/DliveryController.h"
#include "game/hud/GameplayUI.h"
#include "game/player/CharacterView.h"
#include "game/player/ThirdPersonOrbitCamBasic.h"
#include "game/shop/ItemSheft.h"
#include "game/shop/OnScreenView.h"
#include "game/shop/ShopOpenClose.h"
#include "game/state/GameManager.h"
#include "game/state/GameReferance.h"
#include "game/state/SaveSystem.h"
#include "game/tutorial/TutorailMadeBykelm.h"
#include "playtest/Delivering.h"
#include "playtest/Learning.h"
#include "playtest/Saves.h"
#include "playtest/Shopkeeping.h"
#include "playtest/Walking.h"

#include <gtest/gtest.h>

namespace pantry {
namespace {

using Step = TutorailMadeBykelm::TutorialStep;
using Task = TutorailMadeBykelm::NextTask;

/// For players who do not do as they are told, and saves that were left at awkward moments.
class Lesson : public testing::Test {
protected:
    // The step is saved first and prepare runs after it, both before launch. A test may call this
    // repeatedly, and each call launches anew from its own save.
    void resumeAt(Step step, const std::function<void()>& prepare = [] {}) {
        player.frameSeconds = 1.0f / 30;
        player.launchOptions.scene = buildGameplayScene;
        player.prepareSave([&] {
            saveFile("tutorial_data").saveInt("TutorialStep", int(step));
            prepare();
        });
        player.launch();
    }

    static void saveFlour() { saveStockedShelf("Shelf_Pantry", {ShopItem::Flour}); }

    // Stops as soon as the pointer is shown, which is before the player has done what it asks for.
    void followUntil(const Ref<Object>& pointer) {
        followPointers(player, pointer->name, [&] { return pointer->isShown(); });
    }
    // Stops when the lesson itself has moved to the step, so whatever came before it was
    // completed.
    void followUntil(Step step) {
        followPointers(player, nameOf(step), [step] { return tutor().currentTutorialStep == step; });
    }

    // Waits for the top bar, the sign that play is on again. Tests ask tutor() afresh afterwards
    // and keep no object from before the trip.
    void goHomeAndBack() {
        player.tap("SettingsButton");
        player.tap("Home");
        player.tap("Menu/Play");
        player.waitFor("TopBar");
    }

    Player player;
};

TEST_F(Lesson, TheLookLessonPassesOnALookOfMoreThanTenDegreesAnyWay) {
    struct Case {
        const char* look;
        Vec2 turn; ///< As (pitch, yaw), a positive pitch down.
        int character;
        bool passes;
    };
    for (const Case& each :
         {Case{"left", {0, -16}, 0, true}, Case{"down", {14, 0}, 0, true}, Case{"up", {-13, 0}, 0, true},
          Case{"a little right", {0, 5}, 0, false}, Case{"left in first person", {0, -16}, firstPersonCharacter, true},
          Case{"up in first person", {-13, 0}, firstPersonCharacter, true}}) {
        SCOPED_TRACE(each.look);
        resumeAt(Step::ResumeTutorialFromFirstIntro, [&] { setSelectedCharacter(each.character); });
        followUntil(tutor().LookArrow_Obj);
        const auto gaze = [] { return walker().get<CharacterView>().gaze(); };
        const Vec2 from = gaze();
        // Turns a little each frame until the gaze has moved by the case's whole angle. Small
        // nudges keep the overshoot low, which matters for the 5 degree case: it has to stay under
        // the ten that would pass.
        while (glm::length(gaze() - from) < glm::length(each.turn)) {
            // The case holds (pitch, yaw) but the view is nudged by (sideways, up or down), hence
            // the swapped order.
            player.nudgeView(glm::normalize(Vec2(each.turn.y, each.turn.x)) * 2.0f);
            player.frame();
        }
        player.releaseView();
        // Gives the lesson time to notice the look and put its arrow away.
        player.wait(0.5f);
        EXPECT_EQ(tutor().LookArrow_Obj->isShown(), !each.passes);
    }
}

TEST_F(Lesson, EachTaskTakesItsPresetAndAnglesAndATaskPastTheLastMovesNothing) {
    struct Case {
        Task task;
        std::size_t place;
        float angleH, angleV;
    };
    resumeAt(Step::ResumeTutorialFromSetPrice, saveFlour);
    player.waitFor("TopBar");
    // There is one camera for each character, indexed like the characters, so the preset is
    // checked on the one in use.
    Object& camera = *GameManager::Instance->Cameras.at(selectedCharacter());
    auto& orbit = camera.get<ThirdPersonOrbitCamBasic>();
    for (const Case& each : {Case{Task::FocusShelf, 3, 19.9f, -5.9f}, Case{Task::ThrowDustbin, 0, -495, -27},
                             Case{Task::SetPrice, 1, -388, -8}, Case{Task::OpenShop, 0, -495, -27},
                             Case{Task::CashCounter, 2, -352, -14}}) {
        SCOPED_TRACE(int(each.task));
        // Everything is read straight after this call, before a frame can move the character or
        // ease the camera.
        tutor().Cam_Focus(each.task);
        EXPECT_EQ(walker().position(), tutor().PlayerPos.at(each.place)->position());
        EXPECT_EQ(camera.position(), tutor().CamPos.at(each.place)->position());
        // Raw angles are compared, not directions: -495 points the same way as -135 but would not
        // match it.
        EXPECT_EQ(orbit.angleH, each.angleH);
        EXPECT_EQ(orbit.angleV, each.angleV);
    }

    player.wait(0.5f);
    // Noted after half a second of settling and compared with no frame in between, so any
    // difference could come only from the call.
    const Vec3 feet = walker().position(), lens = camera.position();
    const Vec2 gaze = walker().get<CharacterView>().gaze();
    tutor().Cam_Focus(Task(5));
    EXPECT_EQ(walker().position(), feet);
    EXPECT_EQ(camera.position(), lens);
    EXPECT_EQ(walker().get<CharacterView>().gaze(), gaze);
}

// Over the shoulder, what each preset is about lies under the crosshair, or on the screen beside it for a short drag,
// from where the camera really comes to rest there, walls and all, and whichever shoulder the last view was over.
TEST_F(Lesson, EachPresetOffersWhatItIsAboutFromWhereItsCameraSettles) {
    resumeAt(Step::ResumeTutorialFromSetPrice, saveFlour);
    player.waitFor("TopBar");
    const auto underCrosshair = [] {
        const Object& eye = Camera::main()->object();
        // The character is ignored because the camera looks past its shoulder and the ray could
        // stop at its back. Triggers are included, so that things without a solid body can be hit
        // too.
        const auto hit =
            physics().raycast({eye.position(), eye.forward()}, 8, {.hitTriggers = true, .ignore = &walker()});
        // Nothing within 8 units gives an empty tag, which matches none of the expected ones.
        return hit ? hit->object().tag : std::string();
    };
    const auto settleAt = [&](Task task) {
        // Starts from the other shoulder and lets that view settle, so a preset that failed to set
        // its own side would be caught.
        walker().get<CharacterView>().lookOverShoulder(-1);
        player.wait(0.5f);
        tutor().Cam_Focus(task);
        // Time for the camera to come to rest, including any pulling in at a wall, before its
        // distance is measured.
        player.wait(1.5f);
        // focusOf() is dereferenced unchecked, so settleAt() may be given only tasks that have a
        // preset.
        const std::size_t place = TutorailMadeBykelm::focusOf(task)->place;
        // Less than a step of pulling in: the character may be nudged off a fixture that it brushes.
        EXPECT_LT(glm::distance(Camera::main()->object().position(), tutor().CamPos.at(place)->position()),
                  ThirdPersonOrbitCamBasic::pullInStep / 2)
            << "the camera pulls in further than its preset";
    };

    settleAt(Task::ThrowDustbin);
    EXPECT_EQ(underCrosshair(), "Dustbin");
    settleAt(Task::OpenShop);
    EXPECT_FALSE(shapeOnScreen(player, GameReferance::instance->shopOpenClose->object()).empty())
        << "the door sign is in view, clear of the character";
    settleAt(Task::CashCounter);
    EXPECT_EQ(underCrosshair(), "cashCounter");
    EXPECT_TRUE(player.sees(*tutor().CashCounterView->btn)) << "Serve is offered at once";
    for (const Task task : {Task::FocusShelf, Task::SetPrice}) {
        SCOPED_TRACE(int(task));
        settleAt(task);
        EXPECT_EQ(underCrosshair(), "PriceTag") << "the top board's, over the first product's";
        EXPECT_TRUE(player.sees(hud().btn_PriceChange)) << "the first product's tag, just below, is offered";
    }
}

TEST_F(Lesson, LeadsBackToABoxThatWasThrownAside) {
    resumeAt(Step::ResumeTutorialFromFollowObject);
    followUntil(tutor().ArrowDusbin);
    // Turns away from where the pointer led, so that the box lands beside the bin and not in it.
    turnView(player, 60);
    player.tap(hud().btn_Throw);
    player.wait(2);
    // The box has to be still there, or there would be nothing to be led back to.
    ASSERT_TRUE(tutor().ProductCrate);
    followUntil(tutor().ArrowChangeItem);
}

TEST_F(Lesson, LeadsBackToTheTagWhenThePricePanelIsClosedTooSoon) {
    resumeAt(Step::ResumeTutorialFromSetPrice, [] { saveStockedShelf("Shelf_Grocery", {ShopItem::Flour}); });
    followUntil(tutor().ArrowPriceTag[1]);
    followUntil(tutor().ChangeItemSliderArrow);
    // Closed while the lesson still points at the slider, so the price has not been settled yet.
    player.tap("PricePanel/Close");
    // Reaching the counter step shows that the player was led to the tag again and finished with
    // the price.
    followUntil(Step::ResumeTutoralFromGotoCashCounter);
}

TEST_F(Lesson, LeadsBackToTheCounterAndKeepsTheShopOpen) {
    resumeAt(Step::ResumeTutoralFromGotoCashCounter, saveFlour);
    followPointers(player, "the door sign", [] { return hud().btn_DoorOpenClose->isShown(); });
    player.tap(hud().btn_DoorOpenClose);
    player.wait(0.2f);
    // With the door button gone, a second tap cannot shut the shop in the middle of the lesson.
    EXPECT_FALSE(player.sees(hud().btn_DoorOpenClose));

    followUntil(hud().CounterLeave->object());
    // Leaves as soon as the way out appears, so the lesson has to bring the player back to the
    // counter by itself.
    leaveStation(player);
    followUntil(Step::ResumeTutorialFromOrderPrduct);
}

TEST_F(Lesson, TheCounterSkipPaysAndSendsTheQueueOffOneByOne) {
    resumeAt(Step::ResumeTutoralFromGotoCashCounter, saveFlour);
    followUntil(tutor().CashCounterArrow);
    const CustomerSpawner& spawner = *CustomerSpawner::instance;
    // Three shoppers must be waiting before the skip, as the departures below are counted one to
    // three.
    player.waitUntil("a queue", [&] { return spawner.waitingCustomer.size() == 3; }, 120);
    player.wait(5);
    followUntil(tutor().TapPointerhand[0]);
    // A copy, because the skip changes the spawner's own list while these shoppers still have to
    // be watched on their way out.
    const auto queue = spawner.waitingCustomer;
    const float cash = SaveSystem::Cash();

    tutor().EndConterDealCutscene();
    EXPECT_FLOAT_EQ(SaveSystem::Cash(), cash + 16);
    EXPECT_TRUE(CheckCustomer::instance->customers.empty());
    // A shopper has been sent off once the point they head for is their final one.
    const auto isOnTheWayOut = [](const Ref<Customer>& each) { return each->destination == each->Finaldestination; };
    // A quarter second in, then every half second, puts each count midway between two departures:
    // one has left at 0.25, two at 0.75 and three at 1.25.
    player.wait(0.25f);
    for (const long leaving : {1, 2, 3}) {
        EXPECT_EQ(std::ranges::count_if(queue, isOnTheWayOut), leaving);
        player.wait(0.5f);
    }
    EXPECT_FALSE(player.sees("PopUpInfoText"));
    followUntil(tutor().AddCartArrow);
}

TEST_F(Lesson, GoesOnToOrderingWhenThereIsNothingLeftToSell) {
    // No shelf is stocked in this save, so there is nothing for a customer to buy.
    resumeAt(Step::ResumeTutoralFromGotoCashCounter);
    followUntil(tutor().AddCartArrow);
    // Ordering was reached without a single customer being dealt with.
    EXPECT_EQ(tutor().costumerdeelcounter, 0);
}

TEST_F(Lesson, OrderingStartsOverAfterLeavingTheComputerAndOffersNothingElse) {
    resumeAt(Step::ResumeTutorialFromOrderPrduct);
    followUntil(tutor().BuyProductArrowArrow);
    EXPECT_FALSE(player.canTap("Furniture") || player.canTap("Cash") || player.canTap("Energy"));
    // Leaves with the order begun but not paid, so following the pointers has to start it over.
    leaveStation(player);
    followUntil(Step::ResumeTutorialFromDiliveryTruck);
    // Exactly 1 is left, which shows that the order was paid for once in spite of the second
    // start.
    EXPECT_FLOAT_EQ(SaveSystem::Cash(), 1);
}

TEST_F(Lesson, APlayerWhoHasPaidAndCannotPayAgainGetsThrough) {
    resumeAt(Step::ResumeTutorialFromOrderPrduct, [] {
        // The 1 that the order leaves over, as in the test above, together with the mark of a
        // first order: a save left just after paying.
        SaveSystem::Cash(1);
        prefs().setInt("FirstOrder", 1);
    });
    playFirstLessons(player);
    EXPECT_TRUE(tutorialDone());
}

TEST_F(Lesson, SurvivesTripsToTheMenuWithABoxInHandAndFromTheCounter) {
    resumeAt(Step::ResumeTutorialFromFollowObject);
    // At this pointer the box is in the player's hands, which is the first of the two awkward
    // moments to leave at.
    followUntil(tutor().ArrowShelf[0]);
    goHomeAndBack();
    // The skip button shows at the counter, so this second trip starts from there.
    followUntil(tutor().SkipButton);
    goHomeAndBack();
    playFirstLessons(player);
    EXPECT_TRUE(tutorialDone());
}

TEST_F(Lesson, TheDeliveryCallWaitsUntilThereIsSomethingToDeliver) {
    resumeAt(Step::ResumeTutorialFromDiliveryComes, [] { prefs().setInt("Flour", 1); });
    // With stock on the shelf the next test expects the call within 10 seconds, so silence for as
    // long means that it is being held back.
    player.wait(10);
    EXPECT_FALSE(phoneIsRinging());
    restock(player);
    playDeliveryLesson(player);
    EXPECT_TRUE(tutorialDone());
}

// A shopper takes the last units while the phone rings: the order is drawn again once there is stock, and nothing
// counts down for it meanwhile, not even when the queue empties.
TEST_F(Lesson, TheDeliveryLessonsOrderOfNothingWaitsForStockWithoutRunningOut) {
    resumeAt(Step::ResumeTutorialFromDiliveryComes, [] {
        saveFlour();
        prefs().setInt("Flour", 1);
    });
    player.waitUntil("the call", phoneIsRinging, 10);
    ItemSheft& shelf = *shelfHolding(ShopItem::Flour);
    // The count is read again on each pass, so the loop ends once the last unit destroyed is gone
    // from the shelf. The save put only Flour there, so a unit of it is found each time.
    while (shelf.getItems())
        shelf.GetSpecificItem(ShopItem::Flour)->destroy();
    player.tap("AcceptBtn"); // With no lines there is no list to start from.
    player.wait(1);
    // The order is accepted but has no lines, the state that the rest of the test depends on.
    ASSERT_TRUE(deliveries().isOrderPlaced && deliveries().activeOrders.empty());
    CustomerSpawner::instance->sendQueueAway();
    // The clock reads as 00: and seconds, so it holds less than a minute and would have run out by
    // now had it started.
    player.wait(65);
    EXPECT_TRUE(deliveries().isOrderPlaced);
    EXPECT_FALSE(player.sees("OrderWarning") || player.sees("OrderCancelled"));
    EXPECT_EQ(deliveries().WarningText->text, "");

    restock(player);
    player.waitUntil("the order drawn again", [] { return !deliveries().activeOrders.empty(); }, 10);
    player.wait(2);
    EXPECT_TRUE(deliveries().Timer);
    // The number is not padded, so 28 reads as 00:28; the next check keeps it at two digits.
    EXPECT_EQ(deliveries().WarningText->text, "00:" + std::to_string(deliveries().WarnTime));
    // Still high two seconds after the wait, so the countdown began with the new order and not
    // with the empty one.
    EXPECT_GE(deliveries().WarnTime, 27);
    playDeliveryLesson(player);
    EXPECT_EQ(lessonEvents(player).back(), "Completed");
}

TEST_F(Lesson, TheDeliveryLessonGoesOnWithACallThatWasAcceptedAheadOfIt) {
    resumeAt(Step::ResumeTutorialFromDiliveryComes, saveFlour);
    player.wait(1.5f);
    // Opens the call by hand after 1.5 seconds, ahead of the lesson's own, so the lesson finds an
    // order already accepted.
    deliveries().showOrderPanel();
    acceptCall(player);
    playDeliveryLesson(player);
    EXPECT_EQ(lessonEvents(player).back(), "Completed");
}

TEST_F(Lesson, ItsDeliveryIsSavedAsPaidWithThePaySoThatATripToTheMenuOnlyHearsItsLastWords) {
    resumeAt(Step::ResumeTutorialFromDiliveryComes, saveFlour);
    const auto savedStep = [] { return Step(saveFile("tutorial_data").loadInt("TutorialStep", 0)); };
    int stepWithThePay = -1;
    // Looks at the save after each frame and keeps the step found in the first one where the
    // delivery counts as paid; the test for a negative value stops later frames from overwriting
    // it. Were the step saved even a frame after the pay, leaving in between would let the player
    // deliver and be paid again.
    player.afterFrame = [&] {
        if (stepWithThePay < 0 && prefs().getInt("Delivery") == 1)
            stepWithThePay = int(savedStep());
    };
    followPointers(player, "the hand-over", [] { return bool(DeliverOrder::isOrderDeliver); });
    EXPECT_EQ(stepWithThePay, int(Step::ResumeTutorialAfterDelivery));

    goHomeAndBack();
    player.waitUntil("the last words", [] { return lessonWords().find("Tutorial Completed") != std::string::npos; });
    player.wait(5);
    // No new call, one delivery and one acceptance: the lesson did not repeat itself after the
    // trip.
    EXPECT_FALSE(phoneIsRinging());
    EXPECT_EQ(prefs().getInt("Delivery"), 1);
    EXPECT_EQ(std::ranges::count(lessonEvents(player), "Delivery_accept"), 1);
}

TEST_F(Lesson, AStepThatIsNeverSavedReadsAsTheFirstAndWipesNothing) {
    // One value is the enum's own None, the other a bare 12; both must fall back to the first
    // lesson.
    for (const Step step : {Step::None, Step(12)}) {
        resumeAt(step, [] { SaveSystem::Cash(42); });
        player.waitFor("FollowObj_Panel", 3);
        // Falling back must not be treated as a new game, which would have reset the cash.
        EXPECT_EQ(SaveSystem::Cash(), 42);
    }
}

TEST_F(Lesson, TheFirstLessonsBoxIsNotDoubledByATripHome) {
    resumeAt(Step::ResumeTutorialFromFollowObject);
    followUntil(tutor().ArrowShelf[0]);
    // Lets the box settle in the player's hands before its units are counted.
    player.wait(1);
    const int units = unitsWithin();
    goHomeAndBack();
    // Time for a second box to turn up, if the saved one came back beside the one that the lesson
    // gives.
    player.wait(5);
    EXPECT_EQ(unitsWithin(), units) << "the lesson gives its own box again, and only that";
}

} // namespace
} // namespace pantry
