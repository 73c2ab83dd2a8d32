#pragma once

#include <AL/al.h>
#include <AL/alc.h>

namespace pantry::soundDevice {

// What the sound device of one platform does beyond plain OpenAL: the desktop's OpenAL Soft has a loopback device and
// can pause, the browser's OpenAL plays through Web Audio, which starts only once the player has touched the page.

/// The speakers, or null if there are none.
ALCdevice* openSpeakers();
/// A device that mixes only when asked to; throws where there is none.
ALCdevice* openLoopback();
/// The attributes of a context on a loopback device of this rate, ended by 0.
const ALCint* loopbackAttributes(int rate);
/// Mixes this many stereo frames of floats, on a loopback device.
void render(ALCdevice* device, float* frames, int count);
/// Silences every source at once, or lets them go on where they were.
void setPaused(ALCdevice* device, bool paused);
/// Plays a source's channels as they are, unpanned, where the device can.
void playDirect(ALuint source);

} // namespace pantry::soundDevice
