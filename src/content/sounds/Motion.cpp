/*
 * Synthesises the sounds of walking, driving and cycling, and two single knocks. The loops lay
 * many short beats into one looping wave, and three of them then get a bed of noise under the
 * beats. The public functions keep their clip in a static local, so a later call hands back the
 * same pointer.
 */
#include "content/sounds/Instruments.h"
#include "content/sounds/Sounds.h"
#include "engine/core/Random.h"

namespace pantry::sounds {

using namespace synth;

namespace {

/// A loop of evenly spaced beats, each made afresh so that no two are alike.
Wave rhythm(int count, float gap, const std::function<Wave(int beat, Random&)>& makeBeat) {
    // Seeded with the beat count, so a loop comes out the same on each run although its beats
    // differ.
    Random random(count);
    // Exactly `count` gaps long, so the tail of the last beat runs on into the first: 8 beats of
    // 0.31 give 2.48 seconds.
    Wave wave = Wave::loop(float(count) * gap);
    for (int beat = 0; beat < count; ++beat)
        wave.add(makeBeat(beat, random), float(beat) * gap, random.between(0.8f, 1));
    return wave;
}

/// Steady noise, as two halves that fade into each other so that it has no seam.
void addHum(Wave& loop, float centre, float gain) {
    // The halves last 0.75 of the loop and start half a loop apart. In a loop of 2 seconds they
    // cover 0 to 1.5 and 1 to 2.5, which wraps to 0.5, so they overlap twice for 0.5 seconds, as
    // long as the fades. `loop` must be a looping wave, or the second half would lengthen it.
    const float length = loop.seconds();
    for (int half = 0; half < 2; ++half)
        loop.add(noise(0.75f * length, half + 1).bandPass(centre, 1).lowPass(3 * centre).fade(length / 4, length / 4),
                 float(half) * length / 2, gain);
}

} // namespace

SoundPtr footsteps() {
    static const SoundPtr clip = effect("footsteps", -33, [] {
        return rhythm(8, 0.31f, [](int step, Random& random) {
            const float foot = (step % 2 == 0 ? 1.0f : 1.13f) * random.between(0.95f, 1.05f);
            return thud(190 * foot, 0.07f)
                .add(puff(950 * foot, 0.05f, step), 0, 1.5f)
                .add(puff(1900, 0.07f, step + 9), 0.04f, 0.4f);
        });
    });
    return clip;
}

SoundPtr truckEngine() {
    static const SoundPtr clip = effect("truckEngine", -27, [] {
        Wave engine = rhythm(64, 1.0f / 32, [](int stroke, Random& random) {
            const float cylinder = stroke % 4 == 0 ? 1.25f : 1.0f;
            return struck(random.between(92, 100), 0.09f,
                          {{1, cylinder, 0.03f}, {2.1f, 0.6f, 0.02f}, {3.4f, 0.3f, 0.012f}})
                .add(puff(700, 0.025f, stroke), 0, 0.7f);
        });
        addHum(engine, 240, 0.7f);
        return engine;
    });
    return clip;
}

SoundPtr pedalling() {
    static const SoundPtr clip = effect("pedalling", -33, [] {
        Wave chain = rhythm(64, 1.0f / 32, [](int link, Random& random) {
            // The 64 links make four whole waves of 16, so the push meets itself at the seam. It
            // swings between 0.3 and 1.
            const float push = 0.65f + 0.35f * std::sin(float(link) * 6.2832f / 16);
            return Wave().add(puff(random.between(900, 1300), 0.03f, link), 0, push);
        });
        addHum(chain, 260, 0.5f);
        return chain;
    });
    return clip;
}

SoundPtr freewheel() {
    static const SoundPtr clip = effect("freewheel", -35, [] {
        Wave ratchet = rhythm(36, 1.0f / 18, [](int, Random& random) {
            return struck(random.between(1750, 1850), 0.03f, {{1, 1, 0.004f}, {1.6f, 0.5f, 0.003f}});
        });
        addHum(ratchet, 300, 0.2f);
        return ratchet;
    });
    return clip;
}

SoundPtr tyreKnock() {
    static const SoundPtr clip =
        effect("tyreKnock", -17, [] { return thud(165, 0.18f).add(puff(380, 0.1f), 0, 1.6f); });
    return clip;
}

SoundPtr frameKnock() {
    static const SoundPtr clip = effect("frameKnock", -27, [] {
        // Made once and laid twice, the second time 0.07 seconds later and quieter.
        const Wave rattle = struck(410, 0.2f, {{1, 1, 0.035f}, {2.3f, 0.6f, 0.03f}, {3.9f, 0.3f, 0.02f}});
        return thud(140, 0.12f).add(rattle, 0, 0.6f).add(rattle, 0.07f, 0.25f);
    });
    return clip;
}

} // namespace pantry::sounds
