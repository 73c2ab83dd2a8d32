#pragma once

#include "engine/audio/SoundClip.h"
#include "engine/core/Component.h"

namespace pantry {

/// Plays clips from its object. Disabling it stops them; with no `Audio` system it does nothing.
class AudioSource : public Component {
public:
    SoundPtr clip;
    bool loop = false;
    /// Any other loop is hushed while game time stands still, since the feet or wheels that it stands for do too.
    bool isMusic = false;
    /// Starts `clip` whenever the source is enabled.
    bool playOnEnable = false;
    /// Speed of playback: 2 is an octave up.
    float pitch = 1;
    /// Metres from the listener at which it has faded to nothing. With 0 it sounds the same everywhere.
    float reach = 0;

    float volume() const { return loudness; }
    /// Held in [0, 1].
    void setVolume(float volume) { loudness = clamp01(volume); }

    /// Plays `clip` from its start, in place of an earlier `play`.
    void play();
    /// Plays a clip once, over whatever else is sounding. An empty clip is silent.
    void playOnce(const SoundPtr& sound, float volumeScale = 1);
    /// Stops `clip` and the one-shots.
    void stop();

    void onCreate() override;
    void onEnable() override;
    void onDisable() override;

private:
    float loudness = 1;
};

} // namespace pantry
