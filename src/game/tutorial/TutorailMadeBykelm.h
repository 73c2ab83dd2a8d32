#pragma once

#include "game/tutorial/TutorialProps.h"

namespace pantry {

class Button;
class Text;

/// Leads a new player through a chain of lessons, each a routine that starts the next, and remembers where to resume.
/// It comes back to teach deliveries and the warehouse.
class TutorailMadeBykelm : public Component, public TutorialProps {
public:
    /// Saves hold these numbers.
    enum class TutorialStep {
        None,
        ResumeTutorialOnCycle,
        ResumeTutorialFromFirstIntro,
        ResumeTutorialFromFollowObject,
        ResumeTutorialFromPickBox,
        ResumeTutoralFromDustbin,
        ResumeTutorialFromSetPrice,
        ResumeTutoralFromGotoCashCounter,
        ResumeTutorialFromOrderPrduct,
        ResumeTutorialFromDiliveryTruck,
        ResumeTutorialFromDiliveryComes,
        ResumeTutorialAfterDelivery, ///< The lesson's delivery is paid: only its closing words are left.
    };
    enum class NextTask { FocusShelf, ThrowDustbin, SetPrice, OpenShop, CashCounter };
    /// Where `Cam_Focus` puts the player for a task: the index of the preset, and the orbit camera's angles there.
    struct Focus {
        std::size_t place;
        float angleH, angleV;
    };
    /// Nothing for a task past the last.
    static std::optional<Focus> focusOf(NextTask task);

    /// Empty until its object has first been shown.
    static inline Ref<TutorailMadeBykelm> instace;

    // What it points at, beyond the `TutorialProps`.
    Ref<Object> infopanal;
    Ref<Object> Othercycle;                             ///< May be empty.
    std::vector<Ref<Object>> ArrowShelf, ArrowPriceTag; ///< One for each shelf that the flour may be on.
    Ref<Object> ItemShelf;
    Ref<Object> ShopCheckInpartical;
    Ref<Object> TapPointerPanel;
    std::vector<Ref<Object>> TapPointerhand; ///< At the goods, and at the payment.
    Ref<Text> PopUpInfoText;
    Ref<OnScreenView> ShopComputerView;
    Ref<Object> ShopCounterArrow, MoveToShopPanal;
    std::vector<Ref<Button>> ShopBtns;
    Ref<Component> Sprintbtn; ///< Pulses the sprint button while it is enabled.

    Ref<Object> shopReadyPanel; ///< Congratulates the player on the first play.

    // The four presets of `Cam_Focus`, by `Focus::place`.
    std::vector<Ref<Object>> PlayerPos, CamPos;
    std::vector<Vec3> PlayerDirection;
    /// In the order of `NextTask`, what the first-person view turns to: the thing that each task is about.
    std::vector<Vec3> PlayerFocus;
    /// A preset has been applied: the view has jumped.
    Event<> refocused;

    TutorialStep currentTutorialStep = TutorialStep::None;
    /// Developer switch: start at `TestTutorialStep`, whatever was saved.
    bool istestTutorial = false;
    TutorialStep TestTutorialStep = TutorialStep::None;

    // Written by the checkout.
    bool taptoScancetxt = false;
    bool receviecashtxt = false;
    bool CheckForCashOrCard = false; ///< The payment is in cash.
    int costumerdeelcounter = 0;

    /// Resume at the saved step.
    void TutorialStartAndroid();
    void TutorialStartIos();
    /// Both show the tutorial's object and run that lesson alone, on `runner`.
    void teachDelivery(Component& runner);
    void teachWarehouse(Component& runner);

    /// Its object stays shown after the last lesson.
    bool hasFinished() const { return finished; }

    /// The skip button, in the intro and at the counter.
    void OnSkipCutscene();
    void EndConterDealCutscene();
    void RemoveCustomers();
    void FirstIntroHide();

    void WhenLoadSavePoint();
    void SpawnBoxAfterresume();
    void Indicator(int index, bool Enable);
    void RemoveHudIndicator();
    /// Puts the player at the task's preset, where what it is about lies within reach and in view.
    void Cam_Focus(NextTask Task);
    void OutofStock();

    // The first play, in order.
    Routine Tutorial();
    Routine ResumeTutorialOnCycle();
    Routine ResumeTutorialFromFirstIntro();
    Routine ResumeTutorialFromFollowObject();
    Routine ResumeTutorialFromPickBox();
    Routine ResumeTutorialFromSetPrice();
    Routine ResumeTutoralFromGotoCashCounter();
    Routine ResumeTutorialFromOrderPrductAndroid();
    /// The same lesson at the warehouse, for the other platform.
    Routine ResumeTutorialFromOrderPrduct();
    Routine ResumeTutorialFromDiliveryTruck();
    Routine EndTutorialforAndroid();

    // The lessons that come with a level.
    Routine ResumeTutorialFromDiliveryComes();
    Routine ResumeTutorialAfterDelivery();
    Routine TutorialOrderPrductFromWarehouse();
    /// Ends the delivery lesson, whose order was cancelled.
    Routine DiliverySkiped();

    void onCreate() override;
    void onFirstFrame() override;

private:
    void resumeAt(TutorialStep unsaved, bool atWarehouse);
    void startOrderLesson();
    /// A failure is logged, unless `quietly`: the lessons that begin by saving their own step just go on.
    void saveStep(TutorialStep step, bool quietly = false);
    void showWalkingRoute(bool shown) const;

    /// Switches a target of the indicator together with the arrow that hangs over it.
    void pointAt(Target target, Object& arrow, bool on);

    Routine raisePrice();
    Routine serveFirstShoppers();
    Routine explainCheckout();
    Routine pointOut(int hand, std::string caption);
    Routine callBackToCounter();
    /// Waits for something to happen at the counter, unless nobody is coming there any more.
    Wait untilAtCounter(std::function<bool()> happened);
    Routine leaveCounter();
    Routine pulseSprint();
    Routine runOutOfStock();
    Routine walkToWarehouse();
    Routine placeOrder(std::string confirmation);
    Routine fillCartAndBuy();
    Routine unpackSecondBox();
    Routine waitForStock(std::string lessonWords, std::function<void()> eachFrame = [] {});

    /// The two halves of every ending: the rules go back to normal, and then the screen.
    void finishTeaching();
    void restoreDisplay();

    bool Skiped = false;        ///< The intro was skipped.
    bool atCounterDeal = false; ///< The skip button now skips the counter lesson.
    bool counterSkipped = false;
    bool ordersAtWarehouse = false;
    bool lessonAskedFor = false; ///< So the saved step is not to be resumed as well.
    bool finished = false;
    Job deliveryLesson;
};

std::string_view nameOf(TutorailMadeBykelm::TutorialStep step);

} // namespace pantry
