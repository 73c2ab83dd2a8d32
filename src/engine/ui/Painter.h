#pragma once

#include "engine/render/Overlay.h"
#include "engine/ui/Rect.h"

namespace pantry {

/// Adds the screen's canvases, and those in the world that the main camera is near, to a cleared overlay.
void paintInterface(Overlay& overlay);

/// Turns one widget's shapes, given in its own units, into quads.
class Painter {
public:
    explicit Painter(std::vector<Quad>& quads) : quads(&quads) {}

    Placement placement;
    Rect clip;
    float opacity = 1;
    bool greyed = false;

    /// Adds `style` over a rectangle; its lengths are in the widget's units too.
    void shape(const Rect& rect, Quad style) const;
    /// `pen` lies on the baseline.
    void letter(char32_t character, Vec2 pen, float size, Color color) const;
    /// The letter's silhouette, fattened and dropped a little.
    void outline(char32_t character, Vec2 pen, float size, float width, Color color) const;

private:
    void character(char32_t character, Vec2 pen, float size, Quad style) const;
    Color tinted(Color color) const;

    std::vector<Quad>* quads;
};

} // namespace pantry
