/*
 * Holds the recipes for the game's short sounds, each mixed from struck tones, glides and filtered
 * noise. Every public function keeps its clip in a static, made on the first call and shared by
 * later ones. It passes effect a name, a loudness and a function that builds the wave, so levels
 * inside a recipe only balance its parts against each other. In a chain, a filter or fade works on
 * what has been mixed so far, and not on what is added after it.
 */
#include "content/sounds/Instruments.h"
#include "content/sounds/Sounds.h"

namespace pantry::sounds {

using namespace synth;

namespace {

// Levels in decibels: what is heard all the time is quieter than what is news.
constexpr float touchLevel = -25;
constexpr float handlingLevel = -22;
constexpr float newsLevel = -19;

// Note n starts at n times gap, whatever held is, so notes overlap when held is longer. A very
// small gap turns the run into a rolled chord.
Wave arpeggio(Instrument instrument, std::initializer_list<const char*> notes, float gap, float held) {
    Wave wave;
    float time = 0;
    for (const char* name : notes) {
        wave.add(instrument(note(name), held), time);
        time += gap;
    }
    return wave;
}

// Takes the same arguments as an Instrument, so that arpeggio can play it. Both partials die away
// in proportion to the length, the octave twice as fast.
Wave blip(float frequency, float seconds) {
    return struck(frequency, seconds, {{1, 1, seconds / 4}, {2, 0.15f, seconds / 8}});
}

Wave beep(float frequency, float seconds) {
    // The octave at 0.08 gives a plain tone a slight edge. The short fades keep it from clicking
    // where it starts and stops.
    return glide(frequency, frequency, seconds)
        .add(glide(2 * frequency, 2 * frequency, seconds), 0, 0.08f)
        .fade(0.006f, 0.03f);
}

Wave clink(float frequency) {
    // The overtones are not whole multiples of the pitch, which makes it ring like metal and not
    // like a string.
    return struck(frequency, 0.3f, {{1, 1, 0.06f}, {1.47f, 0.5f, 0.045f}, {2.09f, 0.25f, 0.025f}});
}

} // namespace

SoundPtr button() {
    static const SoundPtr clip =
        effect("button", touchLevel, [] { return glide(480, 980, 0.09f).pluck(0.004f, 0.028f); });
    return clip;
}

SoundPtr select() {
    static const SoundPtr clip =
        effect("select", touchLevel, [] { return arpeggio(blip, {"F5", "C6"}, 0.065f, 0.2f); });
    return clip;
}

SoundPtr back() {
    static const SoundPtr clip = effect("back", touchLevel, [] { return arpeggio(blip, {"C5", "F4"}, 0.07f, 0.18f); });
    return clip;
}

SoundPtr click() {
    // At -29 this is the quietest of the effects.
    static const SoundPtr clip = effect("click", touchLevel - 4, [] { return woodKnock(1500); });
    return clip;
}

SoundPtr levelUp() {
    static const SoundPtr clip = effect("levelUp", newsLevel + 2, [] {
        // The marimba run starts its last note at 0.36 seconds. A short chord answers at 0.5, the
        // long one lands at 0.75, and the music box glitters over it from 0.85. At -17 this is the
        // loudest effect.
        return arpeggio(marimba, {"F4", "A4", "C5", "F5", "A5"}, 0.09f, 0.1f)
            .add(arpeggio(softPiano, {"Bb3", "F4", "D5", "Bb5"}, 0.008f, 0.12f), 0.5f, 0.6f)
            .add(arpeggio(softPiano, {"F3", "C4", "A4", "F5", "C6"}, 0.008f, 1.3f), 0.75f, 0.6f)
            .add(arpeggio(musicBox, {"F6", "A6", "C7", "A6", "F7"}, 0.085f, 0.2f), 0.85f, 0.3f);
    });
    return clip;
}

SoundPtr phoneRing() {
    static const SoundPtr clip = effect("phoneRing", handlingLevel, [] {
        // Eight notes 0.055 apart put the last at 0.385 seconds, so the second trill at 0.62
        // stands clear of the first. The rest of the 2.6 seconds is the pause before the phone
        // rings again.
        const Wave trill = arpeggio(blip, {"A5", "C6", "A5", "C6", "A5", "C6", "A5", "F6"}, 0.055f, 0.22f);
        return Wave::loop(2.6f).add(trill).add(trill, 0.62f);
    });
    return clip;
}

SoundPtr productScan() {
    static const SoundPtr clip = effect("productScan", touchLevel, [] { return beep(note("A6"), 0.12f); });
    return clip;
}

SoundPtr productSale() {
    static const SoundPtr clip = effect("productSale", newsLevel, [] {
        const Wave drawer = woodKnock(420).add(noise(0.14f).bandPass(1100, 2, 2200).fade(0.02f, 0.06f), 0.01f, 0.9f);
        // The bells go on a copy, because add changes the wave it is called on and drawer is
        // const.
        return Wave(drawer).add(bell(note("C7"), 1), 0.13f, 0.4f).add(bell(note("F7"), 1.1f), 0.2f, 0.3f);
    });
    return clip;
}

SoundPtr productPlace() {
    static const SoundPtr clip =
        effect("productPlace", touchLevel, [] { return woodKnock(540).add(thud(230, 0.09f), 0, 0.7f); });
    return clip;
}

SoundPtr boxOpen() {
    static const SoundPtr clip = effect("boxOpen", handlingLevel - 2, [] {
        Wave tape;
        // Puffs of 0.022 seconds start every 0.009, so they overlap into one rip, which rises from
        // 1100 to 2360 Hz. Each has its own seed, to keep the grain from repeating.
        for (int tooth = 0; tooth < 22; ++tooth)
            tape.add(puff(1100 + 60 * float(tooth), 0.022f, tooth), 0.009f * float(tooth));
        // The tape ends at about 0.21 seconds and is faded before the two flaps come in at 0.22
        // and 0.33, so they keep their full attack.
        return tape.fade(0.03f, 0.04f)
            .add(puff(520, 0.13f).add(thud(190, 0.08f), 0.01f, 0.3f), 0.22f, 1.4f)
            .add(puff(640, 0.13f, 2).add(thud(220, 0.08f), 0.01f, 0.3f), 0.33f, 1.2f);
    });
    return clip;
}

SoundPtr boxDrop() {
    static const SoundPtr clip = effect("boxDrop", handlingLevel, [] {
        const Wave bump = thud(125, 0.2f).add(puff(430, 0.12f), 0, 2.4f).add(woodKnock(260), 0, 0.6f);
        // The same bump again at 0.28 of its strength, 0.13 seconds later, is the box's small
        // bounce.
        return Wave(bump).add(bump, 0.13f, 0.28f);
    });
    return clip;
}

SoundPtr cardButton() {
    static const SoundPtr clip =
        effect("cardButton", touchLevel - 1, [] { return beep(note("D6"), 0.06f).add(woodKnock(900), 0, 0.6f); });
    return clip;
}

SoundPtr cash() {
    static const SoundPtr clip = effect("cash", touchLevel - 2, [] {
        // Filters and fade shape the rustle alone. The puff at 0.1 seconds joins afterwards and
        // keeps its brightness, like the snap at the end of a note being pulled.
        return noise(0.11f)
            .bandPass(1500, 1.6f, 3800)
            .lowPass(6000)
            .fade(0.05f, 0.04f)
            .add(puff(2600, 0.07f, 3), 0.1f, 2.2f);
    });
    return clip;
}

SoundPtr coin() {
    static const SoundPtr clip = effect("coin", touchLevel - 1, [] {
        // Three clinks at different pitches, each weaker than the last, come 0.06 and then 0.045
        // seconds apart, like a coin that settles.
        return clink(2650).add(clink(3150), 0.06f, 0.7f).add(clink(2900), 0.105f, 0.35f);
    });
    return clip;
}

SoundPtr doorChime() {
    static const SoundPtr clip =
        effect("doorChime", handlingLevel, [] { return arpeggio(bell, {"A5", "F5"}, 0.3f, 1.4f); });
    return clip;
}

SoundPtr counterBell() {
    static const SoundPtr clip =
        effect("counterBell", handlingLevel, [] { return arpeggio(bell, {"G6", "G6"}, 0.15f, 0.9f); });
    return clip;
}

SoundPtr signFlip() {
    static const SoundPtr clip = effect("signFlip", handlingLevel, [] {
        // The swish swells for 0.09 seconds and is dying away when the first knock falls at 0.14.
        // The second, lower and at half strength, is the sign swinging back.
        return noise(0.16f)
            .bandPass(500, 1.5f, 1600)
            .fade(0.09f, 0.05f)
            .add(woodKnock(720), 0.14f)
            .add(woodKnock(640), 0.24f, 0.5f);
    });
    return clip;
}

} // namespace pantry::sounds
