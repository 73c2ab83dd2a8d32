/*
 * Builds the staff garage with its podium, the sectional door as a mesh of its own, and a cloud of
 * confetti. The room comes from a list of helpers that add to one builder, all measured from
 * doorFoot, doorSize and the constants derived from them, so the wall leaves an opening that fits
 * the door. The three public functions each build their mesh on the first call and return the same
 * one from then on.
 */
#include "content/models/GarageRoom.h"

#include "content/models/ModelBuilder.h"
#include "content/town/Plants.h"
#include "engine/core/Random.h"

namespace pantry::models {
namespace {

using namespace garage;
using namespace palette;

// The wall's front is at z = 3.5, the room reaches 12 to either side, and jamb is half the door's
// width, 1.25. A raised door at doorFoot ends at 4.8 and so stays below the wall's 6.
constexpr float wallZ = doorFoot.z - 0.2f, halfWidth = roomSize.x / 2 - 1, wallHeight = 6, jamb = doorSize.x / 2;
constexpr Color partyColors[] = {accent, yellow, brand, sky, pink};

void addFloor(ModelBuilder& m) {
    constexpr float boardWidth = 0.5f, nearEnd = -6;
    // 24 of width in boards of 0.5 makes 48, the first of them centred at -11.75.
    for (int i = 0; i < int(2 * halfWidth / boardWidth); ++i) {
        // Runs through the shades 0, 3, 2, 1 and round again, so neighbouring boards differ and
        // the floor needs no random numbers.
        const Color board = darker(paleWood, 0.03f * float(i * 7 % 4));
        m.panel({boardWidth, doorFoot.z - nearEnd}, board)
            .faceUp()
            .at((float(i) + 0.5f) * boardWidth - halfWidth, 0, (doorFoot.z + nearEnd) / 2)
            .fadingTo(darker(board, 0.16f), worldForward);
    }
    // The gold strip is 7 cm wider on each side than the red one and 8 mm lower, so it shows as an
    // edging. Both start at the origin, under the podium.
    m.boxBetween({-0.65f, 0, 0}, {0.65f, 0.012f, doorFoot.z}, gold);
    m.boxBetween({-0.58f, 0, 0}, {0.58f, 0.02f, doorFoot.z}, accent);
    // The wider disc is 1 cm lower than the one on it, which leaves a step round the podium.
    m.cylinder(0.98f, podiumHeight - 0.01f, cream, 40).on(0, 0, 0);
    m.cylinder(0.88f, podiumHeight, brand, 40).on(0, 0, 0);
    m.ring(0.7f, 0.73f, brandLight, 40).faceUp().at(0, podiumHeight + 0.003f, 0);
}

void addWall(ModelBuilder& m) {
    // The wall is 0.1 thick and ends at z = 3.6. A door at doorFoot, with slats reaching forward
    // to 3.67, passes behind it without touching.
    m.boxBetween({jamb, 0, wallZ}, {halfWidth, wallHeight, wallZ + 0.1f}, cream).mirroredX();
    m.boxBetween({-jamb, doorSize.y, wallZ}, {jamb, wallHeight, wallZ + 0.1f}, cream);
    m.boxBetween({jamb, 0, wallZ - 0.04f}, {halfWidth, 1, wallZ}, brandLight).shaded().mirroredX();
    m.boxBetween({jamb, 1, wallZ - 0.07f}, {halfWidth, 1.07f, wallZ}, brand).mirroredX();
    m.boxBetween({jamb, 0, wallZ - 0.07f}, {halfWidth, 0.12f, wallZ}, brandDark).mirroredX();
    // The frame covers 4 cm of the opening on each side and stops at 3.65, just short of the door.
    m.boxBetween({jamb - 0.04f, 0, wallZ - 0.12f}, {jamb + 0.14f, doorSize.y, doorFoot.z - 0.05f}, brandDark, 0.02f)
        .mirroredX();

    const float signY = doorSize.y + 0.22f;
    m.box({doorSize.x + 0.4f, 0.48f, 0.16f}, brandDark, 0.04f).at(0, signY, wallZ - 0.08f);
    m.text("STAFF GARAGE", 0.22f, cream).at(0, signY, wallZ - 0.17f);
}

/// What shows through the open door.
void addYard(ModelBuilder& m) {
    m.panel({12, 3}, paving).faceUp().at(0, 0, doorFoot.z + 1.5f);
    m.panel({14, 5}, white).at(0, 2.5f, doorFoot.z + 3).fadingTo(sky);
    m.sphere(0.7f, leaf).roughened(0.08f).at(-4, 0.4f, doorFoot.z + 2.6f).repeated(9, {1, 0, 0});
}

void addBunting(ModelBuilder& m) {
    constexpr int flags = 9;
    constexpr float span = 2.9f;
    m.group([&] {
         std::vector<Vec3> line;
         // Nine flags hang between ten points, hence the <=. The sine is 0 at both ends and 1 in
         // the middle, so a strand sags by 0.3 yet meets the next one at the same height, one span
         // further on.
         for (int i = 0; i <= flags; ++i) {
             const float share = float(i) / flags;
             line.push_back({jamb + 0.25f + span * share, 2.85f - 0.3f * std::sin(pi * share), wallZ - 0.12f});
         }
         m.tube(line, 0.008f, darkWood, 4);
         for (int i = 0; i < flags; ++i) {
             const Vec3 &a = line[i], &b = line[i + 1];
             // A polygon is flat at z = 0, so the flag takes x and y from the line and is pushed
             // back to the line's depth.
             m.polygon({{a.x, a.y}, {b.x, b.y}, {(a.x + b.x) / 2, (a.y + b.y) / 2 - 0.27f}}, partyColors[i % 5])
                 .at(0, 0, a.z);
         }
     })
        .repeated(3, {span, 0, 0})
        .mirroredX();
}

void addLockers(ModelBuilder& m) {
    // The lockers stand at -3.1, -2.52 and -1.94, 2 cm apart. Set 0.3 from the wall, their backs
    // just clear the skirting.
    float x = -3.1f;
    for (const Color& color : {coral, yellow, blue}) {
        m.group([&] {
             m.box({0.56f, 1.9f, 0.45f}, darker(color, 0.12f), 0.02f).on(0, 0, 0).shaded();
             m.box({0.48f, 1.72f, 0.03f}, color, 0.01f).on(0, 0.12f, -0.23f);
             m.panel({0.28f, 0.025f}, darker(color, 0.35f)).at(0, 1.55f, -0.25f).repeated(3, {0, 0.07f, 0});
             m.panel({0.22f, 0.11f}, white, 0.02f).at(0, 1.33f, -0.25f);
             m.box({0.035f, 0.16f, 0.04f}, silver).at(0.17f, 1, -0.26f);
         }).at(x, 0, wallZ - 0.3f);
        x += 0.58f;
    }
}

void addSpareWheel(ModelBuilder& m, Vec3 hub) {
    m.group([&] {
         m.torus(0.33f, 0.035f, rubber, 20).alongZ();
         m.torus(0.29f, 0.016f, silver, 20, 4).alongZ();
         // Each tube is a whole diameter, so five of them make ten spokes, 36 degrees apart. The
         // count must be odd: with an even one, opposite copies would lie on each other.
         m.tube({0, -0.29f, 0}, {0, 0.29f, 0}, 0.005f, steel, 3).ringed(5, worldForward);
         m.cylinder(0.04f, 0.08f, accent).alongZ();
     }).at(hub);
}

void addCarton(ModelBuilder& m, Vec3 foot, float yaw) {
    m.group([&] {
         m.box({0.62f, 0.42f, 0.48f}, cardboard, 0.015f).on(0, 0, 0).shaded();
         // The tape is 1 cm deeper than the carton and ends 5 mm above it, so it shows on the top,
         // front and back.
         m.box({0.1f, 0.12f, 0.49f}, butter).on(0, 0.305f, 0);
         m.panel({0.18f, 0.12f}, white).at(0.16f, 0.14f, -0.243f);
     })
        .yawed(yaw)
        .at(foot);
}

void addClutter(ModelBuilder& m) {
    addLockers(m);
    addSpareWheel(m, {2.1f, 1.8f, wallZ - 0.06f});
    addSpareWheel(m, {2.95f, 1.7f, wallZ - 0.06f});
    // Two cartons side by side carry a third, whose foot at 0.42 is the height of a carton.
    for (const float x : {-4.3f, 4.4f}) {
        addCarton(m, {x - 0.33f, 0, wallZ - 0.5f}, 4);
        addCarton(m, {x + 0.34f, 0, wallZ - 0.55f}, -7);
        addCarton(m, {x, 0.42f, wallZ - 0.5f}, 12);
    }
    town::housePlant(m, terracotta).at(-5.6f, 0, wallZ - 0.7f);
    town::housePlant(m, terracotta).at(5.7f, 0, wallZ - 0.7f);
}

} // namespace

MeshPtr garageRoom() {
    // A static local is built once, by the first caller, even when several threads arrive
    // together. Changes to the constants therefore need a new run to show.
    static const MeshPtr mesh = modelOf([](ModelBuilder& m) {
        for (const auto add : {addFloor, addWall, addYard, addBunting, addClutter})
            add(m);
    });
    return mesh;
}

MeshPtr garageDoor() {
    static const MeshPtr mesh = modelOf([](ModelBuilder& m) {
        constexpr int slats = 10;
        // Each slat takes 0.24 of the height but is made 12 mm lower, so the dark panel behind
        // shows through as a seam.
        constexpr float slat = doorSize.y / slats;
        m.panel(doorSize, brandDark).at(0, doorSize.y / 2, 0.02f);
        m.box({doorSize.x, slat - 0.012f, 0.06f}, lighter(brand, 0.15f), 0.015f)
            .on(0, 0, 0)
            .shaded(0.12f)
            .repeated(slats, {0, slat, 0});
    });
    return mesh;
}

MeshPtr confetti() {
    static const MeshPtr mesh = modelOf([](ModelBuilder& m) {
        Random scatter(3);
        for (int i = 0; i < 70; ++i) {
            // Braces fix the order of these draws from left to right. An extra or moved draw would
            // shift the numbers for every piece after it.
            const Vec3 tilt{scatter.between(-60, 60), scatter.between(0, 360), scatter.between(0, 360)};
            const Vec3 place{scatter.between(0.4f, 2.4f), scatter.between(-0.8f, 0.8f), 0};
            // The pieces lie 0.4 to 2.4 from the axis. Turning each place by 137.5 degrees more
            // than the last spreads them evenly round it, and they are two-sided because the tilt
            // may show either face.
            m.panel({0.075f, 0.04f}, partyColors[i % 5])
                .turned(euler(tilt))
                .at(euler(0, 137.5f * float(i), 0) * place)
                .twoSided();
        }
    });
    return mesh;
}

} // namespace pantry::models
