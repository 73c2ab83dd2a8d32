/*
 * Runs the start of the first play: the save is reset, the intro and the ride to the shop follow,
 * and then the player learns to look, walk, unpack a box, bin it and raise a price. Each lesson is
 * a coroutine that waits for the player's action and then starts the next, ending with the one
 * that opens the shop. Because a lesson can also be entered straight from a saved step, several of
 * them lock the door and the shop computer again for themselves. Setting Skiped breaks the chain
 * in the first two routines.
 */
#include "game/tutorial/TutorailMadeBykelm.h"

#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "game/delivery/VehicleEnterExit.h"
#include "game/player/BasicBehaviour.h"
#include "game/player/CharacterView.h"
#include "game/services/AnalyticsManager.h"
#include "game/shop/ItemSheft.h"
#include "game/shop/ShopController.h"
#include "game/shop/ShopOpenClose.h"
#include "game/state/SaveSystem.h"
#include "game/tutorial/Teaching.h"

// The first half of the first play: from the intro to the first price.
namespace pantry {

using namespace teaching;

namespace {

Vec2 gaze() {
    return GameManager::Instance->character().get<CharacterView>().gaze();
}

/// A look of more than ten degrees, whichever way it went, from where the view was.
bool hasLookedAround(Vec2 from) {
    // Directions are compared rather than raw angles, so passing through zero does no harm: a
    // level turn from 350 to 5 degrees measures 15, not 345.
    const auto along = [](Vec2 angles) { return euler(angles.x, angles.y, 0) * worldForward; };
    // Rounding can push the dot product of two equal directions slightly above 1, where acos gives
    // NaN; the clamp prevents that.
    return glm::degrees(std::acos(glm::clamp(glm::dot(along(from), along(gaze())), -1.0f, 1.0f))) > 10;
}

} // namespace

Routine TutorailMadeBykelm::Tutorial() {
    ShopCheckInpartical->hide();
    // The reset comes before anything is recorded, so the step written after the intro lands in
    // the fresh save.
    SaveSystem::ResetData();
    co_await playIntro();
    co_await seconds(1);

    saveFile().saveInt("TutorialStep", int(currentTutorialStep));
    logInfo("{}", nameOf(currentTutorialStep));
    if (!Skiped)
        start(ResumeTutorialOnCycle());
}

Routine TutorailMadeBykelm::ResumeTutorialOnCycle() {
    FirstIntro->show();
    if (Othercycle)
        Othercycle->hide();
    co_await rideToShop();

    btn_Shop->show();
    // Tested after the ride because the flag can change while this routine is suspended.
    if (!Skiped)
        start(ResumeTutorialFromFirstIntro());
    reportEvent("beta_tutorial_shop_Reached");
}

void TutorailMadeBykelm::FirstIntroHide() {
    say("Good morning! " + highlighted("Ride to your shop, serve customers, ") +
        "grow your business, and become a supermarket tycoon!");
}

Routine TutorailMadeBykelm::ResumeTutorialFromFirstIntro() {
    // ResumeTutorialOnCycle does not start this lesson once Skiped is set, so this branch serves a
    // start from elsewhere, with the vehicle and its route still to be switched off.
    if (Skiped) {
        VehicleEnterExit->OnVehicle(false);
        VehicleEnterExit->showRoute(false);
    }
    setUsable(*GameReferance::instance->shopOpenClose, false);
    setUsable(*ShopComputerView, false);
    SkipButton->hide();
    saveStep(TutorialStep::ResumeTutorialFromFirstIntro);
    reportEvent("beta_tutorial_Started");
    // The controls are taken away first and come back in stages: the camera for looking around,
    // then movement for walking.
    setAllShown(std::array{TopBarObj, RotateCameraObj}, false);
    setAllShown(MoveCharacterObj, false);
    GameManager::Instance->character().show();
    co_await seconds(1);

    FollowObj_Panel->show();
    say("Follow the " + highlighted("objectives"));
    co_await untilHidden(FollowObj_Panel);
    co_await seconds(1);

    setAllShown(std::array{TopBarObj, LookArrow_Obj, RotateCameraObj}, true);
    say("Take a " + highlighted("Look around"));
    // Measured only after the camera control is back, so an earlier change of view does not count
    // towards the ten degrees.
    const Vec2 from = gaze();
    co_await until([from] { return hasLookedAround(from); });
    LookArrow_Obj->hide();
    co_await seconds(1);

    MoveArrow_Obj->show();
    setAllShown(MoveCharacterObj, true);
    say(highlighted("Move around") + " a bit");
    co_await until([] { return GameReferance::instance->basicBehaviour->GetH() > 0; });

    MoveArrow_Obj->hide();
    start(ResumeTutorialFromFollowObject());
    reportEvent("beta_tutorial_Intro_Complete");
}

Routine TutorailMadeBykelm::ResumeTutorialFromFollowObject() {
    setUsable(*ShopComputerView, false);
    // The box lesson that follows saves nothing on entry, so this step stays on record until the
    // first box has been emptied.
    saveStep(TutorialStep::ResumeTutorialFromFollowObject);
    logInfo("{}", nameOf(currentTutorialStep));
    co_await seconds(1);

    hud().btn_Open->hide();
    ArrowOpenCrate->hide();
    start(ResumeTutorialFromPickBox());
}

Routine TutorailMadeBykelm::ResumeTutorialFromPickBox() {
    setUsable(*GameReferance::instance->shopOpenClose, false);
    setUsable(*ShopComputerView, false);
    co_await seconds(1);

    ProductCrate->show();
    pointAt(FirstBox, *ArrowCrate, true);
    say("Let's " + highlighted("pick up the box."));
    co_await untilCarrying();

    reportEvent("beta_tutorial_Box_Picked");
    Cam_Focus(NextTask::FocusShelf);
    pointAt(FirstBox, *ArrowCrate, false);
    co_await seconds(1);

    // Kept hidden while the box still holds goods, and shown again when the lesson turns to the
    // bin.
    ThrowButton->hide();
    ArrowOpenCrate->show();
    say(highlighted("Open the box") + ", move towards shelf and place them.");
    co_await untilOpened(ProductCrate);
    hud().btn_Open->hide();
    ArrowOpenCrate->hide();
    co_await seconds(1);

    pointAt(Shelf, *ArrowShelf.at(0), true);
    say(shelfAdvice());
    co_await untilEmptied(ProductCrate);
    pointAt(Shelf, *ArrowShelf.at(0), false);
    reportEvent("beta_tutorial_Box_Empty");
    co_await seconds(1);

    // Saved before the box is binned: the goods are on the shelf by now, so a restart goes on with
    // the price instead of repeating the unpacking.
    saveStep(TutorialStep::ResumeTutorialFromSetPrice);
    Cam_Focus(NextTask::ThrowDustbin);
    ThrowButton->show();
    pointAt(Bin, *ArrowDusbin, true);
    say(binAdvice());
    co_await untilDestroyed(ProductCrate);
    pointAt(Bin, *ArrowDusbin, false);
    co_await seconds(1);

    Cam_Focus(NextTask::FocusShelf);
    reportEvent("beta_tutorial_Box_destroyed");
    co_await seconds(1);
    start(ResumeTutorialFromSetPrice());
}

Routine TutorailMadeBykelm::ResumeTutorialFromSetPrice() {
    setUsable(*GameReferance::instance->shopOpenClose, false);
    setUsable(*ShopComputerView, false);
    saveStep(TutorialStep::ResumeTutorialFromSetPrice);
    // raisePrice chooses its shelf by whether the first one has a product, so the stock has to be
    // back in place before that choice is made.
    if (ShopController::Instace->isOutOfStock())
        co_await untilShelvesAreRestored();
    co_await raisePrice();

    changePriceOKArrow->show();
    co_await untilOutOfSight(changePriceOKArrow);
    changePriceOKArrow->hide();
    co_await seconds(1);

    Cam_Focus(NextTask::OpenShop);
    reportEvent("beta_tutorial_Price_changed");
    start(ResumeTutoralFromGotoCashCounter());
}

/// A player who closes the panel too soon is led back to the tag.
Routine TutorailMadeBykelm::raisePrice() {
    // The comparison is strict: a slider resting exactly on raisedFlourPrice does not count as
    // raised.
    const auto isRaised = [] { return hud().slider_priceUpdator->value() > raisedFlourPrice; };
    // Used for both the price tag's arrow and the shelf's arrow: 0 if the first shelf has a
    // product, otherwise 1. It is settled once, so later rounds lead to the same shelf.
    const int stocked = ShopController::Instace->Shelfs.at(0)->HavingProduct ? 0 : 1;
    do {
        setAllShown(std::array{ArrowPriceTag.at(stocked), ArrowChangeItem}, true);
        pointAt(Shelf, *ArrowShelf.at(stocked), true);
        say("Good work, Let's " + highlighted("adjust the item prices") +
            " before selling to maximize profits and make that sweet earnings!");
        co_await until([] { return hud().PriceSet_Panel->isShown(); });

        ArrowPriceTag.at(stocked)->hide();
        pointAt(Shelf, *ArrowShelf.at(stocked), false);
        setAllShown(std::array{ChangeItemPriceArrow, ChangeItemSliderArrow}, true);
        say("Use the slider to set the price. " + highlighted("Increase Price at least 20%."));
        // Ends on a high enough price or on a closed panel. The loop condition then tells them
        // apart: with a threshold of 12, closing at 11 starts another round, while reaching 13
        // ends the lesson with the panel still open.
        co_await until([&] { return isRaised() || !hud().PriceSet_Panel->isShown(); });
        setAllShown(std::array{ChangeItemPriceArrow, ChangeItemSliderArrow}, false);
    } while (!isRaised());
}

} // namespace pantry
