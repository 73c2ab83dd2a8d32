/*
 * Holds the shared colour constants and two constexpr helpers that derive shades from them.
 * `darker` and `lighter` blend a colour towards a shadow or a warm near-white by a given share, so
 * a model can name one base colour and take its shading from it. Both keep the alpha of the colour
 * they are given.
 */
#pragma once

#include "engine/core/Math.h"

/// The one set of colours that every model is painted from: warm, bright and a little chalky.
namespace pantry::palette {

// The shop's own colours
inline constexpr Color brand = rgb(0x1F9E89);
inline constexpr Color brandDark = rgb(0x146B60);
inline constexpr Color brandLight = rgb(0xA9E2D0);
inline constexpr Color accent = rgb(0xF2704F);

// Neutrals, light to dark
inline constexpr Color white = rgb(0xFFFCF5);
inline constexpr Color cream = rgb(0xFCEFD2);
inline constexpr Color sand = rgb(0xEBD3A6);
inline constexpr Color stone = rgb(0xD3C8B6);
inline constexpr Color silver = rgb(0xC9CFD6);
inline constexpr Color steel = rgb(0x929CAA);
inline constexpr Color slate = rgb(0x5F6B7E);
inline constexpr Color charcoal = rgb(0x3C4150);
inline constexpr Color ink = rgb(0x252733);

// Hues
inline constexpr Color red = rgb(0xE2483D);
inline constexpr Color wine = rgb(0x9E3448);
inline constexpr Color coral = rgb(0xF58A6E);
inline constexpr Color peach = rgb(0xFBC4A0);
inline constexpr Color orange = rgb(0xF7952F);
inline constexpr Color mustard = rgb(0xE8B23A);
inline constexpr Color yellow = rgb(0xFFD54A);
inline constexpr Color butter = rgb(0xFCE49B);
inline constexpr Color lime = rgb(0xAED653);
inline constexpr Color green = rgb(0x54B054);
inline constexpr Color forest = rgb(0x2F7F4F);
inline constexpr Color mint = rgb(0xB4E4C4);
inline constexpr Color teal = rgb(0x2FB3B0);
inline constexpr Color sky = rgb(0x9CD3F0);
inline constexpr Color blue = rgb(0x3F8BDB);
inline constexpr Color navy = rgb(0x2F4679);
inline constexpr Color lilac = rgb(0xC9B3E8);
inline constexpr Color purple = rgb(0x8459B5);
inline constexpr Color pink = rgb(0xF7A8BE);

// Materials
inline constexpr Color paleWood = rgb(0xE8C28A);
inline constexpr Color wood = rgb(0xC48E55);
inline constexpr Color darkWood = rgb(0x80553A);
inline constexpr Color cardboard = rgb(0xD6A66A);
inline constexpr Color brick = rgb(0xC9694E);
inline constexpr Color terracotta = rgb(0xDC7A4C);
inline constexpr Color gold = rgb(0xF2C14E);
inline constexpr Color rubber = rgb(0x30323C);
inline constexpr Color glass = rgb(0xA5D8EC);
inline constexpr Color lamplight = rgb(0xFFE2A0);

// Outdoors
inline constexpr Color grass = rgb(0x8CC85A);
inline constexpr Color leaf = rgb(0x62B34F);
inline constexpr Color hedge = rgb(0x489A4C);
inline constexpr Color soil = rgb(0x7A5640);
inline constexpr Color water = rgb(0x62C2E3);
inline constexpr Color asphalt = rgb(0x80838F);
inline constexpr Color paving = rgb(0xE6D8C0);

// People
inline constexpr Color skins[] = {rgb(0xFBD7B8), rgb(0xF0BE94), rgb(0xD49A6A), rgb(0xA86E48), rgb(0x7A4C33)};
// `Look` takes entry 1 here and entry 0 of `skins` as its defaults, so a change of order recolours
// each look that leaves those fields unset.
inline constexpr Color hairs[] = {rgb(0x2E2630), rgb(0x5C3A26), rgb(0x9A5A2E),
                                  rgb(0xD2622A), rgb(0xEBC46A), rgb(0xD9D9DE)};

/// Towards a cool shadow colour rather than black, which keeps shades lively.
constexpr Color darker(Color color, float amount = 0.2f) {
    // The shadow is a tenth of red and green but a fifth of blue plus 0.06, hence the cool tint.
    // At the default amount red and green drop to 0.8 + 0.2 * 0.1 = 0.82 of their value, while
    // blue becomes 0.84 of its value plus 0.012. An amount of 0 leaves the colour as it is.
    return blend(color, Color{color.r * 0.1f, color.g * 0.1f, color.b * 0.2f + 0.06f, color.a}, amount);
}

constexpr Color lighter(Color color, float amount = 0.2f) {
    // The target is the same for any input apart from alpha, so pale colours change little and
    // dark ones a lot: at the default amount a red channel of 0.5 becomes 0.6, and one of 0.9
    // becomes 0.92.
    return blend(color, Color{1, 0.99f, 0.94f, color.a}, amount);
}

} // namespace pantry::palette
