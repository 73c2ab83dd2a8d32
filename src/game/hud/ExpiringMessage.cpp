#include "game/hud/ExpiringMessage.h"

#include "game/state/GameManager.h"
#include "game/tutorial/TutorailMadeBykelm.h"

namespace pantry {
namespace {

bool lessonIsRunning() {
    const Ref<GameManager> manager = GameManager::Instance;
    const Ref<TutorailMadeBykelm> tutor = TutorailMadeBykelm::instace;
    return manager && manager->TutorialObj && manager->TutorialObj->isShown() && !(tutor && tutor->hasFinished());
}

} // namespace

void ExpiringMessage::onEnable() {
    start(expire());
}

Routine ExpiringMessage::expire() {
    co_await seconds(readingTime);
    co_await until([] { return !lessonIsRunning(); });
    hide();
}

} // namespace pantry
