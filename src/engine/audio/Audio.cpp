/*
 * Keeps a voice for each playing of a clip and brings them all up to date once a frame. Starting
 * only adds a voice and stopping only empties its source; `endFrame` then gives voices their
 * channels, sets gain and pitch, fades, and releases those that have ended. Without a mixer no
 * voice is ever added, and only `started` is still raised.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/AudioSource.h"
#include "engine/audio/Mixer.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"

namespace pantry {
namespace {

/// A voice that is stopped or hushed dies away over this many seconds, because a cut would click.
constexpr float fadeSeconds = 0.06f;

std::unique_ptr<Mixer> open(AudioOutput output) {
    switch (output) {
    case AudioOutput::Speakers: return Mixer::openSpeakers();
    case AudioOutput::Loopback: return Mixer::openLoopback(Audio::loopbackRate);
    case AudioOutput::Silent: break;
    }
    return nullptr;
}

bool gameStandsStill() {
    return gameClock().holds > 0 || gameClock().scale < 0.001f;
}

// Full volume without a reach or a main camera. With a reach of 10, a source 5 metres away gets
// 0.5 and one at 10 or beyond gets 0.
float distanceGain(const AudioSource& source) {
    const Camera* listener = source.reach > 0 ? Camera::main() : nullptr;
    if (!listener)
        return 1;
    return 1 - glm::smoothstep(0.0f, source.reach, distance(source.object().position(), listener->object().position()));
}

} // namespace

/// One playing of a clip.
struct Audio::Voice {
    Ref<AudioSource> source; ///< Empty once it has been stopped.
    SoundPtr clip;
    float volumeScale = 1;
    bool oneShot = false;

    Mixer::Channel channel = Mixer::noChannel; ///< None while the clip is being synthesised.
    float gain = 0;
    float pitch = 1;
    float fade = 1;
};

Audio::Audio(AudioOutput output) : mixer(open(output)) {}

Audio::~Audio() {
    closeWorld();
    // A voice exists only if there is a mixer, so the pointer needs no test here. The channels
    // must go before the mixer closes its device.
    for (const Voice& voice : voices)
        mixer->release(voice.channel);
}

void Audio::prepare(const SoundPtr& clip) {
    if (mixer && clip)
        mixer->prepare(clip);
}

// `clip` must not be null; both callers in `AudioSource` test it. The voice gets its channel in
// `endFrame` at the earliest.
void Audio::start(AudioSource& source, const SoundPtr& clip, float volumeScale, bool oneShot) {
    started.raise(*clip);
    if (mixer)
        voices.push_back({source, clip, volumeScale, oneShot});
}

void Audio::stop(const AudioSource& source, bool oneShotsToo) {
    for (Voice& voice : voices)
        if (voice.source == &source && (oneShotsToo || !voice.oneShot))
            voice.source = nullptr;
}

void Audio::stopAll() {
    for (Voice& voice : voices)
        voice.source = nullptr;
}

void Audio::setPaused(bool paused) {
    if (mixer)
        mixer->setPaused(paused);
}

std::vector<float> Audio::takeMix() {
    return mixer ? std::exchange(mixer->mix, {}) : std::vector<float>{};
}

void Audio::endFrame() {
    if (!mixer)
        return;
    for (auto voice = voices.begin(); voice != voices.end();) {
        if (advance(*voice)) {
            ++voice;
        } else {
            mixer->release(voice->channel);
            voice = voices.erase(voice);
        }
    }
    // Comes after the voices, so that the new stretch of sound has this frame's gains. Real time
    // keeps it flowing while the game is held.
    mixer->mixAhead(gameClock().realFrameTime);
}

bool Audio::advance(Voice& voice) {
    bool audible = false;
    if (const AudioSource* source = voice.source.get()) {
        // Only a loop that is neither music nor a one-shot is hushed. It keeps its voice and
        // channel at no gain, and so fades back in when the game moves again.
        audible = voice.oneShot || !source->loop || source->isMusic || !gameStandsStill();
        voice.gain = clamp01(masterVolume) * source->volume() * voice.volumeScale * distanceGain(*source);
        if (leadingEffects && leadingEffects != source && !source->isMusic)
            voice.gain *= leadingEffects->volume();
        // A stopped voice keeps its last gain and pitch while it fades. One that never got a
        // channel has nothing to fade and ends at once.
        voice.pitch = source->pitch;
    } else if (voice.fade == 0 || voice.channel == Mixer::noChannel) {
        return false;
    }
    // A frame of 0.015 seconds moves the fade by 0.25, so a full fade takes four such frames.
    voice.fade = moveTowards(voice.fade, audible ? 1 : 0, gameClock().realFrameTime / fadeSeconds);

    if (voice.channel != Mixer::noChannel) {
        mixer->adjust(voice.channel, voice.gain * voice.fade, voice.pitch);
        return mixer->isPlaying(voice.channel);
    }
    if (!mixer->isReady(voice.clip))
        return true;
    // The source is still set here, since a stopped voice without a channel has returned above. If
    // no channel is free the voice is dropped, not tried again.
    voice.channel = mixer->play(voice.clip, voice.source->loop && !voice.oneShot, voice.gain, voice.pitch);
    return voice.channel != Mixer::noChannel;
}

} // namespace pantry
