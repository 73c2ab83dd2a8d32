/*
 * Turns a lead sheet into one looping wave. perform first reads the chords of all verses into one
 * list with an entry for each bar, which fixes the length of the loop and lets a bar look ahead to
 * the next root. A Band then lays the tune of each verse over its bars, and mixes every note into
 * the same wave through play, which adds small human errors. Steps are counted from the start of
 * the piece, so each part is told where its first step falls.
 */
#include "content/sounds/Band.h"

#include "engine/core/Random.h"

namespace pantry::synth {
namespace {

constexpr int stepsPerBar = 8;

// The balance of the band.
constexpr float leadLevel = 0.62f, bassLevel = 0.46f, pianoLevel = 0.15f, guitarLevel = 0.18f;
constexpr float kickLevel = 0.36f, brushLevel = 0.3f, blockLevel = 0.13f, shakerLevel = 0.2f;

// The words are views into the text, which must outlive them. Runs of blanks and bar lines count
// as one gap, so "F4 . | C5" gives three words.
std::vector<std::string_view> wordsOf(std::string_view text) {
    std::vector<std::string_view> words;
    for (std::size_t start = 0; (start = text.find_first_not_of(" |", start)) != std::string_view::npos;) {
        words.push_back(text.substr(start, text.find_first_of(" |", start) - start));
        start += words.back().size();
    }
    return words;
}

std::vector<float> chordOf(std::string_view names) {
    std::vector<float> notes;
    for (const std::string_view name : wordsOf(names))
        notes.push_back(note(name));
    return notes;
}

class Band {
public:
    // A step is half a beat: at 120 beats a minute it lasts 0.25 seconds, and a bar of eight lasts
    // 2. The wave is made at full length here, before a note is played.
    Band(const Piece& piece, int bars)
        : stepSeconds(30 / piece.beatsPerMinute),
          swing(piece.swing),
          wave(Wave::loop(float(bars * stepsPerBar) * stepSeconds)) {}

    void playTune(const Verse& verse, int firstStep) {
        const std::vector words = wordsOf(verse.tune);
        // Two chords need exactly 16 words. Without this check a missing word would shift the rest
        // of the tune against the chords.
        if (words.size() != verse.chords.size() * stepsPerBar)
            throw std::invalid_argument("a tune does not fill its bars");
        for (int step = 0; step < int(words.size()); ++step) {
            if (words[step] == "." || words[step] == "-")
                continue;
            // Each '.' lengthens the note, and a rest, a new note or the end of the verse stops
            // it. A hold does not reach into the next verse.
            int end = step + 1;
            while (end < int(words.size()) && words[end] == ".")
                ++end;
            // The length is taken from steps within the verse, yet swing still fits, because a
            // verse starts on a multiple of eight and odd steps stay odd.
            play(verse.lead(note(words[step]), timeOf(end) - timeOf(step)), firstStep + step, leadLevel);
        }
    }

    void playBar(const Groove& groove, const std::vector<float>& chord, float nextRoot, int firstStep) {
        follow(groove.bass, firstStep, [&](char mark, int step, float held) {
            const float root = chord[0];
            // A fifth is 1.4983 times the root, and 0.7492 is the same note an octave down. A next
            // root of 110 Hz gives about 82 and one of 80 gives about 120, which keeps the line
            // low.
            const float fifthOfNext = nextRoot * (nextRoot > 100 ? 0.7492f : 1.4983f);
            const float pitch = mark == 'R'   ? root
                                : mark == 'F' ? 1.4983f * root
                                : mark == 'O' ? 2 * root
                                              : fifthOfNext;
            play(uprightBass(pitch, held), step, bassLevel);
        });
        accompany(groove.piano, softPiano, pianoLevel, chord, firstStep);
        accompany(groove.guitar, guitar, guitarLevel, chord, firstStep);
        follow(groove.drums, firstStep, [&](char mark, int step, float) {
            if (mark == 'K')
                play(thud(68, 0.16f), step, kickLevel);
            else if (mark == 'B')
                play(puff(2400, 0.16f, step), step, brushLevel);
            else
                play(woodKnock(1050), step, blockLevel);
        });
        follow(groove.shaker, firstStep, [&](char mark, int step, float) {
            play(puff(6500, 0.08f, step), step, mark == 'X' ? shakerLevel : shakerLevel / 2);
        });
    }

    // Moves the wave out, so this must be the last call on the band.
    Wave finish() { return std::move(wave); }

private:
    // Only odd steps are late. With a swing of 0.2, step 3 falls at 3.2 steps, so a note from step
    // 2 to 3 lasts 1.2 steps and one from 3 to 4 lasts 0.8.
    float timeOf(int step) const { return (float(step) + (step % 2 == 1 ? swing : 0)) * stepSeconds; }

    /// Nobody plays twice alike, or dead on the beat.
    void play(const Wave& sound, int step, float level, float late = 0) {
        const float time = timeOf(step) + late + hands.between(0, 0.008f);
        wave.add(sound, time, level * hands.between(0.82f, 1));
    }

    /// Calls `strike(mark, step, seconds held)` for each note of a pattern.
    template <class Strike>
    void follow(std::string_view pattern, int firstStep, Strike strike) {
        for (int step = 0; step < int(pattern.size()); ++step) {
            if (pattern[step] == '.' || pattern[step] == '-')
                continue;
            // Finds the first character that is not a hold. If there is none the search gives
            // npos, which min brings down to the end of the pattern: "R..-" holds for three steps,
            // and so does "R..".
            const int end = int(std::min(pattern.find_first_not_of('.', step + 1), pattern.size()));
            strike(pattern[step], firstStep + step, timeOf(end) - timeOf(step));
        }
    }

    void accompany(std::string_view pattern, Instrument instrument, float level, const std::vector<float>& chord,
                   int firstStep) {
        constexpr float strumSeconds = 0.011f;
        follow(pattern, firstStep, [&](char mark, int step, float held) {
            // '1' is chord[1], the first note above the bass, and at() throws if the chord has no
            // such note. A single note rings one step longer and is played louder, to stand up
            // beside full chords.
            if (mark != 'X')
                return play(instrument(chord.at(mark - '0'), held + stepSeconds), step, 1.7f * level);
            // Starts at 1 to leave the root to the bass. The strings follow 11 milliseconds apart,
            // so four notes start at 0, 11, 22 and 33.
            for (std::size_t string = 1; string < chord.size(); ++string)
                play(instrument(chord[string], 0.85f * held), step, level, float(string - 1) * strumSeconds);
        });
    }

    // Must stay declared above wave, whose initialiser reads it: members are initialised in order
    // of declaration.
    float stepSeconds;
    float swing;
    Wave wave;
    // The fixed seed makes the errors the same in every performance, so a piece always comes out
    // alike.
    Random hands{7};
};

} // namespace

Wave perform(const Piece& piece) {
    std::vector<std::vector<float>> chords;
    for (const Verse& verse : piece.verses)
        for (const std::string_view names : verse.chords)
            chords.push_back(chordOf(names));

    const int bars = int(chords.size());
    Band band(piece, bars);
    int bar = 0;
    for (const Verse& verse : piece.verses) {
        band.playTune(verse, bar * stepsPerBar);
        // The end is worked out once, while bar still marks the start of the verse. The remainder
        // wraps the last bar to the first chord, so the bass leads back into the start of the
        // loop.
        for (const int end = bar + int(verse.chords.size()); bar < end; ++bar)
            band.playBar(verse.groove, chords[bar], chords[(bar + 1) % bars][0], bar * stepsPerBar);
    }
    return band.finish();
}

} // namespace pantry::synth
