#pragma once

#include "engine/audio/SoundClip.h"
#include "engine/core/Event.h"
#include "engine/core/Service.h"
#include "engine/core/System.h"

namespace pantry {

class AudioSource;
class Mixer;

enum class AudioOutput {
    Silent,   ///< Nothing is synthesised or mixed.
    Speakers, ///< The default device, or silence on a machine that has none.
    Loopback, ///< Mixed in step with the frames, for `takeMix`.
};

/// Sounds every `AudioSource`, as heard from the main camera. Nothing that it does reaches the rules.
class Audio final : public System, public Service<Audio> {
public:
    static constexpr int loopbackRate = 44100;

    explicit Audio(AudioOutput output = AudioOutput::Silent);
    ~Audio() override;

    /// Over everything, from 0 to 1.
    float masterVolume = 1;
    /// Every other source but music is turned up and down with this one.
    Ref<AudioSource> leadingEffects;
    /// Raised for every clip that a source starts, on a silent output too.
    Event<const SoundClip&> started;

    /// Begins to synthesise a clip in the background, so that it is ready when it is first played.
    void prepare(const SoundPtr& clip);
    void stopAll();
    /// Holds everything where it is, while the player is away and no frames run.
    void setPaused(bool paused);
    /// What a loopback output has mixed since the last call: left and right alternate, and 1 is full scale.
    std::vector<float> takeMix();

    void endFrame() override;

private:
    friend class AudioSource;
    struct Voice;

    void start(AudioSource& source, const SoundPtr& clip, float volumeScale, bool oneShot);
    void stop(const AudioSource& source, bool oneShotsToo);
    /// False once the voice has ended.
    bool advance(Voice& voice);

    std::unique_ptr<Mixer> mixer;
    std::vector<Voice> voices;
};

inline Audio& audio() {
    return Audio::current();
}

} // namespace pantry
