#pragma once

#include "engine/core/Component.h"

namespace pantry {

class ControlsTutorial;

/// A trigger that shows a hint while the player stands in it, once. For a demonstration level.
class HintManagement final : public Component {
public:
    std::string message;
    std::string secondMessage; ///< Takes the place of the first when `changeKey` goes down.
    int changeKey = 0;

    void onCreate() override;
    void onFrame() override;
    void onTriggerEnter(Collider& other) override;
    void onTriggerExit(Collider& other) override;

private:
    Ref<ControlsTutorial> manager;
    bool used = false;
};

} // namespace pantry
