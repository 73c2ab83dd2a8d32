#pragma once

#include "content/town/Site.h"

#include <optional>

/// The parts that buildings are made of. Those on a wall take it to stand at z = 0, facing -z.
namespace pantry::town {

struct WindowStyle {
    Vec2 size{1.1f, 1.4f};
    std::optional<Color> shutters;
    std::optional<Color> flowers;
};

void window(Site& site, Vec2 middle, const WindowStyle& style = {});
/// Evenly spaced across a wall of that width, centred on x = 0.
void windowRow(Site& site, float wallWidth, int count, float y, const WindowStyle& style = {});
void roundWindow(Site& site, Vec2 middle, float radius);
void door(Site& site, float x, Color color, bool standsOpen = false);
/// Striped, with a scalloped hem. It hangs from the origin; `size` is its width, drop and reach.
Shape awning(ModelBuilder& model, Vec3 size, Color stripe, float stripeWidth = 0.5f);
/// Lettering as high as `height`, or smaller if that is what fits.
Shape fittedText(ModelBuilder& model, std::string_view words, float height, float maxWidth, Color color);

// These are centred on the origin, and rise from y = 0.

/// Four walls on a plinth.
void walls(Site& site, Vec3 size, Color color, Color plinth = palette::stone);
/// Covers walls of `size.x` by `size.z` and rises `size.y` to a ridge along x.
Shape gabledRoof(ModelBuilder& model, Vec3 size, Color tiles, Color gable, float overhang = 0.45f);
Shape hippedRoof(ModelBuilder& model, Vec3 size, Color tiles, float overhang = 0.45f);
Shape chimney(ModelBuilder& model, float height, Color color = palette::brick);

} // namespace pantry::town
