#pragma once

#include "engine/audio/SoundClip.h"
#include "engine/core/Component.h"

namespace pantry {

class AudioSource;

/// Plays the music and the effects of every scene. The first one created outlives its scene; later ones stay inert.
class SoundHandler : public Component {
public:
    enum class SoundClips {
        Button,
        Select,
        Back,
        ProductScan,
        BoxDrop,
        BoxOpen,
        Click,
        ProductSale,
        Product_Place,
        CardButton,
        CustomerEnter,
        CustomerWaiting,
        CashBilling,
        male_angrySound,
        male_happySound,
        female_angrySound,
        female_happySound,
        ShopOpenClose,
        Cash,
        Coin,
    };
    enum class Music { MainMenu, Gameplay };

    static inline Ref<SoundHandler> sounds;

    Ref<AudioSource> Mfx; ///< Music.
    Ref<AudioSource> Sfx; ///< Effects.
    SoundPtr BG_MainMenu, BG_Gameplay;
    SoundPtr Button, SelectEffect, BackButton, Click;
    SoundPtr ProductScan, ProductSale, Product_Place, BoxOpen, BoxDrop;
    SoundPtr CardButton, Cash, Coin;
    SoundPtr CustomerEnter, CustomerWaiting, ShopOpenClose;
    std::vector<SoundPtr> Male_AngeryClips, Male_HappyClips, Female_AngeryClips, Female_HappyClips;

    void onCreate() override;

    void PlayEffect(SoundClips clip);
    /// From its start, and at the track's own volume.
    void PlayMusic(Music music);
    void PauseMusic();
    void StopAllAudioSources();

    void OnMasterVolumeChange(float volume);
    void OnMusicVolumeChange(float volume);
    void OnEffectVolumeChange(float volume);

private:
    SoundPtr chooseClip(SoundClips clip) const;
};

using SoundClips = SoundHandler::SoundClips;

/// Both do nothing while there is no sound handler.
void playEffect(SoundClips clip);
void playMusic(SoundHandler::Music music);

} // namespace pantry
