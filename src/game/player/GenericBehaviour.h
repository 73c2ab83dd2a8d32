#pragma once

#include "engine/core/Component.h"

namespace pantry {

class BasicBehaviour;

/// One way for a character to move. The `BasicBehaviour` beside it decides when it drives the body.
class GenericBehaviour : public Component {
public:
    static constexpr std::string_view speedFloat = "Speed";

    virtual void LocalFixedUpdate() {}
    virtual void LocalLateUpdate() {}
    /// Another behaviour is taking over from this one.
    virtual void OnOverride() {}

    /// Positive, and the same for every instance of one class.
    int GetBehaviourCode() const { return behaviourCode; }
    bool AllowSprint() const { return canSprint; }

    void onCreate() override;

protected:
    Ref<BasicBehaviour> behaviourManager;
    int behaviourCode = 0;
    bool canSprint = true;
};

} // namespace pantry
