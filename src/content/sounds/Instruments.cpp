/*
 * Makes the raw notes and knocks that the music and the effects are mixed from. Most are struck: a
 * list of partials, each with its multiple of the pitch, its strength and its time to die away.
 * The flute is built sample by sample, while thuds and puffs shape a glide or noise. The functions
 * keep no state, so equal arguments give equal waves.
 */
#include "content/sounds/Instruments.h"

#include "engine/core/Math.h"

namespace pantry::synth {

Wave marimba(float frequency, float seconds) {
    // The extra 0.45 seconds let the bar ring on after the note's time. The strong fourth partial
    // is gone in a moment, and leaves the knock of the mallet.
    return struck(frequency, seconds + 0.45f,
                  {{1, 1, 0.3f}, {2, 0.06f, 0.15f}, {4, 0.3f, 0.05f}, {9.2f, 0.05f, 0.012f}});
}

Wave musicBox(float frequency, float seconds) {
    return struck(frequency, seconds + 0.8f,
                  {{1, 0.7f, 0.6f}, {2, 0.2f, 0.3f}, {3, 0.05f, 0.2f}, {5.9f, 0.06f, 0.05f}});
}

Wave softPiano(float frequency, float seconds) {
    // The second string is a shade sharp, which makes a held note shimmer.
    Wave wave = struck(frequency, seconds + 0.15f,
                       {{1, 0.65f, 1.1f}, {1.003f, 0.2f, 1.3f}, {2, 0.3f, 0.55f}, {3, 0.11f, 0.3f}, {4, 0.05f, 0.14f}});
    // fade hands back a reference to the wave it changed, so the move saves copying all the
    // samples on return.
    return std::move(wave.fade(0.008f, 0));
}

Wave guitar(float frequency, float seconds) {
    // Higher partials fade sooner, so the note starts bright and mellows as it rings.
    return struck(frequency, seconds + 0.2f,
                  {{1, 0.7f, 0.6f},
                   {2, 0.42f, 0.36f},
                   {3, 0.25f, 0.22f},
                   {4, 0.1f, 0.14f},
                   {6, 0.06f, 0.07f},
                   {7, 0.04f, 0.05f}});
}

Wave uprightBass(float frequency, float seconds) {
    // Strong overtones carry the line on a speaker too small for the note itself.
    Wave wave =
        struck(frequency, seconds + 0.05f, {{1, 0.75f, 0.7f}, {2, 0.5f, 0.45f}, {3, 0.25f, 0.25f}, {4, 0.12f, 0.12f}});
    return std::move(wave.fade(0.01f, 0));
}

Wave flute(float frequency, float seconds) {
    Wave wave(seconds + 0.06f);
    // The phase is summed up step by step and not computed from the time, so that the vibrato can
    // bend the pitch without a jump in the wave.
    float phase = 0;
    for (std::size_t i = 0; i < wave.samples.size(); ++i) {
        const float time = float(i) / sampleRate;
        // There is no vibrato for the first sixth of a second, and it is full from half a second
        // on, so short notes stay straight. It bends the pitch by half a percent: 440 Hz moves
        // between 437.8 and 442.2.
        const float vibrato = clamp01(3 * time - 0.5f) * std::sin(2 * pi * 5.2f * time);
        phase += 2 * pi * frequency * (1 + 0.005f * vibrato) / sampleRate;
        // Keeps the phase small, where a float is still precise. The overtones are whole multiples
        // of it, so a full turn less changes nothing in them.
        if (phase > 2 * pi)
            phase -= 2 * pi;
        const float tone = std::sin(phase) + 0.2f * std::sin(2 * phase) + 0.07f * std::sin(3 * phase);
        wave.samples[i] = tone * (0.55f + 0.04f * vibrato) / (1 + 0.4f * time);
    }
    // Breath: noise around the octave, as long as the note and added before the fade, so that it
    // swells and dies with the tone.
    wave.add(noise(wave.seconds()).bandPass(2 * frequency, 4), 0, 0.09f);
    return std::move(wave.fade(0.04f, 0.1f));
}

Wave bell(float frequency, float seconds) {
    // The two lowest partials lie 0.4 percent apart and beat against each other: at 1000 Hz, four
    // times a second.
    return struck(frequency, seconds,
                  {{1, 0.8f, seconds / 4},
                   {1.004f, 0.3f, seconds / 4},
                   {2.76f, 0.22f, seconds / 9},
                   {5.4f, 0.06f, seconds / 25}});
}

Wave thud(float frequency, float seconds) {
    // The pitch drops as it sounds: a thud of 125 Hz falls from 200 to 75.
    return std::move(glide(1.6f * frequency, 0.6f * frequency, seconds).pluck(0.003f, seconds / 4));
}

Wave woodKnock(float frequency) {
    return struck(frequency, 0.12f, {{1, 1, 0.018f}, {1.58f, 0.5f, 0.012f}, {2.7f, 0.3f, 0.007f}});
}

Wave puff(float centre, float seconds, int seed) {
    // Attack and decay are shares of the length, so a short puff keeps the shape of a long one.
    return std::move(noise(seconds, seed).bandPass(centre, 1.1f).lowPass(9000).pluck(seconds / 8, seconds / 3.5f));
}

} // namespace pantry::synth
