#pragma once

#include "engine/ui/Widget.h"

namespace pantry {

/// Both fill in `Widget::layout` for a canvas's widget and every shown one below it.
void layOutOnScreen(Widget& root, const Rect& safeArea, const Rect& screen);
/// Centres it on the origin.
void layOutInWorld(Widget& root);

/// The widget of a child that takes part in its parent's layout; null if it is hidden or has none.
Widget* shownWidget(const Object& child);

} // namespace pantry
