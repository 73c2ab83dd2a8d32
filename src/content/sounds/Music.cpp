/*
 * Writes two pieces of music as tables of chords, grooves and melodies, and turns each into a
 * clip. The functions that return a `Piece` hold only data; `music` wraps one of them in a clip
 * whose recipe performs the piece and then sets it in a room. The public functions keep the
 * finished clip in a static local, so the handler and later callers share it.
 */
#include "content/sounds/Band.h"
#include "content/sounds/Sounds.h"

namespace pantry::sounds {

using namespace synth;

namespace {

// clang-format off

/// An easy stroll in F: the tune twice, a bridge, a guitar's turn, a lull, and the bridge again to lead back.
Piece openForBusiness() {
    // The notes of a chord are separated by spaces, with the lowest first.
    constexpr std::string_view F = "F2 A3 C4 F4 G4", Gm = "G2 Bb3 D4 F4 G4", Am = "A2 G3 C4 E4 A4";
    constexpr std::string_view Bb = "Bb2 A3 D4 F4 Bb4", Bbm = "Bb2 G3 Db4 F4 Bb4", C7 = "C3 Bb3 C4 E4 G4";
    constexpr std::string_view Csus = "C3 Bb3 D4 F4 G4", Dm = "D2 A3 C4 F4 A4", Eb = "Eb2 Bb3 D4 Eb4 G4";

    // A groove string has eight characters, one for each of the eight steps that a melody bar has.
    // A part that is not named, such as the piano here, keeps its default. The names must stay in
    // the order in which `Groove` declares them, or this does not compile.
    constexpr Groove stroll{.bass = "R..-F..-", .guitar = "--X---X-", .drums = "K---K---", .shaker = "x-Xxx-Xx"};
    constexpr Groove bustle{.bass = "R..RF.L.", .piano = "X..X..--", .guitar = "--X---X-", .drums = "K-B-K-B-", .shaker = "xxXxxxXx"};
    constexpr Groove glide{.bass = "R..F..L.", .piano = "X.......", .guitar = "-234-432", .drums = "K-W--KW-", .shaker = "x-X-x-X-"};
    constexpr Groove bounce{.bass = "R.F.O.L.", .piano = "X.-X.-X-", .drums = "K-B-K-BW", .shaker = "xxXxxxXx"};
    constexpr Groove lull{.bass = "R.....F.", .piano = "X.......", .guitar = "1-2-3-2-", .shaker = "--x---x-"};

    // A verse pairs eight chords with eight bars of melody, so a chord and its bar must change
    // together: the Bbm of the second verse falls on the bar that goes down to Db5. The two
    // strings of a verse are joined by the compiler, so the first must end in a bar line or its
    // last bar would run into the next. The final C7 pulls back to the F with which the loop
    // begins.
    return {.beatsPerMinute = 100, .swing = 0.2f, .verses = {
        {{F, Am, Bb, C7, F, Dm, Gm, C7}, stroll, marimba,
         "A4 . C5 . F5 . E5 C5 | E5 . . C5 A4 . - -   | Bb4 . D5 . F5 . G5 F5 | E5 . . D5 C5 . - - |"
         "A4 . C5 . F5 . G5 A5 | A5 . F5 D5 . . C5 D5 | F5 . D5 Bb4 . A4 G4 . | C5 . . . - - - -"},
        {{F, Am, Bb, Bbm, Am, Dm, Csus, F}, bustle, marimba,
         "A4 . C5 . F5 . E5 C5 | E5 . . G5 E5 . C5 .  | D5 . F5 . A5 . G5 F5  | G5 . . F5 Db5 . - - |"
         "C5 . E5 G5 . E5 C5 . | D5 . F5 A5 . F5 D5 . | G5 . F5 . D5 . C5 .   | F5 . . . - - - -"},
        {{Bb, C7, Am, Dm, Gm, Am, Bb, C7}, glide, flute,
         "- - D5 F5 A5 . . .    | G5 . . E5 C5 . . -  | - - C5 E5 G5 . . . | F5 . . E5 D5 . . - |"
         "- - Bb4 D5 F5 . D5 .  | E5 . . C5 A4 . C5 . | D5 . . F5 . . A5 . | G5 . . . . . - -"},
        {{F, Dm, Gm, C7, Am, Dm, Csus, F}, bounce, guitar,
         "- C5 D5 C5 A4 . F4 G4 | A4 . - D5 . C5 A4 .  | - Bb4 C5 D5 F5 . D5 Bb4 | C5 . G4 . - - - - |"
         "- E5 G5 E5 C5 . A4 C5 | D5 . - F5 . D5 A4 .  | Bb4 . D5 . C5 Bb4 G4 .  | A4 . F4 . - - - -"},
        {{Dm, Am, Bb, F, Gm, Dm, Eb, Csus}, lull, musicBox,
         "A5 . . . F5 . . .  | E5 . . . - - - - | F5 . . . D5 . . . | C5 . . . - - - - |"
         "Bb4 . D5 . G5 . . . | F5 . . . - - A5 . | G5 . . . Bb5 . . . | G5 . . . - - - -"},
        {{Bb, C7, Am, Dm, Gm, Bbm, Csus, C7}, bustle, flute,
         "- - D5 F5 A5 . Bb5 A5 | G5 . . E5 C5 . . -   | - - C5 E5 G5 . A5 G5 | F5 . . E5 D5 . . - |"
         "- - Bb4 D5 G5 . F5 .  | F5 . . Db5 Bb4 . . - | D5 . . C5 . . Bb4 .  | G4 . . . - - - -"},
    }};
}

/// Early morning in G, before the shutters go up.
Piece firstLight() {
    constexpr std::string_view G = "G2 G3 B3 D4 A4", Am = "A2 A3 C4 E4 G4", Bm = "B2 A3 B3 D4 F#4", C = "C3 G3 C4 E4 B4";
    constexpr std::string_view D = "D2 A3 D4 F#4 A4", Dsus = "D2 A3 C4 E4 G4", Em = "E2 G3 B3 D4 G4";

    // The grooves fill up from verse to verse: bass and guitar alone, then all five parts
    // sparsely, then the same five more busily.
    constexpr Groove dawn{.bass = "R.....F.", .guitar = "12342432"};
    constexpr Groove stirring{.bass = "R..RF...", .piano = "X.......", .guitar = "1-34-43-", .drums = "K-----W-", .shaker = "--x---x-"};
    constexpr Groove awake{.bass = "R..RF.L.", .piano = "X..X....", .guitar = "12342432", .drums = "K-B-K-B-", .shaker = "x-Xxx-Xx"};

    // The layout is as above, with three verses of eight bars. The swing is a fifth of the shop
    // music's, so the steps are almost even.
    return {.beatsPerMinute = 86, .swing = 0.04f, .verses = {
        {{G, Bm, C, G, Em, Am, Dsus, D}, dawn, musicBox,
         "B4 . . D5 G5 . . . | F#5 . . D5 B4 . . . | C5 . E5 . G5 . E5 . | D5 . . . - - - - |"
         "B4 . . E5 G5 . . . | A5 . G5 . E5 . C5 . | E5 . . . D5 . C5 .  | A4 . . . - - - -"},
        {{Em, C, G, D, Em, C, Am, D}, stirring, flute,
         "G5 . . . F#5 . E5 . | E5 . . . . . - - | D5 . . . B4 . D5 . | A4 . . . . . - - |"
         "G5 . . . A5 . B5 .  | G5 . . . E5 . . - | C5 . E5 . A5 . G5 . | F#5 . . . . . - -"},
        {{G, Bm, C, Em, Am, Bm, C, Dsus}, awake, softPiano,
         "B4 . . D5 G5 . A5 B5 | A5 . . F#5 D5 . . . | E5 . G5 . B5 . A5 G5 | G5 . . E5 B4 . . . |"
         "C5 . . E5 A5 . G5 .  | F#5 . . D5 B4 . D5 . | E5 . . . G5 . E5 .  | D5 . . . - - - -"},
    }};
}

// clang-format on

SoundPtr music(std::string name, Piece (*piece)(), float decibels) {
    // The lambda copies the function pointer and the level, not the piece, so even the tables are
    // not built until the clip runs its recipe.
    return std::make_shared<SoundClip>(std::move(name), [=] { return inRoom(perform(piece()), decibels); });
}

} // namespace

SoundPtr shopMusic() {
    // As loud as it can be without its peaks being flattened, because it is played very low.
    static const SoundPtr clip = music("shopMusic", openForBusiness, -14);
    return clip;
}

SoundPtr menuMusic() {
    // Far lower than the shop's level because the menu plays at volume 1. A factor of 0.15 takes
    // off about 16.5 decibels, which brings the shop's -14 to about -30, close to this.
    static const SoundPtr clip = music("menuMusic", firstLight, -28);
    return clip;
}

} // namespace pantry::sounds
