#pragma once

#include "game/tutorial/TutorialProps.h"

namespace pantry {

/// The older tutorial: one unbroken story from the intro to the first delivery. It begins by wiping the save, so
/// only a developer's option puts it in the scene.
class GameTutorial : public Component, public TutorialProps {
public:
    static inline Ref<GameTutorial> instace;

    Ref<Object> ArrowShelf;
    Ref<Object> ArrowThrow;
    Ref<Object> ClosechangePriceArrow;

    void OnSkipCutscene();

    void onCreate() override;
    void onFirstFrame() override { start(Start()); }

private:
    Routine Start();
    Routine teachArriving();
    Routine teachStocking();
    Routine teachPricing();
    Routine teachSelling();
    Routine teachOrdering();
    Routine teachDelivering();

    /// Shows a pointer with a line, and waits for the control under it to be used.
    static Routine pointAt(Ref<Object> pointer, std::string line);
    /// Leads to a target with a line until something has happened.
    Routine leadTo(Target target, Ref<Object> pointer, std::string line, Wait done);
};

} // namespace pantry
