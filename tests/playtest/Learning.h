#pragma once

#include "playtest/Delivering.h"

// Taking the lessons as a newcomer does: pressing what is pointed at and going where the indicator leads, with no
// knowledge of what comes next. Either camera mode will do.
namespace pantry {

class TutorailMadeBykelm;

TutorailMadeBykelm& tutor();
/// The lesson's words on the screen, markup aside. Empty while there are none.
std::string lessonWords();

struct Pupil {
    /// Takes a shot, named with this prefix, of each new situation. Left empty, none.
    std::string shots;
    /// Told of each thing looked at where the pointer led, with the drags that it took from where it stood, or -1 if
    /// they did not bring it under the crosshair, and whether it stood within arm's reach of it and faced it.
    std::function<void(const Object& thing, int drags, bool withinReach)> looked;
};

/// Obeys the pointers until something holds, and fails when none has led anywhere for two minutes.
void followPointers(Player& player, std::string_view what, const Player::Condition& done, const Pupil& pupil = {});

/// From wherever it stands, to the ad that follows it.
void playFirstLessons(Player& player, const Pupil& pupil = {});
/// Both begin at the news of their level or anywhere after it. The shelves must hold something to deliver.
void playDeliveryLesson(Player& player, const Pupil& pupil = {});
/// The same, until something holds.
void playDeliveryLessonUntil(Player& player, const Player::Condition& done, const Pupil& pupil = {});
/// Ends at the warehouse's computer, with its store open.
void playWarehouseLesson(Player& player, const Pupil& pupil = {});

/// The tutorial's analytics events so far, without their common prefix.
std::vector<std::string> lessonEvents(const Player& player);

} // namespace pantry
