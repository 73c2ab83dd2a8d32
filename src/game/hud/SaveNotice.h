#pragma once

#include "engine/core/Object.h"

namespace pantry {

class Text;

/// Tells the player what has gone wrong with the save, one thing at a time.
class SaveNotice : public Component {
public:
    Ref<Object> panel; ///< The player closes it.
    Ref<Text> message;

    void onFrame() override;
};

} // namespace pantry
