#pragma once

#include "content/sounds/Wave.h"

namespace pantry::synth {

/// Plays a note that is held for `seconds`. It may ring on for longer.
using Instrument = Wave (*)(float frequency, float seconds);

Wave marimba(float frequency, float seconds);
Wave musicBox(float frequency, float seconds);
Wave softPiano(float frequency, float seconds);
Wave guitar(float frequency, float seconds);
Wave uprightBass(float frequency, float seconds);
Wave flute(float frequency, float seconds);
Wave bell(float frequency, float seconds);

/// Something solid that is bumped: lower is heavier.
Wave thud(float frequency, float seconds);
Wave woodKnock(float frequency);
/// A puff of noise around a frequency: a brush, a shaker, a scuff.
Wave puff(float centre, float seconds, int seed = 1);

} // namespace pantry::synth
