#pragma once

#include "engine/audio/SoundClip.h"

#include <future>
#include <map>

namespace pantry {

/// An open sound device, the clips that it holds and the channels that play them.
class Mixer {
public:
    using Channel = unsigned;
    static constexpr Channel noChannel = 0;

    /// Null on a machine without sound.
    static std::unique_ptr<Mixer> openSpeakers();
    /// Mixes only when `mixAhead` asks it to, and waits for synthesis, so that it always gives the same result.
    static std::unique_ptr<Mixer> openLoopback(int rate);

    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;
    ~Mixer();

    void prepare(const SoundPtr& clip);
    /// Prepares the clip if need be, and tells whether it can be played yet.
    bool isReady(const SoundPtr& clip);

    /// Plays a clip that is ready. Gives `noChannel` when every channel is taken.
    Channel play(const SoundPtr& clip, bool loop, float gain, float pitch);
    void adjust(Channel channel, float gain, float pitch);
    bool isPlaying(Channel channel) const;
    void release(Channel channel);
    void setPaused(bool paused);

    /// Adds to `mix`, on a loopback device.
    void mixAhead(float seconds);
    std::vector<float> mix;

private:
    struct Sound {
        std::future<Recording> underWay;
        unsigned buffer = 0;
    };

    struct Device;

    Mixer(std::unique_ptr<Device> device, int loopbackRate);

    std::unique_ptr<Device> device;
    int loopbackRate; ///< 0 for speakers.
    double samplesOwed = 0;
    bool synthesisedThisFrame = false; ///< Where clips are synthesised on the spot.
    std::map<SoundPtr, Sound> sounds;
};

} // namespace pantry
