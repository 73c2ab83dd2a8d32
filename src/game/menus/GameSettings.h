#pragma once

#include "engine/core/Object.h"
#include "engine/render/Picture.h"

#include <array>

namespace pantry {

class Button;
class Image;
class Slider;
class Sun;

/// The controls of the settings panel, which is also the pause. Only the camera's sensitivity is saved.
class GameSettings : public Component {
public:
    Ref<Slider> slider_Sound, slider_Music;
    Ref<Slider> slider_graphics, slider_fps; ///< From 0 to 2.
    Ref<Slider> slider_sensitivity;

    Ref<Button> btn_Shadow;
    bool isShadow = true;                    ///< Turned over on the first frame, so shadows start off.
    std::array<PicturePtr, 2> sprite_Shadow; ///< The button's face with shadows on, and off.
    Ref<Image> img_Shadow;
    Ref<Sun> DirectionalLight;

    /// Opening and closing the panel.
    void OnSetting();
    void offsetting();
    void Home();

    /// Both deal with the camera of the current mode.
    void init_sensitivity();
    void changeSensitivity(float value);

    static int frameRateFor(float sliderValue) { return 30 + 30 * int(sliderValue); }

    void onFirstFrame() override;
    void onDisable() override { offsetting(); }

private:
    void showWhatOutlivesScenes() const;
    void changeSoundVolume(float volume);
    void changeMusicVolume(float volume);
    void changeQuality(float level);
    void changeFrameRate(float step);
    void toggleShadows();
};

} // namespace pantry
