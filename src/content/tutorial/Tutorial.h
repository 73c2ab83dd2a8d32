#pragma once

#include "game/tutorial/Prompter.h"
#include "game/tutorial/TutorailMadeBykelm.h"

namespace pantry {

struct Gameplay;

/// The tutorial, with all that it points at and shows. Call it last: it hangs its pointers on everything else.
void buildTutorial(Gameplay& scene);

/// What the parts of `buildTutorial` work on.
struct Classroom {
    Gameplay& scene;
    TutorailMadeBykelm& tutor;
    /// The tutor's own, or those of the legacy tutorial when that takes its place.
    TutorialProps& props;
    Prompter& prompter;

    bool leadsTo(TutorialProps::Target target) const { return props.indicator.at(target)->isEnabled(); }
    /// The next thing to do lies in the street.
    bool isWantedOutside() const { return leadsTo(TutorialProps::FirstBox) || leadsTo(TutorialProps::Crate); }
};

/// The indicator, and the arrows that hang in the world.
void addWayfinding(const Classroom& room);
void addControlHints(const Classroom& room);
void addCounterHints(const Classroom& room);
void addLessonCards(const Classroom& room);
void addIntro(const Classroom& room);
/// Keeps offers out of a lesson's way, and the lesson's words out of the way of what must be pressed.
void clearDistractions(const Classroom& room);

} // namespace pantry
