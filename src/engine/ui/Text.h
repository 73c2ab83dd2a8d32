#pragma once

#include "engine/ui/Widget.h"

#include <string>

namespace pantry {

struct TextBlock;

/// Words in a widget. They may hold line breaks, `<color=#RRGGBB>...</color>` and icons (see `glyph`).
class Text final : public Graphic {
public:
    std::string text;
    float size = 14; ///< The height of the type, in units.
    Vec2 align = anchors::centre;
    /// Shows markup as it stands: for what a player typed.
    bool literal = false;
    /// Breaks lines at the widget's width.
    bool wraps = false;
    /// Shrinks to fit the widget, but not below this size.
    float smallestSize = 12;
    /// The width of a line round the letters, which keeps them legible over the world.
    float outline = 0;
    Color outlineColor = colors::black;

    /// The words without their markup.
    std::string plainText() const;
    /// The size of the type after shrinking to fit, and whether it still does not. Both use the latest layout.
    float fittedSize() const;
    bool overflows() const;
    /// Where the letters are inside the widget, in its own units.
    Rect inkBox() const;
    /// The three of those for a box of this size and, if given, other words, without touching what is drawn.
    struct Fit {
        float size = 0;
        bool overflows = false;
        Rect ink;
    };
    Fit fitIn(Vec2 box, const std::string* words = nullptr) const;
    /// What `naturalSize` would be if it said these words.
    Vec2 naturalSizeOf(std::string_view words, float width) const;

    void paint(Painter& painter, Vec2 box) const override;
    Vec2 naturalSize(float width) const override;

private:
    const TextBlock& fitted(Vec2 box) const;

    mutable std::shared_ptr<TextBlock> natural;
    mutable std::shared_ptr<TextBlock> shown;
};

} // namespace pantry
