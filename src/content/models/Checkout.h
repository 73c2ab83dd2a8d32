#pragma once

#include "engine/render/Mesh.h"

#include <span>

/// The checkout's furniture, as the cashier sees it: +z is towards the shopper and +x to the right.
namespace pantry::models {

namespace checkout {
inline constexpr float top = 0.9f;
inline constexpr float leftEnd = -2.5f, rightEnd = 1.4f, depth = 0.8f;
inline constexpr Vec3 changeDish{-0.4f, top, 0.25f};
/// The middle of the card machine's face, and of the till's screen. Both are read looking along their +z.
/// The machine is on the side of the hand that pays, so that a card does not fly across the shopper's face.
inline const Pose cardMachine{{-0.88f, top + 0.15f, 0.25f}, euler(35, -28, 0)};
inline const Pose tillScreen{{0.72f, top + 0.42f, 0.17f}, euler(12, 20, 0)};
} // namespace checkout

/// With its belt, scanner, till and card machine.
MeshPtr checkoutCounter();
/// Open and empty, standing on its origin.
MeshPtr paperBag();

// A shopper's things. The basket and the bag hang from their origin; the card and the cash are held at it.

inline constexpr float basketFloor = -0.36f;
MeshPtr basket(Color color);
MeshPtr fullBag();
MeshPtr bankCard(Color color);
/// Fanned out in the order given, the last in front. `notes` counts up from the least valuable, as `banknote` does.
MeshPtr fanOfNotes(std::span<const int> notes);
/// A 1, a 5 and a 10.
MeshPtr fanOfNotes();

/// Lying flat. `index` counts up from the least valuable of the five.
MeshPtr banknote(int index);
MeshPtr coin(int index);
Color noteColor(int index);
Color coinColor(int index);

} // namespace pantry::models
