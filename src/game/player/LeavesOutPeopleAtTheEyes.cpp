/*
 * Goes over every running skinned figure once a frame, tells `people` how much of each should
 * show, and applies it all together after the loop; disabling it shows everyone again.
 */
#include "game/player/LeavesOutPeopleAtTheEyes.h"

#include "engine/render/MeshView.h"
#include "game/customers/Customer.h"

namespace pantry {

void LeavesOutPeopleAtTheEyes::onLastFrame() {
    for (SkinnedMeshView* person : SkinnedMeshView::allRunning()) {
        if (character && person->object().isAtOrBelow(*character))
            continue;
        bool atTill = false;
        // The customer may sit on an object above the figure, so the parents are searched too, up
        // to the first one at the till.
        for (const Object* at = &person->object(); at && !atTill; at = at->parent())
            if (const auto* shopper = at->find<Customer>())
                atTill = shopper->isAtTill;
        if (atTill)
            continue;
        const float opacity = people.opacityFor(*person, object());
        people.want(*person, opacity, opacity == 0 && people.isFarTooNear(*person, object()),
                    people.mostShownFor(*person, object()));
    }
    people.apply();
}

void LeavesOutPeopleAtTheEyes::onDisable() {
    people.showAll();
}

} // namespace pantry
