#include "game/hud/ExpiringMessage.h"

#include "game/state/GameManager.h"

namespace pantry {
namespace {

bool lessonIsRunning() {
    const Ref<GameManager> manager = GameManager::Instance;
    return manager && manager->TutorialObj && manager->TutorialObj->isShown();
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
