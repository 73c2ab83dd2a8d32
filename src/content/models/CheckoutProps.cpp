/*
 * Builds the small things that change hands at the checkout: bags, basket, card, notes and coins.
 * The public functions each fill a fresh ModelBuilder and build it, sharing helpers for the open
 * box, the paper bag and the note. Notes and coins are chosen by an index from 0 to 4, which picks
 * both the colour and the printed value. Most parts are made round the origin first, because
 * mirroring and ringing work about the model's axes, and are moved to where they are held
 * afterwards.
 */
#include "content/models/Checkout.h"

#include "content/models/ModelBuilder.h"

namespace pantry::models {
namespace {

using namespace palette;

// Read with the same index as noteColor and coinColor. This lookup is unchecked, but the makers
// ask for the colour first, which throws for an index outside 0 to 4.
constexpr const char* faceValues[] = {"1", "5", "10", "15", "20"};

/// Four thin walls and a floor, standing on the origin.
Shape addOpenBox(ModelBuilder& m, Vec3 size, Color color) {
    // One wall of each pair is built and mirrored, which needs the box to be still centred on x
    // and z. The group is returned whole, so that a caller can taper or move it.
    return m.group([&] {
        m.box({size.x, 0.01f, size.z}, darker(color, 0.4f)).on(0, 0, 0);
        m.box({size.x, size.y, 0.008f}, color).on(0, 0, size.z / 2).mirroredZ().shaded();
        m.box({0.008f, size.y, size.z}, darker(color, 0.08f)).on(size.x / 2, 0, 0).mirroredX().shaded();
    });
}

void addPaperBag(ModelBuilder& m) {
    addOpenBox(m, {0.26f, 0.26f, 0.17f}, cardboard);
    // The emblem and handle are made on the -z side, 2 mm or more off the wall's face at -0.089,
    // then mirrored to the other side.
    m.group([&] {
         m.disc(0.075f, brand, 14).at(0, 0.13f, -0.091f);
         m.disc(0.04f, accent, 10).at(0, 0.12f, -0.092f);
         m.disc(1, lime, 6).scaled(0.022f, 0.011f, 1).turned(0, 0, 40).at(0.014f, 0.17f, -0.093f);
         m.tube(
             smoothPath(
                 {{-0.06f, 0.25f, -0.085f}, {-0.04f, 0.33f, -0.04f}, {0.04f, 0.33f, -0.04f}, {0.06f, 0.25f, -0.085f}},
                 2),
             0.006f, cream, 4);
     }).mirroredZ();
}

/// Upright, seen from both sides.
Shape addNote(ModelBuilder& m, int index) {
    const Color color = noteColor(index);
    return m.group([&] {
        m.panel({0.24f, 0.12f}, lighter(color, 0.6f)).twoSided();
        // The print stands in layers 0.4 mm apart. Ringing makes the second copy by half a turn
        // rather than by mirroring, so the number reads the right way round from behind too.
        m.group([&] {
             m.panel({0.22f, 0.1f}, color).at(0, 0, -0.0004f);
             m.disc(0.042f, lighter(color, 0.75f), 10).at(0, 0, -0.0008f);
             m.text(faceValues[index], 0.04f, darker(color, 0.5f)).at(0, 0, -0.0012f);
         }).ringed(2);
    });
}

} // namespace

MeshPtr paperBag() {
    ModelBuilder m;
    addPaperBag(m);
    return m.build();
}

MeshPtr fullBag() {
    ModelBuilder m;
    addPaperBag(m);
    m.capsule(0.035f, 0.36f, mustard, 6).turned(0, 0, 14).at(-0.09f, 0.22f, 0);
    m.sphere(0.065f, leaf, 6).roughened(0.012f).at(0.07f, 0.26f, 0);
    // Lowers the bag by the height its handles were given, 0.33, so that it hangs from the origin.
    m.all().yawed(90).at(0, -0.33f, 0);
    return m.build();
}

MeshPtr basket(Color color) {
    constexpr float rim = basketFloor + 0.15f;
    ModelBuilder m;
    // Tapering widens the rim to 0.24 by about 0.47. The rim bars at 0.122 and 0.236 and the
    // slats' lean of 7 degrees are fitted to that, so they change with it.
    addOpenBox(m, {0.2f, 0.15f, 0.42f}, color).tapered(1.2f, 1.12f).at(0, basketFloor, 0);
    m.box({0.02f, 0.022f, 0.49f}, lighter(color)).at(0.122f, rim, 0).mirroredX();
    m.box({0.26f, 0.022f, 0.02f}, lighter(color)).at(0, rim, 0.236f).mirroredZ();
    m.box({0.004f, 0.08f, 0.026f}, darker(color, 0.4f))
        .turned(0, 0, -7)
        .at(0.115f, rim - 0.075f, -0.165f)
        .repeated(6, {0, 0, 0.066f})
        .mirroredX();
    // The handle passes through the origin, where the basket is held.
    m.tube({{0, rim, -0.235f}, {0, -0.03f, -0.12f}, {0, 0, 0}, {0, -0.03f, 0.12f}, {0, rim, 0.235f}}, 0.009f, charcoal,
           4);
    return m.build();
}

MeshPtr bankCard(Color color) {
    ModelBuilder m;
    m.extrude(roundedRectangle({0.2f, 0.126f}, 0.014f), 0.005f, color);
    // The card is 5 mm thick, so 3 mm from its middle puts the print half a millimetre off the
    // face. Half a turn repeats it on the back.
    m.group([&] {
         m.panel({0.036f, 0.028f}, gold, 0.005f).at(-0.06f, 0.016f, 0);
         m.panel({0.032f, 0.009f}, white).at(-0.063f, -0.024f, 0).repeated(4, {0.042f, 0, 0});
         m.ring(0.01f, 0.017f, white, 10).at(0.066f, 0.032f, 0);
     })
        .at(0, 0, -0.003f)
        .ringed(2);
    return m.build();
}

MeshPtr fanOfNotes(std::span<const int> notes) {
    // The smallest in front, where it can be read; a thick wad fans out no wider than a thin one.
    const int count = int(notes.size());
    // Up to four notes stand 22 degrees apart; five get 16.5, which keeps the whole fan within 66.
    // A lone note or none skips the division by zero.
    const float spread = count > 1 ? std::min(22.0f, 66.0f / float(count - 1)) : 0;
    ModelBuilder m;
    for (int i = 0; i < count; ++i) {
        const float lean = spread * (float(i) - float(count - 1) / 2);
        // The inner group puts the pivot back at the origin after the note has been raised, so the
        // notes swing from near their lower ends and not round their middles. Steps of 4 mm keep
        // their layers apart.
        m.group([&] { addNote(m, notes[i]).turned(0, 0, 90).scaled(0.85f).at(0, 0.07f, 0); })
            .turned(0, 0, lean)
            .at(0, -0.06f, 0.004f * float(i));
    }
    return m.build();
}

MeshPtr fanOfNotes() {
    constexpr int someOfEach[] = {0, 1, 2};
    return fanOfNotes(someOfEach);
}

MeshPtr banknote(int index) {
    ModelBuilder m;
    addNote(m, index).faceUp();
    return m.build();
}

MeshPtr coin(int index) {
    // From 0.032 for the first coin to 0.044 for the fifth.
    const float radius = 0.032f + 0.003f * float(index);
    ModelBuilder m;
    m.cylinder(radius, 0.008f, darker(coinColor(index), 0.15f), 14);
    m.disc(radius * 0.84f, coinColor(index), 14).faceUp().at(0, 0.0045f, 0);
    m.text(faceValues[index], 0.026f, darker(coinColor(index), 0.55f)).faceUp().at(0, 0.005f, 0);
    return m.build();
}

// Throws std::out_of_range for an index outside 0 to 4, which addNote relies on.
Color noteColor(int index) {
    return std::array{green, teal, blue, purple, accent}.at(index);
}

Color coinColor(int index) {
    return std::array{coral, peach, silver, butter, gold}.at(index);
}

} // namespace pantry::models
