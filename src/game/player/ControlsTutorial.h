#pragma once

#include "engine/core/Component.h"

namespace pantry {

class Text;

/// Fades a hint in and out, and shows a chart of the controls while a key is held. For a demonstration level.
class ControlsTutorial final : public Component {
public:
    Ref<Text> label;
    std::string message;
    bool showMsg = false;

    void onFrame() override;

private:
    void showChart(std::string_view path, bool shown);

    float opacity = 0;
};

} // namespace pantry
