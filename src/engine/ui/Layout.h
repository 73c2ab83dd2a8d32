#pragma once

#include "engine/ui/Widget.h"

#include <string_view>
#include <unordered_map>

namespace pantry {

class Text;

/// What a layout found for each widget that it reached, kept apart from the widgets.
using Layouts = std::unordered_map<const Widget*, Widget::Layout>;

/// What a layout may take for granted without anything being changed: that a hidden object is shown, at full opacity as
/// once it has come in, and that a text says other words.
struct Supposition {
    const Object* shown = nullptr;
    const Text* text = nullptr;
    std::string_view says;
};

/// Both fill in `Widget::layout` for a canvas's widget and every shown one below it.
void layOutOnScreen(Widget& root, const Rect& safeArea, const Rect& screen);
/// The same into `layouts`, as if what `supposed` says held; it changes no widget. Another widget's height that makes
/// room for a supposed one is taken from `layouts` if it is there, so lay out the supposed widget's canvas first.
void layOutOnScreen(const Widget& root, const Rect& safeArea, const Rect& screen, const Supposition& supposed,
                    Layouts& layouts);
/// Centres it on the origin.
void layOutInWorld(Widget& root);

/// The widget of a child that takes part in its parent's layout; null if it is hidden or has none.
Widget* shownWidget(const Object& child);

} // namespace pantry
