#include "game/hud/ExpiringMessage.h"

#include "engine/ui/Widget.h"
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

bool ExpiringMessage::canBeRead() const {
    for (const Object* each = &object(); each; each = each->parent())
        if (const Widget* widget = each->find<Widget>(); widget && widget->opacity <= 0)
            return false;
    return true;
}

void ExpiringMessage::onEnable() {
    start(expire());
}

// The time to read it runs only while it can be read: a payment fades the information out.
Routine ExpiringMessage::expire() {
    constexpr float step = 0.1f;
    for (float read = 0; read < readingTime; read += canBeRead() ? step : 0)
        co_await seconds(step);
    co_await until([] { return !lessonIsRunning(); });
    hide();
}

} // namespace pantry
