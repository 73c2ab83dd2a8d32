/*
 * Small panel reactions, mostly run when an object appears, that show or hide things according to
 * the tutorial and advertising state.
 */
#include "game/menus/PanelBehaviours.h"

#include "engine/ui/ScrollView.h"
#include "game/services/GlobalConstant.h"
#include "game/state/SaveSystem.h"

namespace pantry {

void UISliderMAnager::GetButtontopanal(int index) {
    Currentpanal = index;
    Setpanals();
}

void ActiveStore::scrollToTop() const {
    object().get<ScrollView>().setValue(1);
}

void ButtonHandler::HideButton() {
    setAllShown(Buttons, tutorialDone());
}

void UserGuider::onEnable() {
    if (!tutorialDone())
        GuiderArrow->show();
}

void TurningThingsOff::onEnable() {
    setShown(GlobalConstant::AdsON);
}

void AwaitAds::onCreate() {
    // Polls only if advertising is off at creation; once it comes on, onFrame shows the offer a
    // single time and stops.
    setEnabled(!GlobalConstant::AdsON);
}

void AwaitAds::onFrame() {
    if (!GlobalConstant::AdsON)
        return;
    offer->show();
    setEnabled(false);
}

} // namespace pantry
