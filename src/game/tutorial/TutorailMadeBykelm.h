#pragma once

#include "game/tutorial/TutorialProps.h"

namespace pantry {

class Button;
class CheckCustomer;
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
    };
    enum class NextTask { FocusShelf, ThrowDustbin, SetPrice, OpenShop, CashCounter };

    /// Empty until its object has first been shown.
    static inline Ref<TutorailMadeBykelm> instace;

    TutorialStep currentTutorialStep = TutorialStep::None;

    // Written by the checkout.
    Ref<Object> TapPointerPanel;
    bool taptoScancetxt = false;
    bool receviecashtxt = false;
    bool CheckForCashOrCard = false; ///< The payment is in cash.
    int costumerdeelcounter = 0;

    /// Both show the tutorial's object and run that lesson alone, on `runner`.
    void teachDelivery(Component& runner);
    void teachWarehouse(Component& runner);
    /// Ends the delivery lesson, whose order was cancelled.
    Routine DiliverySkiped();

    void onCreate() override;
};

} // namespace pantry
