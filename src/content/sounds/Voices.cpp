/*
 * Synthesises short exclamations without recordings. A syllable starts as a buzz of harmonics
 * mixed with noise, which then passes through three resonators that glide from one vowel to
 * another. `Phrase` strings syllables together and holds one clip for each voice. The public
 * functions keep their phrases in static locals, which are set up for both voices on the first
 * call, and pick the clip asked for.
 */
#include "content/sounds/Sounds.h"
#include "content/sounds/Wave.h"
#include "engine/core/Math.h"

#include <utility>

namespace pantry::sounds {

using namespace synth;

namespace {

constexpr float voiceLevel = -21;

/// The three resonances of a man's mouth that make a vowel, and how far it is open.
struct Mouth {
    Vec3 resonances;
    float open = 1;
};

// Resonances are in hertz, lowest first. With its mouth almost shut, `mm` lets only a tenth of the
// upper two through.
constexpr Mouth ah{{730, 1150, 2500}}, eh{{540, 1800, 2500}}, ee{{300, 2200, 2900}}, uh{{600, 1150, 2400}};
constexpr Mouth oh{{480, 850, 2450}}, oo{{330, 800, 2300}}, mm{{260, 1100, 2300}, 0.1f};

struct Syllable {
    Mouth from, to;
    float seconds;
    Vec3 tune;           ///< Semitones above the speaker's pitch at its start, middle and end.
    float breath = 0;    ///< Seconds of "h" before it.
    float pause = 0.03f; ///< After it.
    // Depth of a throb at a third of the pitch: 0.6 swings the level between 0.4 and 1.6.
    float growl = 0;
};

struct Speaker {
    float pitch;
    float brightness; ///< A smaller mouth resonates higher.
};

// The brightness multiplies the resonances, so the 730 hertz of `ah` becomes about 745 for the man
// and 876 for the woman.
Speaker speakerOf(Voice voice) {
    return voice == Voice::Male ? Speaker{132, 1.02f} : Speaker{245, 1.2f};
}

float pitchAt(const Syllable& syllable, float share) {
    const Vec3 tune = syllable.tune;
    // Makes the curve pass through the middle value. For a tune of 2, 6, 9 the bulge is 2;
    // halfway, the straight line gives 5.5 and the bulge adds 2 / 4, which makes 6.
    const float bulge = 4 * tune.y - 2 * (tune.x + tune.z);
    return std::exp2((blend(tune.x, tune.z, share) + bulge * share * (1 - share)) / 12);
}

/// The buzz of the vocal cords: every harmonic that the mouth can shape.
Wave buzz(const Syllable& syllable, const Speaker& speaker) {
    Wave wave(syllable.seconds);
    // Gives 24 harmonics for the man and 13 for the woman, counted from the resting pitch. Even at
    // 15 semitones up, the highest tune here, the top one stays near 7600 hertz, well below half
    // the sample rate.
    const int harmonics = int(3200 / speaker.pitch);
    float phase = 0;
    for (std::size_t i = 0; i < wave.samples.size(); ++i) {
        const float share = float(i) / float(wave.samples.size());
        const float quaver = 1 + 0.012f * std::sin(share * syllable.seconds * 2 * pi * 6.5f);
        // Summed step by step, so that a change of pitch bends the wave and does not make it jump.
        // It is not wrapped at a full turn, because the growl below uses a third of it and would
        // jump there.
        phase += 2 * pi * speaker.pitch * pitchAt(syllable, share) * quaver / sampleRate;
        // Each harmonic follows from the two below it.
        const float twiceCosine = 2 * std::cos(phase);
        float lower = 0, harmonic = std::sin(phase), sum = 0;
        for (int n = 1; n <= harmonics; ++n) {
            sum += harmonic / float(n);
            // The new harmonic is worked out from both old values before the exchange moves the
            // old one down. It starts from sin(0) = 0 and sin(phase).
            lower = std::exchange(harmonic, twiceCosine * harmonic - lower);
        }
        wave.samples[i] = sum * (1 + syllable.growl * std::sin(phase / 3)) * (1 - 0.35f * share);
    }
    // `fade` returns a reference, so without the move the samples would be copied.
    return std::move(wave.fade(0.025f, std::min(0.09f, syllable.seconds / 2)));
}

Wave utter(const Syllable& syllable, const Speaker& speaker) {
    // The noise covers the breath and the voiced part. With a breath it lasts longer and is mixed
    // in at 0.9; without one it is a faint puff at 0.1. The buzz is laid in only after the breath.
    Wave wave = noise(syllable.breath + syllable.seconds).pluck(0.025f, 0.02f + syllable.breath);
    wave = Wave().add(wave, 0, syllable.breath > 0 ? 0.9f : 0.1f).add(buzz(syllable, speaker), syllable.breath);

    std::array<Resonator, 3> mouth;
    for (std::size_t i = 0; i < wave.samples.size(); ++i) {
        // Runs from 0 to 1 over the voiced part and is negative during the breath. The factors
        // below bring the mouth to its second shape early: the resonances at about 0.77 and the
        // opening at about 0.63.
        const float share = (float(i) / sampleRate - syllable.breath) / syllable.seconds;
        const Vec3 centres = blend(syllable.from.resonances, syllable.to.resonances, 1.3f * share) * speaker.brightness;
        const float open = blend(syllable.from.open, syllable.to.open, 1.6f * share);
        // The sharpness rises through 4, 7 and 10. Retuning on each sample leaves the filters'
        // memory alone, so the vowel glides without clicks.
        for (int n = 0; n < 3; ++n)
            mouth[n].tune(centres[n], 4 + 3 * float(n));
        const float air = wave.samples[i];
        wave.samples[i] =
            mouth[0].band(air) + open * (0.6f * mouth[2].band(air) - mouth[1].band(air)) + 0.08f * mouth[0].low();
    }
    return std::move(wave.fade(0.005f, 0.01f));
}

/// The same words from a man and from a woman.
class Phrase {
public:
    // The recipes copy the syllables, because the list passed in may be gone by the time a clip is
    // made.
    Phrase(const std::string& name, const std::vector<Syllable>& syllables, float level = voiceLevel)
        : male(effect("male " + name, level, [syllables] { return say(syllables, Voice::Male); })),
          female(effect("female " + name, level, [syllables] { return say(syllables, Voice::Female); })) {}

    SoundPtr in(Voice voice) const { return voice == Voice::Male ? male : female; }

private:
    static Wave say(const std::vector<Syllable>& syllables, Voice voice) {
        Wave wave;
        float time = 0;
        for (const Syllable& syllable : syllables) {
            wave.add(utter(syllable, speakerOf(voice)), time);
            // The next syllable starts after everything laid so far and the pause. For "aha" the
            // second starts at 0.11 + 0.03 = 0.14 seconds and ends at 0.48. The pause after the
            // last one adds no silence.
            time = wave.seconds() + syllable.pause;
        }
        return wave;
    }

    SoundPtr male, female;
};

} // namespace

std::vector<SoundPtr> happy(Voice voice) {
    static const Phrase mmHmm("mm-hmm", {{mm, mm, 0.14f, {1, 1, 0}}, {mm, mm, 0.26f, {4, 8, 9}, 0.04f}});
    // No pause between the two, and the second starts from the vowel on which the first ends, so
    // they are heard as one word.
    static const Phrase yay("yay", {{ee, eh, 0.14f, {2, 6, 9}, 0, 0}, {eh, ee, 0.3f, {9, 9, 5}}});
    static const Phrase aha("aha", {{ah, ah, 0.11f, {2, 3, 2}}, {ah, ah, 0.28f, {9, 10, 5}, 0.06f}});
    return {mmHmm.in(voice), yay.in(voice), aha.in(voice)};
}

std::vector<SoundPtr> angry(Voice voice) {
    static const Phrase hmph(
        "hmph", {{.from = uh, .to = mm, .seconds = 0.24f, .tune = {3, 0, -6}, .breath = 0.07f, .growl = 0.3f}});
    static const Phrase uhUh(
        "uh-uh", {{.from = uh, .to = uh, .seconds = 0.13f, .tune = {1, 1, 0}, .pause = 0.08f, .growl = 0.2f},
                  {.from = uh, .to = uh, .seconds = 0.22f, .tune = {-2, -4, -6}, .growl = 0.35f}});
    static const Phrase ugh("ugh", {{.from = ah, .to = oh, .seconds = 0.5f, .tune = {0, -2, -8}, .growl = 0.6f}});
    return {hmph.in(voice), uhUh.in(voice), ugh.in(voice)};
}

SoundPtr extraHappy(Voice voice) {
    static const Phrase wooHoo("woo-hoo", {{oo, oh, 0.2f, {3, 8, 9}}, {oo, oo, 0.5f, {13, 15, 8}, 0.06f}},
                               voiceLevel + 1);
    return wooHoo.in(voice);
}

SoundPtr waiting(Voice voice) {
    static const Phrase ahem(
        "ahem",
        {{.from = uh, .to = uh, .seconds = 0.09f, .tune = {-1, -1, -2}, .pause = 0.05f, .growl = 0.5f},
         {.from = eh, .to = mm, .seconds = 0.26f, .tune = {3, 2, -2}, .breath = 0.07f, .growl = 0.2f}},
        voiceLevel - 2);
    return ahem.in(voice);
}

} // namespace pantry::sounds
