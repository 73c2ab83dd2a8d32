/*
 * Connects the settings panel to the sound, graphics, frame rate, camera and shadows. onFirstFrame
 * first sets the sliders to the values in force and then attaches the listeners, after which each
 * control applies its change at once. OnSetting stops the game clock while the panel is in use,
 * and offsetting must follow to start it again. Camera speeds are the settings written to the
 * preferences here.
 */
#include "game/menus/GameSettings.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/device/Device.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "game/player/CameraScript.h"
#include "game/player/ThirdPersonOrbitCamBasic.h"
#include "game/sound/SoundHandler.h"
#include "game/state/GameManager.h"
#include "game/state/GameReferance.h"
#include "game/state/SaveSystem.h"

namespace pantry {
namespace {

constexpr float startingMusicVolume = 0.05f;
constexpr std::string_view orbitSpeedKey = "TPS_Cam_Speed";
constexpr std::string_view firstPersonSpeedKey = "FPS_Cam_Speed";
/// The first-person camera's speed for each unit of the slider.
constexpr float firstPersonScale = 10;

bool inFirstPerson() {
    return selectedCharacter() == firstPersonCharacter;
}

} // namespace

void GameSettings::onFirstFrame() {
    slider_Music->setValue(startingMusicVolume);
    // Called directly because the slider has no listener yet.
    changeMusicVolume(slider_Music->value());
    showWhatOutlivesScenes();

    // Listeners are attached after the sliders are set, so showing the current values doesn't send
    // them back as changes.
    slider_Sound->onValueChanged.listen(*this, &GameSettings::changeSoundVolume);
    slider_Music->onValueChanged.listen(*this, &GameSettings::changeMusicVolume);
    slider_graphics->onValueChanged.listen(*this, &GameSettings::changeQuality);
    slider_fps->onValueChanged.listen(*this, &GameSettings::changeFrameRate);
    slider_sensitivity->onValueChanged.listen(*this, &GameSettings::changeSensitivity);
    isShadow = !isShadow;
    btn_Shadow->onClick.listen(*this, &GameSettings::toggleShadows);
}

/// These stay in force during a visit to the main menu, so a new panel must not claim otherwise.
void GameSettings::showWhatOutlivesScenes() const {
    if (SoundHandler::sounds)
        slider_Sound->setValue(SoundHandler::sounds->Sfx->volume());
    slider_graphics->setValue(float(atmosphere().quality));
    // Turns a frame rate into a slider step: 30 gives 0 and 60 gives 1.
    slider_fps->setValue(float(device().targetFrameRate) / 30 - 1);
}

void GameSettings::OnSetting() {
    // Read at each opening, because the player may have switched between first and third person
    // since the last one.
    init_sensitivity();
    GameManager::AdsFunction.raise();
    gameClock().scale = 0;
}

void GameSettings::offsetting() {
    gameClock().scale = 1;
}

void GameSettings::Home() {
    // Restarts the clock that OnSetting stopped before the menu scene is loaded.
    offsetting();
    world().loadScene("MainMEnu");
}

void GameSettings::init_sensitivity() {
    // The first-person preference holds the scaled speed, so it is divided back: slider value 3 is
    // saved as 30 and shown as 3 again. The orbit speed is saved unscaled.
    slider_sensitivity->setValue(inFirstPerson() ? prefs().getFloat(firstPersonSpeedKey) / firstPersonScale
                                                 : prefs().getFloat(orbitSpeedKey));
}

void GameSettings::changeSensitivity(float value) {
    const GameReferance& registry = *GameReferance::instance;
    // Only the camera in use changes; the other keeps its own speed and preference. Setting the
    // camera takes effect now, and the preference keeps the value for later.
    if (inFirstPerson()) {
        CameraScript& camera = *registry.FpsCameraScript;
        camera.horizontalRotationSpeed = camera.verticalRotationSpeed = value * firstPersonScale;
        prefs().setFloat(firstPersonSpeedKey, value * firstPersonScale);
    } else {
        ThirdPersonOrbitCamBasic& camera = *registry.thirdPersonOrbitCamBasic;
        camera.horizontalAimingSpeed = camera.verticalAimingSpeed = value;
        prefs().setFloat(orbitSpeedKey, value);
    }
}

void GameSettings::changeSoundVolume(float volume) {
    if (SoundHandler::sounds)
        SoundHandler::sounds->OnEffectVolumeChange(volume);
}

void GameSettings::changeMusicVolume(float volume) {
    if (SoundHandler::sounds)
        SoundHandler::sounds->OnMusicVolumeChange(volume);
}

void GameSettings::changeQuality(float level) {
    // The cast drops any fraction, so 1.9 selects level 1.
    atmosphere().quality = Quality(int(level));
}

void GameSettings::changeFrameRate(float step) {
    device().targetFrameRate = frameRateFor(step);
}

void GameSettings::toggleShadows() {
    // The flag is read as it stood before the press: true turns the shadows off and shows picture
    // 1, false turns them on and shows picture 0. It is flipped last, so that the next press does
    // the opposite.
    img_Shadow->picture = sprite_Shadow[isShadow ? 1 : 0];
    DirectionalLight->shadows = isShadow ? Sun::Shadows::None : Sun::Shadows::Soft;
    isShadow = !isShadow;
}

} // namespace pantry
