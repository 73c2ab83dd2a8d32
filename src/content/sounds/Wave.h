#pragma once

#include "engine/audio/SoundClip.h"

#include <initializer_list>
#include <span>

/// The workbench on which every sound is made. Times are seconds and frequencies hertz.
namespace pantry::synth {

inline constexpr int sampleRate = 32000;

constexpr std::size_t samplesIn(float seconds) {
    // Never negative, so adding a half rounds; the library's rounding is not constexpr.
    return std::size_t(double(seconds) * sampleRate + 0.5); // NOLINT(bugprone-incorrect-roundings)
}

/// One channel of sound that is being worked on.
class Wave {
public:
    Wave() = default;
    /// Silence.
    explicit Wave(float seconds) : samples(samplesIn(seconds)) {}
    /// Silence that goes round: what `add` lays past its end comes in at its start.
    static Wave loop(float seconds);

    /// Mixes another wave in. A wave that is no loop grows to hold it.
    Wave& add(const Wave& other, float at = 0, float gain = 1);
    /// Eases it in and out, so that neither end clicks.
    Wave& fade(float in, float out);
    /// Rises over `attack`, then falls to a third in every `decay`.
    Wave& pluck(float attack, float decay);
    Wave& lowPass(float cutoff);
    /// Keeps a band around a centre that may glide. A higher `sharpness` is a narrower band.
    Wave& bandPass(float centre, float sharpness, float glideTo = 0);

    float seconds() const { return float(samples.size()) / sampleRate; }

    std::vector<float> samples;

private:
    bool loops = false;
};

/// A two-pole filter that can be retuned while it runs.
class Resonator {
public:
    void tune(float centre, float sharpness);
    /// Takes one sample and gives its band, at unit gain in the centre.
    float band(float input);
    /// What lay below the band in the last sample.
    float low() const { return below; }

private:
    float slope = 0, damping = 1;
    float first = 0, second = 0, below = 0;
};

/// One way in which a struck thing rings.
struct Overtone {
    float ratio; ///< To the note's frequency.
    float level;
    float decay; ///< Seconds in which it falls to a third.
};

/// The frequency of a note such as "A4", "Bb3" or "F#5".
float note(std::string_view name);

Wave struck(float frequency, float seconds, std::initializer_list<Overtone> overtones);
/// A sine whose pitch slides.
Wave glide(float from, float to, float seconds);
/// White noise, the same for the same seed.
Wave noise(float seconds, int seed = 1);

/// The level of the loudest tenth of a second in decibels below full scale, with the bass discounted as the ear does.
float loudness(std::span<const float> samples);
/// Brings a wave to a `loudness`.
Recording matched(const Wave& wave, float decibels);
/// Plays a loop in a small, warm room, in stereo, at an average level in decibels.
Recording inRoom(const Wave& loop, float decibels);

/// A clip that is `matched` to a level.
SoundPtr effect(std::string name, float decibels, std::function<Wave()> make);

} // namespace pantry::synth
