#pragma once

#include "engine/core/Component.h"

namespace pantry {

/// Hides a message once there has been time to read it. A lesson's words stay until the lesson is over.
class ExpiringMessage : public Component {
public:
    float readingTime = 7; ///< Seconds.

    void onEnable() override;

private:
    bool canBeRead() const;
    Routine expire();
};

} // namespace pantry
