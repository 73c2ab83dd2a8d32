/*
 * Takes waves to finished 16-bit recordings at a wanted loudness. Effects go through matched,
 * which measures the loudest moment and scales the wave to it. Music goes through inRoom, which
 * levels the loop by its average energy and adds a stereo echo from one Room for each ear. Both
 * end in quantised, which rounds off peaks. Room and BassCut remember earlier samples, so they
 * must be fed each sample once and in order.
 */
#include "content/sounds/Wave.h"

#include <cmath>
#include <utility>

namespace pantry::synth {
namespace {

float gainOf(float decibels) {
    return std::pow(10.0f, decibels / 20);
}

/// Leaves all but the peaks as they are, and bends those to stay below full scale.
std::int16_t quantised(float sample) {
    // The curve meets the straight part at the same slope and can reach at most 0.6 + 0.36 = 0.96,
    // so the product below stays within 16 bits. A sample of 1 comes out at about 0.89.
    constexpr float knee = 0.6f, headroom = 0.36f;
    const float excess = std::abs(sample) - knee;
    if (excess > 0)
        sample = std::copysign(knee + headroom * std::tanh(excess / headroom), sample);
    return std::int16_t(std::lround(sample * 32767));
}

/// The sound of a room in one ear: four walls that echo, and two scatterers that blur the echoes.
class Room {
public:
    /// Rooms of slightly different sizes for the two ears make the sound wide.
    explicit Room(std::size_t extraSize)
        : walls{Path(907 + extraSize), Path(1061 + extraSize), Path(1213 + extraSize), Path(1399 + extraSize)},
          scatterers{Path(163 + extraSize / 2), Path(389 + extraSize)} {}

    float answer(float input) {
        float output = 0;
        for (Path& wall : walls) {
            const float echo = wall.arriving();
            // Each trip round a wall loses some treble, as the stored value only moves partway to
            // the new echo. The factor of 0.78 below 1 makes the echoes die out.
            wall.dulled += 0.55f * (echo - wall.dulled);
            wall.send(input + 0.78f * wall.dulled);
            output += echo;
        }
        for (Path& scatterer : scatterers) {
            const float delayed = scatterer.arriving();
            // Feeding half forward with the opposite sign of the half fed back smears the echoes
            // in time, but leaves the balance of pitches as it was.
            const float sent = output + 0.5f * delayed;
            scatterer.send(sent);
            output = delayed - 0.5f * sent;
        }
        return output;
    }

private:
    struct Path {
        explicit Path(std::size_t length) : inFlight(length) {}
        // The slot about to be overwritten holds the oldest sample, so arriving must be read
        // before send. The number of slots is the delay in samples.
        float arriving() const { return inFlight[next]; }
        void send(float sample) {
            inFlight[next] = sample;
            if (++next == inFlight.size())
                next = 0;
        }

        std::vector<float> inFlight;
        std::size_t next = 0;
        float dulled = 0;
    };

    std::array<Path, 4> walls;
    std::array<Path, 2> scatterers;
};

/// Takes out what lies below about 200 Hz.
struct BassCut {
    float operator()(float sample) {
        bass += 0.04f * (sample - bass);
        return sample - bass;
    }
    float bass = 0;
};

} // namespace

float loudness(std::span<const float> samples) {
    constexpr std::size_t window = samplesIn(0.1f);
    std::vector<float> energy(window);
    BassCut heard;
    // The tiny floor keeps the logarithm finite for silent or empty input.
    double sum = 0, loudest = 1e-12;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const float sample = heard(samples[i]);
        // A running sum over the last tenth of a second: the new square goes in and the one it
        // replaces comes out. The sum is in double, so that rounding errors do not build up.
        sum += sample * sample - std::exchange(energy[i % window], sample * sample);
        loudest = std::max(loudest, sum);
    }
    // Divides by the whole window even for a shorter clip, so a brief click measures as quieter
    // than a sustained sound of the same height.
    return float(10 * std::log10(loudest / window));
}

Recording matched(const Wave& wave, float decibels) {
    // The gain is the gap between wanted and measured: a wave at -31 that should be at -25 needs 6
    // decibels, about double.
    const float gain = gainOf(decibels - loudness(wave.samples));
    Recording recording{.rate = sampleRate};
    recording.samples.reserve(wave.samples.size());
    for (const float sample : wave.samples)
        recording.samples.push_back(quantised(sample * gain));
    return recording;
}

Recording inRoom(const Wave& loop, float decibels) {
    constexpr float echoLevel = 0.085f;
    double energy = 0;
    for (const float sample : loop.samples)
        energy += sample * sample;
    const float gain = gainOf(decibels) / float(std::sqrt(energy / double(loop.samples.size())));

    std::array ears{Room(0), Room(46)};
    BassCut withoutBoom;
    // The room is still ringing with the end of the loop when its start comes round.
    for (const float sample : std::span(loop.samples).last(samplesIn(3))) {
        const float sent = withoutBoom(sample);
        for (Room& ear : ears)
            ear.answer(sent);
    }

    Recording recording{.rate = sampleRate, .channels = 2};
    recording.samples.reserve(2 * loop.samples.size());
    for (const float sample : loop.samples) {
        const float sent = withoutBoom(sample);
        // The dry sample keeps its bass, and only the echo goes without. The ears take turns,
        // which gives the left and right order of a two-channel recording.
        for (Room& ear : ears)
            recording.samples.push_back(quantised(gain * (sample + echoLevel * ear.answer(sent))));
    }
    return recording;
}

SoundPtr effect(std::string name, float decibels, std::function<Wave()> make) {
    // The recipe is stored in the clip's function and can run after this call has returned, so it
    // must not refer to the caller's locals.
    return std::make_shared<SoundClip>(std::move(name),
                                       [decibels, make = std::move(make)] { return matched(make(), decibels); });
}

} // namespace pantry::synth
