#pragma once

#include "content/sounds/Instruments.h"

#include <string_view>

/// A small band that plays from a lead sheet. Every bar has eight steps, and blanks and bar lines are for the eye.
namespace pantry::synth {

/// What the band plays under a tune, one character a step: '.' holds the note before it and '-' rests.
struct Groove {
    /// 'R' root, 'F' fifth, 'O' octave, 'L' the fifth of the next chord, to lead into it.
    std::string_view bass;
    /// 'X' the whole chord, '1' to '4' one of its notes.
    std::string_view piano, guitar;
    /// 'K' kick, 'B' brush, 'W' wood block.
    std::string_view drums;
    /// 'X' a firm shake, 'x' a light one.
    std::string_view shaker;
};

struct Verse {
    /// One to a bar, each the bass note and then four notes above it.
    std::vector<std::string_view> chords;
    Groove groove;
    Instrument lead;
    /// A note, '.' or '-' for every step.
    std::string_view tune;
};

struct Piece {
    float beatsPerMinute;
    /// How late every second step comes, as a share of a step.
    float swing;
    std::vector<Verse> verses;
};

/// Plays the piece once through, as a loop.
Wave perform(const Piece& piece);

} // namespace pantry::synth
