/*
 * Implements the sound device calls with the loopback, pause and direct channel extensions of
 * OpenAL Soft.
 */
#include "engine/audio/SoundDevice.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>
#include <array>
#include <fcntl.h>
#include <stdexcept>
#include <unistd.h>

namespace pantry::soundDevice {

/// On a machine without sound the drivers would fill the terminal with their search for it.
ALCdevice* openSpeakers() {
    // A second descriptor keeps the real error stream, so that it can be put back once the device
    // has been tried.
    const int terminal = dup(STDERR_FILENO);
    const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
    dup2(nowhere, STDERR_FILENO);
    ALCdevice* device = alcOpenDevice(nullptr);
    dup2(terminal, STDERR_FILENO);
    close(nowhere);
    close(terminal);
    return device;
}

ALCdevice* openLoopback() {
    return alcLoopbackOpenDeviceSOFT(nullptr);
}

const ALCint* loopbackAttributes(int rate) {
    // Static, because the caller gets a pointer into it; the next call overwrites the values.
    static std::array<ALCint, 7> attributes;
    attributes = {
        ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, ALC_FREQUENCY, rate, 0};
    return attributes.data();
}

void render(ALCdevice* device, float* frames, int count) {
    // `count` is in stereo frames, so `frames` must have room for twice as many floats.
    alcRenderSamplesSOFT(device, frames, count);
}

void setPaused(ALCdevice* device, bool paused) {
    paused ? alcDevicePauseSOFT(device) : alcDeviceResumeSOFT(device);
}

void playDirect(ALuint source) {
    alSourcei(source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
}

} // namespace pantry::soundDevice
