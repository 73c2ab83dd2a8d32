#pragma once

#include "engine/core/Component.h"

namespace pantry {

class SkinnedMeshView;

/// Switches a walking character's camera on and off with it. A character that comes on after a different one stands
/// where that one stood, and looks where it looked.
class CharacterView final : public Component {
public:
    /// Left out while the camera is pressed so close that it would fill the picture.
    Ref<SkinnedMeshView> figure;

    /// Where the camera is heading, as (pitch, yaw); a positive pitch looks down.
    Vec2 gaze() const;
    /// Over the right shoulder at 1 or the left at -1 from the next frame, until scenery comes between.
    void lookOverShoulder(float side) { shoulder = side; }
    float shoulderSide() const { return shoulder; }

    void onEnable() override;
    void onDisable() override;
    void onFrame() override;
    void onLateFrame() override;

private:
    Object& camera() const;
    void takeOverFrom(const CharacterView& other);

    static inline Ref<CharacterView> latest;
    float shoulder = 1; ///< The camera looks over the right one, or the left at -1.
};

} // namespace pantry
