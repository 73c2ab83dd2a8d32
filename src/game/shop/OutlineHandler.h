#pragma once

#include "engine/core/Object.h"

namespace pantry {

class Outline;

/// Switches the outlines of one thing together.
class OutlineHandler : public Component {
public:
    std::vector<Ref<Outline>> Object;

    /// The one on the same object as a component.
    static OutlineHandler& of(const Component& target) { return target.object().get<OutlineHandler>(); }

    void Hide();
    void Width(int width);
    void ShowGreen() { draw(colors::green, 5); }
    void ShowRed() { draw(colors::red, 5); }
    void WidthOutline(int width) { draw(colors::green, width); }

    void onEnable() override { Hide(); }

private:
    void draw(Color color, int width);
};

} // namespace pantry
