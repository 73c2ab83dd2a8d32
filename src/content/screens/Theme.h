#pragma once

#include "engine/core/Math.h"

/// The one look of the interface. Lengths are units of a screen 360 high, which is 480 wide at 4:3 and 840 at 21:9.
namespace pantry::theme {

// Surfaces
inline constexpr Color cream = rgb(0xFFF4DE);       ///< Cards.
inline constexpr Color paper = rgb(0xFFFFFF);       ///< Tiles on a card.
inline constexpr Color sand = rgb(0xF0DFBE);        ///< Wells sunk into a card.
inline constexpr Color glass = rgb(0x2E2019, 0.9f); ///< Plates over the world.
inline constexpr Color dim = rgb(0x1E1410, 0.68f);  ///< Behind a dialog.

// Words
inline constexpr Color ink = rgb(0x4A3226);
inline constexpr Color muted = rgb(0x85694F);
inline constexpr Color white = rgb(0xFFFFFF);
inline constexpr Color gain = rgb(0x2F8F3A);
inline constexpr Color loss = rgb(0xD03F35);

// Buttons and accents
inline constexpr Color green = rgb(0x55B848);  ///< Confirm, buy, go on.
inline constexpr Color orange = rgb(0xF5952A); ///< Things done with the hands.
inline constexpr Color red = rgb(0xE8584A);    ///< Close, decline, throw away.
inline constexpr Color blue = rgb(0x3E9FDB);   ///< Everything else.
inline constexpr Color purple = rgb(0x9B6BDB); ///< Watch an ad.
inline constexpr Color teal = rgb(0x23998C);   ///< Titles.
inline constexpr Color gold = rgb(0xFFC533);   ///< Cash, energy, stars.
inline constexpr Color wood = rgb(0xB58A5F);   ///< Quiet buttons.

// Type
inline constexpr float small = 12; ///< Nothing is smaller.
inline constexpr float body = 15;
inline constexpr float large = 19;
inline constexpr float huge = 28;

// Measures
inline constexpr float touch = 44; ///< No target is smaller.
inline constexpr float gap = 6;
inline constexpr float margin = 8; ///< From the edge of the safe area.
inline constexpr float corner = 14;

/// Canvases from the back to the front.
namespace order {
inline constexpr int hud = 0;
inline constexpr int stations = 10; ///< The counter's and computer's panels, the riding controls.
inline constexpr int status = 20;   ///< Cash, energy and messages, which show at the stations too.
inline constexpr int garage = 25;
inline constexpr int dialogs = 30;
inline constexpr int menus = 50; ///< The settings.
inline constexpr int notices = 60;
inline constexpr int ads = 100;
} // namespace order

constexpr Color darker(Color color, float share = 0.3f) {
    return {color.r * (1 - share), color.g * (1 - share), color.b * (1 - share), color.a};
}

constexpr Color faded(Color color, float alpha) {
    return {color.r, color.g, color.b, alpha};
}

} // namespace pantry::theme
