#pragma once

#include "engine/core/Object.h"

namespace pantry {

/// The two buttons that change who is playing: the garage's, and the switch to first person and back.
class CharacterButton : public Component {
public:
    Ref<Object> CharacterBttn;
    Ref<Object> FpsBttn;
    std::vector<Ref<Object>> PNG;           ///< A portrait for each selection.
    std::vector<Ref<Object>> ToggleControl; ///< The switch's face in first person, and otherwise.

    /// False while something is carried, on the bicycle and at a station. The buttons lag a second behind it.
    static bool maySwitch();

    void ToggleFpsTps();
    void ToggleHl();
    void Init();

    void onEnable() override;

private:
    Routine refreshEverySecond();
};

} // namespace pantry
