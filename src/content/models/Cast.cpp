/*
 * Holds the fixed looks of the people in the game, in three tables: those the player can choose,
 * the shoppers and the people who receive deliveries. The tables are compile-time constants, and
 * the functions at the end are the way to them from outside. They hand out references and spans
 * into the tables, so callers may keep these for as long as the program runs. Nothing here builds
 * a person; a Look is only the description that such code reads.
 */
#include "content/models/Person.h"

namespace pantry::cast {
namespace {

using namespace palette;

// These names are tied to positions in the palette's list of hair colours. Reordering that list
// would recolour people here without any error from the compiler, and the same goes for the skins,
// which the tables pick by number.
constexpr Color blackHair = hairs[0], brownHair = hairs[1], chestnutHair = hairs[2];
constexpr Color gingerHair = hairs[3], blondHair = hairs[4], greyHair = hairs[5];
// Several looks across all three tables share this blue, so a change here reaches the players,
// shoppers and recipients who wear it.
constexpr Color denim = rgb(0x4A6FA8);

// clang-format off
constexpr Look players[] = {
    {.name = "Sam", .skin = skins[1], .hair = Hair::Short, .hairColor = brownHair, .hat = Hat::Cap, .hatColor = accent,
     .topColor = cream, .trimColor = accent, .bottomColor = denim, .shoeColor = accent, .apron = brand},
    {.name = "Poppy", .female = true, .skin = skins[0], .hair = Hair::Ponytail, .hairColor = gingerHair,
     .topColor = yellow, .trimColor = white, .bottom = Bottom::Shorts, .bottomColor = navy, .shoeColor = brand,
     .apron = brand, .girth = 0.95f},
    {.name = "Chef Bruno", .skin = skins[3], .hair = Hair::Short, .hairColor = blackHair,
     .whiskers = Whiskers::Moustache, .hat = Hat::Chef, .hatColor = white, .topColor = white, .longSleeves = true,
     .bottomColor = charcoal, .shoeColor = gold, .apron = wine, .neckerchief = gold, .girth = 1.25f},
};

constexpr Look shopperLooks[] = {
    {.name = "Theo", .skin = skins[0], .hair = Hair::Quiff, .hairColor = blondHair, .top = Top::Jacket, .topColor = red,
     .longSleeves = true, .bottomColor = denim, .shoeColor = charcoal},
    {.name = "Amara", .female = true, .skin = skins[4], .hair = Hair::Curls, .hairColor = blackHair, .topColor = orange,
     .bottom = Bottom::Skirt, .bottomColor = teal, .shoeColor = yellow},
    {.name = "Walter", .skin = skins[1], .hair = Hair::Bald, .hairColor = greyHair, .whiskers = Whiskers::Moustache,
     .glasses = true, .top = Top::Jacket, .topColor = mustard, .trimColor = cream, .longSleeves = true,
     .bottomColor = darkWood, .shoeColor = charcoal, .girth = 1.25f},
    {.name = "Mei", .female = true, .skin = skins[0], .hair = Hair::Bob, .hairColor = blackHair, .top = Top::Stripes,
     .topColor = red, .longSleeves = true, .bottomColor = navy, .shoeColor = red, .girth = 0.92f},
    {.name = "Jonas", .skin = skins[1], .hairColor = chestnutHair, .whiskers = Whiskers::Beard, .hat = Hat::Beanie,
     .hatColor = blue, .top = Top::Jacket, .topColor = forest, .trimColor = butter, .longSleeves = true,
     .bottomColor = charcoal, .girth = 1.1f},
    {.name = "Edith", .female = true, .skin = skins[0], .hair = Hair::Bun, .hairColor = greyHair, .glasses = true,
     .top = Top::Jacket, .topColor = lilac, .longSleeves = true, .bottom = Bottom::Skirt, .bottomColor = purple,
     .shoeColor = wine, .girth = 1.15f},
    {.name = "Kofi", .skin = skins[4], .hairColor = blackHair, .hat = Hat::Cap, .hatColor = purple, .top = Top::Hoodie,
     .topColor = yellow, .longSleeves = true, .bottom = Bottom::Shorts, .bottomColor = slate, .shoeColor = purple},
    {.name = "Rosa", .female = true, .skin = skins[2], .hair = Hair::Long, .hairColor = brownHair, .hat = Hat::SunHat,
     .hatColor = butter, .topColor = coral, .bottom = Bottom::Skirt, .bottomColor = white, .shoeColor = coral},
    {.name = "Ravi", .skin = skins[2], .hair = Hair::Quiff, .hairColor = blackHair, .glasses = true, .topColor = sky,
     .bottomColor = sand, .girth = 0.95f},
    {.name = "Lotte", .female = true, .skin = skins[1], .hair = Hair::Bunches, .hairColor = blondHair,
     .top = Top::Hoodie, .topColor = pink, .trimColor = teal, .longSleeves = true, .bottom = Bottom::Shorts,
     .bottomColor = denim, .shoeColor = teal, .girth = 0.92f},
    {.name = "Dmitri", .skin = skins[0], .hair = Hair::Short, .hairColor = greyHair, .whiskers = Whiskers::Beard,
     .hat = Hat::FlatCap, .hatColor = slate, .top = Top::Jacket, .topColor = navy, .trimColor = white,
     .longSleeves = true, .bottomColor = sand, .shoeColor = darkWood, .girth = 1.2f},
    {.name = "Priya", .female = true, .skin = skins[3], .hair = Hair::Ponytail, .hairColor = blackHair,
     .topColor = teal, .bottomColor = denim, .shoeColor = white},
    {.name = "Olu", .skin = skins[4], .hair = Hair::Bald, .hairColor = blackHair, .glasses = true, .top = Top::Stripes,
     .topColor = lime, .trimColor = white, .bottom = Bottom::Shorts, .bottomColor = navy, .shoeColor = red},
    {.name = "Greta", .female = true, .skin = skins[1], .hair = Hair::Bob, .hairColor = gingerHair, .hat = Hat::Beanie,
     .hatColor = red, .top = Top::Hoodie, .topColor = sky, .longSleeves = true, .bottomColor = charcoal,
     .shoeColor = yellow},
    {.name = "Hiro", .skin = skins[2], .hair = Hair::Quiff, .hairColor = brownHair, .top = Top::Jacket,
     .topColor = wine, .trimColor = cream, .longSleeves = true, .bottomColor = slate, .shoeColor = white,
     .girth = 0.95f},
    {.name = "Nell", .female = true, .skin = skins[2], .hair = Hair::Bunches, .hairColor = chestnutHair,
     .glasses = true, .topColor = butter, .bottom = Bottom::Skirt, .bottomColor = forest, .shoeColor = purple,
     .girth = 1.1f},
};

// Every home offers all of these as possible customers, and each name goes along as the label of
// its entry. A new row therefore adds one more possible customer to every home, with no other
// change. The builders made there keep references to these rows, so the table must keep its static
// storage and not become a list made on each call.
constexpr Look recipientLooks[] = {
    {.name = "Mabel", .female = true, .skin = skins[3], .hair = Hair::Curls, .hairColor = greyHair, .glasses = true,
     .topColor = pink, .bottom = Bottom::Skirt, .bottomColor = wine, .shoeColor = navy, .girth = 1.2f},
    {.name = "Angus", .skin = skins[0], .hairColor = gingerHair, .whiskers = Whiskers::Beard, .hat = Hat::FlatCap,
     .hatColor = forest, .top = Top::Jacket, .topColor = wood, .trimColor = cream, .longSleeves = true,
     .bottomColor = forest, .girth = 1.2f},
    {.name = "Ines", .female = true, .skin = skins[2], .hair = Hair::Long, .hairColor = blackHair, .topColor = lime,
     .bottomColor = denim, .shoeColor = white, .neckerchief = white, .girth = 0.95f},
    {.name = "Otto", .skin = skins[1], .hair = Hair::Curls, .hairColor = chestnutHair, .top = Top::Stripes,
     .topColor = navy, .bottom = Bottom::Shorts, .bottomColor = red, .shoeColor = navy},
    {.name = "Hana", .female = true, .skin = skins[0], .hair = Hair::Bun, .hairColor = brownHair, .topColor = purple,
     .longSleeves = true, .bottomColor = charcoal, .shoeColor = mustard, .apron = butter},
};
// clang-format on

} // namespace

const Look& player(int index) {
    // Falls back to the first player for an index out of range, so a bad choice still gives a
    // usable look. player(2) is Chef Bruno, while player(3) and player(-1) both give Sam. The size
    // is cast to int so that a negative index is compared as a negative number and not as a huge
    // unsigned one.
    return players[index > 0 && index < int(std::size(players)) ? index : 0];
}

std::span<const Look> shoppers() {
    // The span takes its length from the array, so a new row is counted without a number to
    // update.
    return shopperLooks;
}

std::span<const Look> recipients() {
    return recipientLooks;
}

} // namespace pantry::cast
