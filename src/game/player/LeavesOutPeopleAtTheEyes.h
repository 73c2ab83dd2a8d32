#pragma once

#include "engine/core/Component.h"
#include "game/player/PeopleAtTheLens.h"

namespace pantry {

/// On a camera looking through the character's eyes: fades out other people, each whole, where they would fill much
/// of the picture or stand against the lens, as one walks between the character and a shelf, or the queue at the
/// till stands close; and back in smoothly once they are past. The shopper being served at the till stays, however
/// near: the sale is about them.
class LeavesOutPeopleAtTheEyes final : public Component {
public:
    /// Whose eyes these are: the arms and whatever else is drawn at or below it are never left out here.
    Ref<Object> character;

    /// How many it fades out of the picture just now, wholly or in part.
    std::size_t leftOutCount() const { return people.fadedCount(); }
    const PeopleAtTheLens& others() const { return people; }

    /// Once every walker's figure has stepped for the frame, where they are drawn.
    void onLastFrame() override;
    void onDisable() override;

private:
    PeopleAtTheLens people;
};

} // namespace pantry
