/*
 * Chooses which lesson routine to start, records how far the player has come, and switches the
 * props that the lessons share. On the first frame the saved step is turned into a routine, unless
 * a delivery or warehouse lesson was asked for before then. Routines move the player with
 * Cam_Focus() and lead them with Indicator(). Endings hand the game back through finishTeaching()
 * and restoreDisplay().
 */
#include "game/tutorial/TutorailMadeBykelm.h"

#include "engine/animation/Timeline.h"
#include "engine/navigation/RouteLine.h"
#include "engine/render/MeshView.h"
#include "game/customers/CustomerSpawner.h"
#include "game/delivery/DeliverOrder.h"
#include "game/hud/ShowMsgHandler.h"
#include "game/player/BasicBehaviour.h"
#include "game/player/CameraScript.h"
#include "game/player/CharacterView.h"
#include "game/player/KeepsCharacterInShot.h"
#include "game/player/ThirdPersonOrbitCamBasic.h"
#include "game/services/AdsManager.h"
#include "game/services/AnalyticsManager.h"
#include "game/shop/ItemSheft.h"
#include "game/shop/ShopOpenClose.h"
#include "game/state/Developer.h"
#include "game/state/SaveSystem.h"
#include "game/tutorial/Teaching.h"

namespace pantry {
namespace {

constexpr std::string_view stepFile = "tutorial_data";
constexpr std::string_view stepKey = "TutorialStep";

} // namespace

std::string_view nameOf(TutorailMadeBykelm::TutorialStep step) {
    // Indexed by the enum's number, so the order must match TutorialStep: step 4 gives
    // "ResumeTutorialFromPickBox". A negative number becomes a huge index in the cast and so also
    // yields "unknown".
    static constexpr std::array<std::string_view, 12> names{"None",
                                                            "ResumeTutorialOnCycle",
                                                            "ResumeTutorialFromFirstIntro",
                                                            "ResumeTutorialFromFollowObject",
                                                            "ResumeTutorialFromPickBox",
                                                            "ResumeTutoralFromDustbin",
                                                            "ResumeTutorialFromSetPrice",
                                                            "ResumeTutoralFromGotoCashCounter",
                                                            "ResumeTutorialFromOrderPrduct",
                                                            "ResumeTutorialFromDiliveryTruck",
                                                            "ResumeTutorialFromDiliveryComes",
                                                            "ResumeTutorialAfterDelivery"};
    return std::size_t(step) < names.size() ? names[std::size_t(step)] : "unknown";
}

void TutorailMadeBykelm::onCreate() {
    if (!instace)
        instace = this;
    // Saved with the pay, so that leaving the game on the way back never plays the lesson again.
    DeliverOrder::paid.listen(*this, [this] {
        // Payments can also arrive when this lesson is not running. Without the test they would
        // overwrite the saved step.
        if (deliveryLesson.running())
            saveStep(TutorialStep::ResumeTutorialAfterDelivery, true);
    });
}

void TutorailMadeBykelm::onFirstFrame() {
    if (lessonAskedFor)
        return;
    if (Developer::opening == Developer::Opening::OtherPlatform)
        TutorialStartIos();
    else
        TutorialStartAndroid();
}

void TutorailMadeBykelm::TutorialStartAndroid() {
    // With nothing saved, play begins at step 2, so Tutorial() is not run. The false makes
    // startOrderLesson() choose the Android routine.
    resumeAt(TutorialStep::ResumeTutorialFromFirstIntro, false);
}

void TutorailMadeBykelm::TutorialStartIos() {
    resumeAt(TutorialStep::None, true);
}

void TutorailMadeBykelm::resumeAt(TutorialStep unsaved, bool atWarehouse) {
    ordersAtWarehouse = atWarehouse;
    auto step = TutorialStep(saveFile(stepFile).loadInt(stepKey, int(unsaved)));
    // The override comes after loading, so the saved number is ignored but not changed.
    if (istestTutorial) {
        logInfo("is testing Tutorial");
        step = TestTutorialStep;
    }
    logInfo("loadedTutorialStep {}", nameOf(step));

    switch (step) {
    // Returns before WhenLoadSavePoint(), because a start from the beginning must not switch the
    // panels as a resumed lesson does.
    case TutorialStep::None:
        start(Tutorial());
        logInfo("{}", nameOf(currentTutorialStep));
        return;
    case TutorialStep::ResumeTutorialOnCycle: start(ResumeTutorialOnCycle()); break;
    case TutorialStep::ResumeTutorialFromFirstIntro: start(ResumeTutorialFromFirstIntro()); break;
    case TutorialStep::ResumeTutorialFromFollowObject: start(ResumeTutorialFromFollowObject()); break;
    case TutorialStep::ResumeTutorialFromPickBox: start(ResumeTutorialFromPickBox()); break;
    case TutorialStep::ResumeTutorialFromSetPrice: start(ResumeTutorialFromSetPrice()); break;
    case TutorialStep::ResumeTutoralFromGotoCashCounter: start(ResumeTutoralFromGotoCashCounter()); break;
    case TutorialStep::ResumeTutorialFromOrderPrduct: startOrderLesson(); break;
    case TutorialStep::ResumeTutorialFromDiliveryTruck:
        start(ResumeTutorialFromDiliveryTruck());
        SpawnBoxAfterresume();
        break;
    case TutorialStep::ResumeTutorialFromDiliveryComes:
        // The job is kept so that the listener in onCreate() can tell whether a payment belongs to
        // this lesson.
        deliveryLesson = start(ResumeTutorialFromDiliveryComes());
        break;
    case TutorialStep::ResumeTutorialAfterDelivery: start(ResumeTutorialAfterDelivery()); break;
    // A number outside the enum starts no lesson and leaves the panels as they are.
    default: return;
    }
    WhenLoadSavePoint();
}

void TutorailMadeBykelm::startOrderLesson() {
    start(ordersAtWarehouse ? ResumeTutorialFromOrderPrduct() : ResumeTutorialFromOrderPrductAndroid());
}

// The step in memory advances before the write. If the write throws, the lesson goes on, and a
// later launch finds whatever the file still holds.
void TutorailMadeBykelm::saveStep(TutorialStep step, bool quietly) {
    currentTutorialStep = step;
    try {
        saveFile(stepFile).saveInt(stepKey, int(step));
    } catch (const std::exception& failure) {
        if (!quietly)
            logWarning("Error saving tutorial step: {}", failure.what());
    }
}

void TutorailMadeBykelm::teachDelivery(Component& runner) {
    // Must be set before onFirstFrame() runs, or the saved lesson would start beside this one.
    lessonAskedFor = true;
    show();
    WhenLoadSavePoint();
    deliveryLesson = runner.start(ResumeTutorialFromDiliveryComes());
}

void TutorailMadeBykelm::teachWarehouse(Component& runner) {
    lessonAskedFor = true;
    show();
    runner.start(TutorialOrderPrductFromWarehouse());
}

void TutorailMadeBykelm::WhenLoadSavePoint() {
    btn_Shop->hide();
    TaskBar->hide();
    infopanal->show();
}

void TutorailMadeBykelm::SpawnBoxAfterresume() {
    GameManager::Instance->SpawnProduct("Flour");
}

void TutorailMadeBykelm::Indicator(int index, bool Enable) {
    // Shows the whole off-screen indicator even when Enable is false. RemoveHudIndicator()
    // therefore has to come after the last call of this.
    GameReferance::instance->offScreenIndicator->show();
    indicator.at(index)->setEnabled(Enable);
}

void TutorailMadeBykelm::pointAt(Target target, Object& arrow, bool on) {
    arrow.setShown(on);
    Indicator(target, on);
}

void TutorailMadeBykelm::RemoveHudIndicator() {
    if (GameReferance::instance && GameReferance::instance->offScreenIndicator)
        GameReferance::instance->offScreenIndicator->hide();
}

// SetPrice is 2, for example, and gets place 1 with the angles -388 and -8.
std::optional<TutorailMadeBykelm::Focus> TutorailMadeBykelm::focusOf(NextTask task) {
    // The bin and the door sign share a preset: the sign stands beside the bin.
    constexpr std::array<Focus, 5> focuses{
        {{3, 19.9f, -5.9f}, {0, -495, -27}, {1, -388, -8}, {0, -495, -27}, {2, -352, -14}}};
    if (std::size_t(task) >= focuses.size())
        return std::nullopt;
    return focuses[std::size_t(task)];
}

void TutorailMadeBykelm::Cam_Focus(NextTask Task) {
    const std::optional<Focus> focus = focusOf(Task);
    if (!focus)
        return;
    Object& character = GameManager::Instance->character();
    // The character moves first, because the first-person branch below measures its line of sight
    // from the new position.
    character.placeAt(*PlayerPos.at(focus->place));
    character.get<BasicBehaviour>().SetLastDirection(PlayerDirection.at(focus->place));

    Object& camera = *GameManager::Instance->Cameras.at(selectedCharacter());
    // The selected character's camera decides the branch: with an orbit component it takes the
    // preset's position and angles, otherwise only the direction of view is set.
    if (auto* orbit = camera.find<ThirdPersonOrbitCamBasic>()) {
        camera.placeAt(*CamPos.at(focus->place));
        orbit->angleH = focus->angleH;
        orbit->angleV = focus->angleV;
        // Each place was chosen for a view over the right shoulder, whichever the last view had taken.
        character.get<CharacterView>().lookOverShoulder(1);
        // A preset's view is shown at once, not slid into.
        if (auto* shot = camera.find<KeepsCharacterInShot>())
            shot->cut();
    } else {
        // The eyes stand over the feet, not behind them, so they look straight at the thing that the task is about.
        constexpr Vec3 eyes{0, 1.6f, 0};
        auto& view = camera.get<CameraScript>();
        // PlayerFocus is indexed by task, whereas PlayerPos is indexed by place. OpenShop reads
        // PlayerFocus[3] but stands at PlayerPos[0].
        if (std::size_t(Task) < PlayerFocus.size()) {
            const Vec3 sight = PlayerFocus[std::size_t(Task)] - (character.position() + eyes);
            view.h = wrapDegrees(yawOf(sight));
            // A positive angle looks down: a thing 1.6 below the eyes and 1.6 away on the level
            // gives 45 degrees.
            view.v = glm::degrees(std::atan2(-sight.y, glm::length(level(sight))));
        } else {
            // Without a focus point the preset's own angles serve. The pitch changes sign, so -27
            // for the orbit camera becomes 27 here.
            view.h = wrapDegrees(focus->angleH);
            view.v = -focus->angleV;
        }
        // Both rotations are set together, so that smoothing has no old view to slide from.
        view.newRotation = view.smoothRotation = euler(view.v, view.h, 0);
    }
    // Raised last, so that listeners find the player and the camera already in place.
    refocused.raise();
}

void TutorailMadeBykelm::showWalkingRoute(bool shown) const {
    // Every character gets the route, so it does not matter which one is selected.
    for (const Ref<Object>& character : GameManager::Instance->Characters) {
        character->get<RouteLine>().destination = ComputerView->object();
        character->get<LineView>().setEnabled(shown);
    }
}

void TutorailMadeBykelm::OutofStock() {
    ShowMsgHandler::instance->OutofStock();
}

void TutorailMadeBykelm::OnSkipCutscene() {
    // At the counter the skip is passed to showRewardedAd() as a callback, and the cutscene code
    // below is not reached.
    if (atCounterDeal)
        return showRewardedAd({*this, &TutorailMadeBykelm::EndConterDealCutscene});
    // Set before the pause, because the pause ends the wait in playIntro(), which cannot itself
    // tell a skip from the natural end.
    Skiped = true;
    Director->pause();
    CutScene->hide();
    SkipButton->hide();
    start(ResumeTutorialFromFirstIntro());
    reportEvent("beta_tutorial_skip_pressed");
}

// Stands in for the rest of the counter lesson: it settles the counters and the cash, then clears
// the shelf and sends the queue away.
void TutorailMadeBykelm::EndConterDealCutscene() {
    counterSkipped = true;
    costumerdeelcounter = 3;
    hud().UpdateCash(16);
    ItemShelf->get<ItemSheft>().ClearShelf();
    RemoveCustomers();
    SkipButton->hide();
    reportEvent("beta_tutorial_Counter_skiped");
}

void TutorailMadeBykelm::RemoveCustomers() {
    CustomerSpawner::instance->sendQueueAway();
}

void TutorailMadeBykelm::finishTeaching() {
    CustomerSpawner::instance->CanShop = true;
    teaching::setUsable(*GameReferance::instance->shopOpenClose, true);
    // Hides the indicator as a whole; single targets keep their enabled state.
    RemoveHudIndicator();
    prefs().setInt(CommonValues::Tutorial, 1);
    DeclineBtn->show();
}

void TutorailMadeBykelm::restoreDisplay() {
    // Enabling this component sets the telephone shaking.
    CallImage->setEnabled(true);
    hud().InformationPanel->hide();
    setAllShown(std::array{TaskBar, TopBarObj, btn_Shop, ThrowButton}, true);
    refreshObjective();
}

} // namespace pantry
