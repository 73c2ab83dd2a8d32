/*
 * Answers where a widget stands on the screen by laying out its whole canvas afresh on every call
 * that finds it active.
 */
#include "engine/ui/Widget.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Interface.h"
#include "engine/ui/Layout.h"

namespace pantry {

Rect Widget::rect() {
    const Canvas* canvas = object().findAbove<Canvas>();
    if (!canvas || !object().isActive() || !Interface::exists())
        return {};
    layOutOnScreen(canvas->object().get<Widget>(), interface().safeArea(), interface().screen());
    return layout.bounds();
}

Rect Widget::visibleRect() {
    // This comes first because its layout is what brings `layout.clip` up to date.
    const Rect whole = rect();
    return whole.overlap(layout.clip);
}

} // namespace pantry
