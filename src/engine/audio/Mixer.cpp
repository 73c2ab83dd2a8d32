/*
 * Turns clips into OpenAL buffers and plays them on OpenAL sources, which are its channels. A clip
 * goes from `prepare`, which sets up its synthesis, through `isReady`, which fills the buffer once
 * the samples are there, to `play`. The caller adjusts and releases the channels. `mixAhead`
 * renders sound for a loopback device and, without threads, also synthesises waiting clips.
 */
#include "engine/audio/Mixer.h"

#include "engine/core/Log.h"
#include "engine/core/Platform.h"

#include "engine/audio/SoundDevice.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <utility>

namespace pantry {

// Owns the device and its context, either of which may be null after a failed opening. The context
// has to be released and destroyed before the device is closed.
struct Mixer::Device {
    ALCdevice* handle;
    ALCcontext* context;

    Device(ALCdevice* opened, const ALCint* attributes)
        : handle(opened), context(opened ? alcCreateContext(opened, attributes) : nullptr) {
        if (context)
            alcMakeContextCurrent(context);
    }
    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;

    ~Device() {
        if (context) {
            alcMakeContextCurrent(nullptr);
            alcDestroyContext(context);
        }
        if (handle)
            alcCloseDevice(handle);
    }
};

std::unique_ptr<Mixer> Mixer::openSpeakers() {
    const std::array<ALCint, 3> attributes{ALC_HRTF_SOFT, ALC_FALSE, 0};
    auto device = std::make_unique<Device>(soundDevice::openSpeakers(), attributes.data());
    if (!device->context) {
        logWarning("There is no sound device; the game will be silent.");
        return nullptr;
    }
    return std::unique_ptr<Mixer>(new Mixer(std::move(device), 0));
}

std::unique_ptr<Mixer> Mixer::openLoopback(int rate) {
    auto device = std::make_unique<Device>(soundDevice::openLoopback(), soundDevice::loopbackAttributes(rate));
    if (!device->context)
        throw std::runtime_error("cannot open a loopback sound device");
    return std::unique_ptr<Mixer>(new Mixer(std::move(device), rate));
}

Mixer::Mixer(std::unique_ptr<Device> device, int loopbackRate)
    : device(std::move(device)), loopbackRate(loopbackRate) {}

// The body runs before the members are destroyed, so the context is still there for these calls.
// Channels must have been released already, because OpenAL refuses to delete a buffer that a
// source still uses.
Mixer::~Mixer() {
    for (const auto& [clip, sound] : sounds)
        if (sound.buffer)
            alDeleteBuffers(1, &sound.buffer);
}

void Mixer::prepare(const SoundPtr& clip) {
    if (!sounds.contains(clip))
        sounds[clip].underWay =
            std::async(platform::threads ? std::launch::async : std::launch::deferred, clip->synthesise);
}

bool Mixer::isReady(const SoundPtr& clip) {
    prepare(clip);
    Sound& sound = sounds[clip];
    if (sound.buffer)
        return true;
    // A wait of zero only asks for the status; it does not run a deferred synthesis.
    const std::future_status status = sound.underWay.wait_for(std::chrono::seconds(0));
    // A loopback device goes on to `get`, which blocks, so that the mix does not depend on how
    // fast the worker was.
    if (!loopbackRate && status == std::future_status::timeout)
        return false;
    // Without threads a clip is synthesised when first wanted, one in a frame, so that no frame takes much longer.
    if (status == std::future_status::deferred && std::exchange(synthesisedThisFrame, true))
        return false;

    // This empties the future, which is why `mixAhead` tests `valid`. From here on a buffer other
    // than 0 marks the clip as ready.
    const Recording recording = sound.underWay.get();
    alGenBuffers(1, &sound.buffer);
    alBufferData(sound.buffer, recording.channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16,
                 recording.samples.data(), ALsizei(std::span(recording.samples).size_bytes()), recording.rate);
    return true;
}

Mixer::Channel Mixer::play(const SoundPtr& clip, bool loop, float gain, float pitch) {
    Channel channel = noChannel;
    // Leaves `channel` untouched on failure, so it still equals `noChannel`.
    alGenSources(1, &channel);
    if (channel == noChannel)
        return noChannel;
    // `at` throws for an unknown clip: `isReady` must have returned true first.
    alSourcei(channel, AL_BUFFER, ALint(sounds.at(clip).buffer));
    alSourcei(channel, AL_LOOPING, loop);
    soundDevice::playDirect(channel);
    adjust(channel, gain, pitch);
    alSourcePlay(channel);
    return channel;
}

void Mixer::adjust(Channel channel, float gain, float pitch) {
    alSourcef(channel, AL_GAIN, gain);
    alSourcef(channel, AL_PITCH, std::clamp(pitch, 0.1f, 3.0f));
}

bool Mixer::isPlaying(Channel channel) const {
    // If the query fails, the channel counts as stopped and its voice can end.
    ALint state = AL_STOPPED;
    alGetSourcei(channel, AL_SOURCE_STATE, &state);
    return state == AL_PLAYING;
}

void Mixer::release(Channel channel) {
    if (channel != noChannel)
        alDeleteSources(1, &channel);
}

void Mixer::setPaused(bool paused) {
    soundDevice::setPaused(device->handle, paused);
}

void Mixer::mixAhead(float seconds) {
    // A frame that wanted no new clip synthesises one that was asked to be ready ahead.
    if (!platform::threads && !std::exchange(synthesisedThisFrame, false)) {
        const auto waiting = std::ranges::find_if(sounds, [](const auto& entry) {
            return !entry.second.buffer && entry.second.underWay.valid() &&
                   entry.second.underWay.wait_for(std::chrono::seconds(0)) == std::future_status::deferred;
        });
        if (waiting != sounds.end())
            isReady(waiting->first);
        // `isReady` has just set the flag, which would make the next frame turn away its first
        // clip.
        synthesisedThisFrame = false;
    }
    // The fraction is carried over: at 44100, a frame of 1/64 second owes 689.0625 samples, so 689
    // are mixed and every sixteenth frame mixes 690. For speakers the rate is 0, so nothing is
    // ever owed.
    samplesOwed += double(seconds) * loopbackRate;
    const auto count = std::size_t(samplesOwed);
    if (count == 0)
        return;
    samplesOwed -= double(count);
    const std::size_t end = mix.size();
    // Each sample frame takes two floats, left and right, added behind what has not been taken
    // yet.
    mix.resize(end + 2 * count);
    soundDevice::render(device->handle, &mix[end], int(count));
}

} // namespace pantry
