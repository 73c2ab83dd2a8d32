/*
 * Passes requests to play and stop on to the `Audio` system, which owns the voices; the source
 * keeps no record of what is sounding.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/Audio.h"

namespace pantry {

void AudioSource::play() {
    if (!Audio::exists() || !isRunning())
        return;
    // Lets one-shots sound on, and silences the earlier `play` even if `clip` is now empty.
    audio().stop(*this, false);
    if (clip)
        audio().start(*this, clip, 1, false);
}

void AudioSource::playOnce(const SoundPtr& sound, float volumeScale) {
    if (Audio::exists() && isRunning() && sound)
        audio().start(*this, sound, volumeScale, true);
}

void AudioSource::stop() {
    if (Audio::exists())
        audio().stop(*this, true);
}

void AudioSource::onCreate() {
    if (Audio::exists())
        audio().prepare(clip);
}

void AudioSource::onEnable() {
    if (playOnEnable)
        play();
}

void AudioSource::onDisable() {
    stop();
}

} // namespace pantry
