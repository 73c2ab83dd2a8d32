#include "game/tutorial/TutorailMadeBykelm.h"

#include "engine/animation/Timeline.h"
#include "engine/navigation/RouteLine.h"
#include "engine/render/MeshView.h"
#include "game/customers/CustomerSpawner.h"
#include "game/hud/ShowMsgHandler.h"
#include "game/player/BasicBehaviour.h"
#include "game/player/CameraScript.h"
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

struct Preset {
    int place;
    float angleH;
    float angleV;
};

/// In the order of `NextTask`.
constexpr std::array<Preset, 5> presets{
    {{3, 19.9f, -5.9f}, {0, -495, -27}, {1, -388, -8}, {0, -495, -27}, {2, -352, -14}}};

} // namespace

std::string_view nameOf(TutorailMadeBykelm::TutorialStep step) {
    static constexpr std::array<std::string_view, 11> names{"None",
                                                            "ResumeTutorialOnCycle",
                                                            "ResumeTutorialFromFirstIntro",
                                                            "ResumeTutorialFromFollowObject",
                                                            "ResumeTutorialFromPickBox",
                                                            "ResumeTutoralFromDustbin",
                                                            "ResumeTutorialFromSetPrice",
                                                            "ResumeTutoralFromGotoCashCounter",
                                                            "ResumeTutorialFromOrderPrduct",
                                                            "ResumeTutorialFromDiliveryTruck",
                                                            "ResumeTutorialFromDiliveryComes"};
    return std::size_t(step) < names.size() ? names[std::size_t(step)] : "unknown";
}

void TutorailMadeBykelm::onCreate() {
    if (!instace)
        instace = this;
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
    resumeAt(TutorialStep::ResumeTutorialFromFirstIntro, false);
}

void TutorailMadeBykelm::TutorialStartIos() {
    resumeAt(TutorialStep::None, true);
}

void TutorailMadeBykelm::resumeAt(TutorialStep unsaved, bool atWarehouse) {
    ordersAtWarehouse = atWarehouse;
    auto step = TutorialStep(saveFile(stepFile).loadInt(stepKey, int(unsaved)));
    if (istestTutorial) {
        logInfo("is testing Tutorial");
        step = TestTutorialStep;
    }
    logInfo("loadedTutorialStep {}", nameOf(step));

    switch (step) {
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
        deliveryLesson = start(ResumeTutorialFromDiliveryComes());
        break;
    default: return;
    }
    WhenLoadSavePoint();
}

void TutorailMadeBykelm::startOrderLesson() {
    start(ordersAtWarehouse ? ResumeTutorialFromOrderPrduct() : ResumeTutorialFromOrderPrductAndroid());
}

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

void TutorailMadeBykelm::Cam_Focus(NextTask Task) {
    if (std::size_t(Task) >= presets.size())
        return;
    const Preset& preset = presets[std::size_t(Task)];
    Object& character = GameManager::Instance->character();
    character.placeAt(*PlayerPos.at(preset.place));
    character.get<BasicBehaviour>().SetLastDirection(PlayerDirection.at(preset.place));

    Object& camera = *GameManager::Instance->Cameras.at(selectedCharacter());
    if (auto* orbit = camera.find<ThirdPersonOrbitCamBasic>()) {
        camera.placeAt(*CamPos.at(preset.place));
        orbit->angleH = preset.angleH;
        orbit->angleV = preset.angleV;
    } else {
        auto& eyes = camera.get<CameraScript>();
        eyes.h = wrapDegrees(preset.angleH);
        eyes.v = -preset.angleV;
        eyes.newRotation = eyes.smoothRotation = euler(eyes.v, eyes.h, 0);
    }
    refocused.raise();
}

void TutorailMadeBykelm::showWalkingRoute(bool shown) const {
    for (const Ref<Object>& character : GameManager::Instance->Characters) {
        character->get<RouteLine>().destination = ComputerView->object();
        character->get<LineView>().setEnabled(shown);
    }
}

void TutorailMadeBykelm::OutofStock() {
    ShowMsgHandler::instance->OutofStock();
}

void TutorailMadeBykelm::OnSkipCutscene() {
    if (atCounterDeal)
        return showRewardedAd({*this, &TutorailMadeBykelm::EndConterDealCutscene});
    Skiped = true;
    Director->pause();
    CutScene->hide();
    SkipButton->hide();
    start(ResumeTutorialFromFirstIntro());
    reportEvent("beta_tutorial_skip_pressed");
}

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
    RemoveHudIndicator();
    prefs().setInt(CommonValues::Tutorial, 1);
    DeclineBtn->show();
}

void TutorailMadeBykelm::restoreDisplay() {
    CallImage->setEnabled(true);
    hud().InformationPanel->hide();
    setAllShown(std::array{TaskBar, TopBarObj, btn_Shop, ThrowButton}, true);
    refreshObjective();
}

} // namespace pantry
