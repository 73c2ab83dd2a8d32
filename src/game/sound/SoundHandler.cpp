/*
 * Plays sound effects and music through two sources, `Sfx` and `Mfx`, held by one handler that
 * outlives scene changes. Other code calls playEffect() and playMusic(), which forward to that
 * handler and do nothing while there is none.
 */
#include "game/sound/SoundHandler.h"

#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"

namespace pantry {
namespace {

constexpr float gameplayMusicVolume = 0.15f;

} // namespace

void SoundHandler::onCreate() {
    // The first handler stays in charge; one created later returns here and is not reached by the
    // free functions.
    if (sounds)
        return;
    sounds = this;
    object().keepAcrossScenes();
    if (Audio::exists())
        audio().leadingEffects = Sfx;
}

void SoundHandler::PlayEffect(SoundClips clip) {
    Sfx->playOnce(chooseClip(clip));
}

// Voice kinds pick from a list at random, so repeated calls can differ. Click and CashBilling have
// no clip and give null, as would a new kind without a case.
SoundPtr SoundHandler::chooseClip(SoundClips clip) const {
    switch (clip) {
    case SoundClips::Button: return Button;
    case SoundClips::Select: return SelectEffect;
    case SoundClips::Back: return BackButton;
    case SoundClips::ProductScan: return ProductScan;
    case SoundClips::BoxDrop: return BoxDrop;
    case SoundClips::BoxOpen: return BoxOpen;
    case SoundClips::ProductSale: return ProductSale;
    case SoundClips::Product_Place: return Product_Place;
    case SoundClips::CardButton: return CardButton;
    case SoundClips::CustomerEnter: return CustomerEnter;
    case SoundClips::CustomerWaiting: return CustomerWaiting;
    case SoundClips::ShopOpenClose: return ShopOpenClose;
    case SoundClips::Cash: return Cash;
    case SoundClips::Coin: return Coin;
    case SoundClips::male_angrySound: return dice().pick(Male_AngeryClips);
    case SoundClips::male_happySound: return dice().pick(Male_HappyClips);
    case SoundClips::female_angrySound: return dice().pick(Female_AngeryClips);
    case SoundClips::female_happySound: return dice().pick(Female_HappyClips);
    case SoundClips::Click:
    case SoundClips::CashBilling: break;
    }
    return nullptr;
}

void SoundHandler::PlayMusic(Music music) {
    logInfo("Play Music");
    // Each track brings its own volume, 0.15 in play and 1 in the menu, replacing what
    // OnMusicVolumeChange() had set. Any other value restarts the current clip at its current
    // volume.
    if (music == Music::Gameplay) {
        Mfx->setVolume(gameplayMusicVolume);
        Mfx->clip = BG_Gameplay;
    } else if (music == Music::MainMenu) {
        Mfx->setVolume(1);
        Mfx->clip = BG_MainMenu;
    }
    Mfx->play();
}

void SoundHandler::PauseMusic() {
    Mfx->stop();
}

void SoundHandler::StopAllAudioSources() {
    if (Audio::exists())
        audio().stopAll();
}

void SoundHandler::OnMasterVolumeChange(float volume) {
    // This goes to the audio engine as a whole, while the two methods below each set one source.
    if (Audio::exists())
        audio().masterVolume = volume;
}

void SoundHandler::OnMusicVolumeChange(float volume) {
    Mfx->setVolume(volume);
}

void SoundHandler::OnEffectVolumeChange(float volume) {
    Sfx->setVolume(volume);
}

void playEffect(SoundClips clip) {
    if (SoundHandler::sounds)
        SoundHandler::sounds->PlayEffect(clip);
}

void playMusic(SoundHandler::Music music) {
    if (SoundHandler::sounds)
        SoundHandler::sounds->PlayMusic(music);
}

} // namespace pantry
