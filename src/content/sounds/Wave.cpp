/*
 * Makes raw waves and shapes them. `struck`, `glide` and `noise` fill a new wave, and the methods
 * of `Wave` then change its samples in place and return it, so that steps can be chained; their
 * order matters, since each works on the result of the last. Both filters run on `Resonator`,
 * which carries its state from sample to sample.
 */
#include "content/sounds/Wave.h"

#include "engine/core/Math.h"
#include "engine/core/Random.h"

namespace pantry::synth {
namespace {

constexpr float radiansPerHertz = 2 * pi / sampleRate;

float easeIn(float share) {
    return glm::smoothstep(0.0f, 1.0f, share);
}

/// What is left after one sample of something that falls to a third in `decay`.
float fallPerSample(float decay) {
    // That is e to the power -1, about 0.37: a decay of 0.02 seconds takes 640 samples to get
    // there.
    return std::exp(-1 / (decay * sampleRate));
}

} // namespace

Wave Wave::loop(float seconds) {
    Wave wave(seconds);
    wave.loops = true;
    return wave;
}

Wave& Wave::add(const Wave& other, float at, float gain) {
    std::size_t to = samplesIn(at);
    // A loop keeps its length and wraps the start instead. It must have at least one sample, as
    // the remainder by zero is undefined.
    if (loops)
        to %= samples.size();
    else
        samples.resize(std::max(samples.size(), to + other.samples.size()));
    for (const float sample : other.samples) {
        samples[to] += sample * gain;
        // In a loop this carries the tail round, several times if need be. In any other wave the
        // end is reached only after the last sample has been added.
        if (++to == samples.size())
            to = 0;
    }
    return *this;
}

Wave& Wave::fade(float in, float out) {
    // Fades longer than the wave are cut to its length, and both may then overlap.
    const std::size_t head = std::min(samplesIn(in), samples.size());
    const std::size_t tail = std::min(samplesIn(out), samples.size());
    for (std::size_t i = 0; i < head; ++i)
        samples[i] *= easeIn(float(i) / float(head));
    for (std::size_t i = 0; i < tail; ++i)
        samples[samples.size() - 1 - i] *= easeIn(float(i) / float(tail));
    return *this;
}

Wave& Wave::pluck(float attack, float decay) {
    const float fall = fallPerSample(decay);
    float level = 1;
    for (float& sample : samples) {
        sample *= level;
        level *= fall;
    }
    return fade(attack, seconds() / 4);
}

Wave& Wave::lowPass(float cutoff) {
    Resonator filter;
    // A sharpness of about 0.7 keeps the response flat up to the cutoff. `band` has to run first
    // on each sample, because `low` only reads what it left behind.
    filter.tune(cutoff, 0.7f);
    for (float& sample : samples) {
        filter.band(sample);
        sample = filter.low();
    }
    return *this;
}

Wave& Wave::bandPass(float centre, float sharpness, float glideTo) {
    Resonator filter;
    filter.tune(centre, sharpness);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        if (glideTo > 0)
            filter.tune(blend(centre, glideTo, float(i) / float(samples.size())), sharpness);
        samples[i] = filter.band(samples[i]);
    }
    return *this;
}

void Resonator::tune(float centre, float sharpness) {
    // The tangent makes the centre land exactly on the frequency asked for. It must stay below
    // 16000 hertz, half the sample rate, where the tangent runs off to infinity.
    slope = std::tan(centre * radiansPerHertz / 2);
    damping = 1 / sharpness;
}

float Resonator::band(float input) {
    // Solves for the band of this very sample, with no delay in the feedback. `first` and `second`
    // are the memories of the two integrators and must be updated after both outputs are known.
    const float inBand = (first + slope * (input - second)) / (1 + slope * (slope + damping));
    below = second + slope * inBand;
    first = 2 * inBand - first;
    second = 2 * below - second;
    return inBand * damping;
}

float note(std::string_view name) {
    // The position of a letter is its distance from C in semitones: E is at 4, F at 5, A at 9.
    constexpr std::string_view scale = "C D EF G A B";
    const std::size_t letter = name.size() < 2 ? std::string_view::npos : scale.find(name.front());
    if (letter == std::string_view::npos || name.back() < '0' || name.back() > '8')
        throw std::invalid_argument("not a note: " + std::string(name));
    const int accidental = name[1] == '#' ? 1 : name[1] == 'b' ? -1 : 0;
    // For "Bb3" this is -12 + 11 - 1 - 9 = -11, which gives about 233 hertz.
    const int semitonesAboveA4 = (name.back() - '4') * 12 + int(letter) + accidental - 9;
    return 440 * std::exp2(float(semitonesAboveA4) / 12);
}

Wave struck(float frequency, float seconds, std::initializer_list<Overtone> overtones) {
    Wave wave(seconds);
    for (const Overtone& overtone : overtones) {
        const float step = frequency * overtone.ratio * radiansPerHertz;
        // Overtones above 12800 hertz are left out, since those beyond half the sample rate would
        // fold back as false low tones.
        if (step > 0.8f * pi)
            continue;
        // A point that spirals inwards traces a dying sine, at four multiplications a sample.
        const Vec2 turn = Vec2(std::cos(step), std::sin(step)) * fallPerSample(overtone.decay);
        // Starts on the x axis and is read from y, so the sine begins at zero.
        Vec2 point(overtone.level, 0);
        // After nine decays about a ten-thousandth is left, so the rest is not worth computing.
        const std::size_t audible = std::min(wave.samples.size(), samplesIn(9 * overtone.decay));
        for (float& sample : std::span(wave.samples).first(audible)) {
            sample += point.y;
            point = {point.x * turn.x - point.y * turn.y, point.x * turn.y + point.y * turn.x};
        }
    }
    wave.fade(0.003f, std::min(seconds / 3, 0.15f));
    return wave;
}

Wave glide(float from, float to, float seconds) {
    Wave wave(seconds);
    // The same ratio on each sample makes the slide even to the ear: from 200 to 400 hertz, the
    // middle is at 283. Both ends must be above zero.
    const float rise = std::pow(to / from, 1 / float(wave.samples.size()));
    float step = from * radiansPerHertz;
    float phase = 0;
    for (float& sample : wave.samples) {
        sample = std::sin(phase);
        phase += step;
        step *= rise;
    }
    return wave;
}

Wave noise(float seconds, int seed) {
    Random random(seed);
    Wave wave(seconds);
    for (float& sample : wave.samples)
        sample = random.between(-1, 1);
    return wave;
}

} // namespace pantry::synth
