#include "engine/audio/SoundDevice.h"

#include <stdexcept>

// In SoundDevice.js.
extern "C" {
void pantryResumeSoundOnGestures();
void pantryPauseSound(bool paused);
}

namespace pantry::soundDevice {

ALCdevice* openSpeakers() {
    ALCdevice* device = alcOpenDevice(nullptr);
    if (device)
        pantryResumeSoundOnGestures();
    return device;
}

ALCdevice* openLoopback() {
    throw std::runtime_error("the browser has no loopback sound device");
}

const ALCint* loopbackAttributes(int) {
    return nullptr;
}

void render(ALCdevice*, float*, int) {}

void setPaused(ALCdevice*, bool paused) {
    pantryPauseSound(paused);
}

/// Web Audio plays a source without a position as it is.
void playDirect(ALuint) {}

} // namespace pantry::soundDevice
